#pragma once

// What the opener of the update prompt hears: the prompt closed.
class UI_UpdateTipDelegate {
public:
    virtual void UpdateTipCloseCall() = 0;

protected:
    ~UI_UpdateTipDelegate() = default;
};
