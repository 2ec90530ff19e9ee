#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/TracedItemStart.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The body of the ad server's banner start request: compact JSON, members in the server's order.
class TracedItemBannerStart : public TracedItemLocalizedStart {
public:
    std::string serialize() const override;

    static const FieldTable<TracedItemBannerStart>& fields();
};

}  // namespace nimbo
