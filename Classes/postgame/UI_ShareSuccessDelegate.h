#pragma once

// What the opener of the share dialog hears: the share went out.
class UI_ShareSuccessDelegate {
public:
    virtual void ShareSuccessCall() {}

protected:
    ~UI_ShareSuccessDelegate() = default;
};
