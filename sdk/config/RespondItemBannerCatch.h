#pragma once

#include <string>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's banner catch answer: the start answer without its two intervals.
class RespondItemBannerCatch : public FormatRespond<AppBannerItem> {
public:
    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    virtual int getRefreshInterval() const { return refreshInterval_; }
    virtual void setRefreshInterval(int value) { refreshInterval_ = value; }
    virtual float getDescriptionInterval() const { return descriptionInterval_; }
    virtual void setDescriptionInterval(float value) { descriptionInterval_ = value; }

    static const FieldTable<RespondItemBannerCatch>& fields();

protected:
    int refreshInterval_ = static_cast<int>(kBannerRefreshInterval);
    float descriptionInterval_ = kBannerDescriptionInterval;
};

}  // namespace nimbo
