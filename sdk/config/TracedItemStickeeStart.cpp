#include "sdk/config/TracedItemStickeeStart.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemStickeeStart>& TracedItemStickeeStart::fields() {
    static const FieldTable<TracedItemStickeeStart> table{
        "TracedItemStickeeStart",
        {},
        {
            {"device_id", &TracedItemStickeeStart::deviceId_},
            {"device_type", &TracedItemStickeeStart::deviceType_, As::WireName},
            {"package", &TracedItemStickeeStart::package_},
            {"country", &TracedItemStickeeStart::country_},
            {"first_start", &TracedItemStickeeStart::firstStart_},
            {"platform", &TracedItemStickeeStart::platform_, As::WireName},
            {"mode", "stickee"},
        }};
    return table;
}

std::string TracedItemStickeeStart::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
