#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemStickeeCatch.h"
#include "sdk/config/RestartRespond.h"

namespace nimbo {

// The ad server's answer to the floating-icon start request: the catch answer and the two intervals.
class RespondItemStickeeStart : public RestartRespond<RespondItemStickeeCatch> {
public:
    RespondItemStickeeStart() : RestartRespond(kStickeeRestartInterval) {}

    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    static const FieldTable<RespondItemStickeeStart>& fields();
};

}  // namespace nimbo
