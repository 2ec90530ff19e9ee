#pragma once

#include <string>

#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's floating-icon catch answer: the start answer without its two intervals.
class RespondItemStickeeCatch : public FormatRespond<AppStickeeItem> {
public:
    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    virtual float getSwitchTime() const { return switchTime_; }
    virtual void setSwitchTime(float value) { switchTime_ = value; }
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }

    static const FieldTable<RespondItemStickeeCatch>& fields();

protected:
    // The show-close switch goes into every kept app, with the store jump action.
    void adopt(AppStickeeItem& app) const override;

    float switchTime_ = 0.0f;
    bool showClose_ = false;
};

}  // namespace nimbo
