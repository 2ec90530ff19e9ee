#pragma once

// What the opener of a type-1 tip dialog hears: the dialog closed through its play button.
class UI_CommonTipDelegate {
public:
    virtual void OKCall() = 0;

protected:
    ~UI_CommonTipDelegate() = default;
};
