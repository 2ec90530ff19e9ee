#pragma once

// What the creator of a challenge result tip hears once it has closed: the tip's mode.
class UI_ChallengeWinFinishTipInfoDelegate {
public:
    virtual void challengeWinFinishTipDone(int mode) = 0;

protected:
    ~UI_ChallengeWinFinishTipInfoDelegate() = default;
};
