#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemBannerCatch.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the banner start request: the catch answer and the two intervals.
class RespondItemBannerStart : public RestartRespond<RespondItemBannerCatch> {
public:
    RespondItemBannerStart() : RestartRespond(kBannerRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemBannerStart>& fields();
};

}  // namespace nimbo
