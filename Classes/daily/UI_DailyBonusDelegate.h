#pragma once

// What the opener of the 7-day bonus dialog hears: the dialog is gone.
class UI_DailyBonusDelegate {
public:
    virtual void RemoveDailyBonusCall() = 0;

protected:
    ~UI_DailyBonusDelegate() = default;
};
