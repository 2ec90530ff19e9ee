#pragma once

// What the opener of the update reward hears: the reward was claimed.
class UI_UpdateRewardDelegate {
public:
    virtual void ClaimRewardCall() = 0;

protected:
    ~UI_UpdateRewardDelegate() = default;
};
