#pragma once

// What the opener of the star box hears: its reward was claimed, or the box closed.
class UI_StarBoxDelegate {
public:
    virtual void StarBoxClaimCall() {}
    virtual void StartBoxCloseCall() {}

protected:
    ~UI_StarBoxDelegate() = default;
};
