#pragma once

// What the 7-day bonus dialog hears from its reward layer: the reward layer is gone.
class UI_DailyBonusRewardDelegate {
public:
    virtual void RemoveBonusRewarCall() = 0;

protected:
    ~UI_DailyBonusRewardDelegate() = default;
};
