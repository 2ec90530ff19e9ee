#pragma once

// What the prize wheel hears from its reward layer: the prize was claimed.
class UI_PrizeRewardDelegate {
public:
    virtual void ClaimPrizeCall() = 0;

protected:
    ~UI_PrizeRewardDelegate() = default;
};
