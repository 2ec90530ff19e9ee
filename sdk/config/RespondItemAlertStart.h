#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemAlertCatch.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the popup start request: the catch answer and the two intervals.
class RespondItemAlertStart : public RestartRespond<RespondItemAlertCatch> {
public:
    RespondItemAlertStart() : RestartRespond(kAlertRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemAlertStart>& fields();
};

}  // namespace nimbo
