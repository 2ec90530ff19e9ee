#pragma once

// What the opener of the daily gift path hears: the layer has closed.
class DailyGiftDelegate {
public:
    virtual void DailyGiftCloseCall() = 0;

protected:
    ~DailyGiftDelegate() = default;
};
