#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/TracedItemStart.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The body of the ad server's native start request: compact JSON, members in the server's order.
class TracedItemNativeStart : public TracedItemLocalizedStart {
public:
    std::string serialize() const override;

    static const FieldTable<TracedItemNativeStart>& fields();
};

}  // namespace nimbo
