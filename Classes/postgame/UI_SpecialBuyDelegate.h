#pragma once

// What the opener of the special offer would hear when it closes; the dialog never calls it.
class UI_SpecialBuyDelegate {
public:
    virtual void SpecialBuyCloseCall() = 0;

protected:
    ~UI_SpecialBuyDelegate() = default;
};
