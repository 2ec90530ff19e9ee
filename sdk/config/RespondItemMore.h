#pragma once

#include <string>

#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppsRespond.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the more-games request.
class RespondItemMore : public RestartRespond<AppsRespond<AppMoreItem>> {
public:
    RespondItemMore() : RestartRespond(kAlertRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemMore>& fields();
};

}  // namespace nimbo
