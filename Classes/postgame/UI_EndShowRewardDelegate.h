#pragma once

// What the game scene hears from the end-of-game bonus chest: it is done.
class UI_EndShowRewardDelegate {
public:
    virtual void RewardEndShow() = 0;

protected:
    ~UI_EndShowRewardDelegate() = default;
};
