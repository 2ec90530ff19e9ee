#pragma once

#include <string>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's answer to the popup start request.
class RespondItemAlertStart : public FormatRespond<AppAlertItem> {
public:
    RespondItemAlertStart() : FormatRespond(kAlertRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemAlertStart>& fields();
};

}  // namespace nimbo
