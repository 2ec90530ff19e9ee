#pragma once

// What the opener of the video reward dialog hears: the reward was claimed and the dialog closed.
class UI_VideoRewardDelegate {
public:
    virtual void ClaimVideoRewardCall() = 0;

protected:
    ~UI_VideoRewardDelegate() = default;
};
