#pragma once

// What the opener of the rate dialog hears: the dialog closed.
class UI_RateDelegate {
public:
    virtual void UI_RateCloseCall() = 0;

protected:
    ~UI_RateDelegate() = default;
};
