#pragma once

#include <string>

#include "sdk/config/AppNativeItem.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's native catch answer: the start answer without its two intervals.
class RespondItemNativeCatch : public FormatRespond<AppNativeItem> {
public:
    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemNativeCatch>& fields();
};

}  // namespace nimbo
