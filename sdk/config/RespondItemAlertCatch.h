#pragma once

#include <string>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's popup catch answer: the start answer without its two intervals.
class RespondItemAlertCatch : public FormatRespond<AppAlertItem> {
public:
    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemAlertCatch>& fields();
};

}  // namespace nimbo
