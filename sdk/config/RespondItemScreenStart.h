#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemScreenCatch.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the interstitial start request: the catch answer and the two intervals.
class RespondItemScreenStart : public RestartRespond<RespondItemScreenCatch> {
public:
    RespondItemScreenStart() : RestartRespond(kScreenRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemScreenStart>& fields();
};

}  // namespace nimbo
