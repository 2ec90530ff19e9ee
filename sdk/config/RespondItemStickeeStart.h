#pragma once

#include <string>

#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's answer to the floating-icon start request.
class RespondItemStickeeStart : public FormatRespond<AppStickeeItem> {
public:
    RespondItemStickeeStart() : FormatRespond(kStickeeRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    virtual float getSwitchTime() const { return switchTime_; }
    virtual void setSwitchTime(float value) { switchTime_ = value; }
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }

    static const FieldTable<RespondItemStickeeStart>& fields();

private:
    void adopt(AppStickeeItem& app) const override;

    float switchTime_ = 0.0f;
    bool showClose_ = false;
};

}  // namespace nimbo
