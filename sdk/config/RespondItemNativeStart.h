#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemNativeCatch.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the native start request: the catch answer and the two intervals.
class RespondItemNativeStart : public RestartRespond<RespondItemNativeCatch> {
public:
    RespondItemNativeStart() : RestartRespond(kNativeRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemNativeStart>& fields();
};

}  // namespace nimbo
