#pragma once

// What the game scene hears from the challenge result layer when it closes after a crown: the
// trophy tier.
class UI_FinishChallengeDelegate {
public:
    virtual void FinishChallengeCloseCall(int trophyTier) = 0;

protected:
    ~UI_FinishChallengeDelegate() = default;
};
