#pragma once

#include <string>

#include "sdk/config/AppNativeItem.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's answer to the native start request.
class RespondItemNativeStart : public FormatRespond<AppNativeItem> {
public:
    RespondItemNativeStart() : FormatRespond(kNativeRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemNativeStart>& fields();
};

}  // namespace nimbo
