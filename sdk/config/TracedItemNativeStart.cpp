#include "sdk/config/TracedItemNativeStart.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemNativeStart>& TracedItemNativeStart::fields() {
    static const FieldTable<TracedItemNativeStart> table{
        "TracedItemNativeStart",
        {},
        {
            {"device_id", &TracedItemNativeStart::deviceId_},
            {"package", &TracedItemNativeStart::package_},
            {"country", &TracedItemNativeStart::country_},
            {"mode", "native"},
            {"lang", &TracedItemNativeStart::languageCode_},
            {"first_start", &TracedItemNativeStart::firstStart_},
            {"platform", &TracedItemNativeStart::platform_, As::WireName},
            {"device_type", &TracedItemNativeStart::deviceType_, As::WireName},
        }};
    return table;
}

std::string TracedItemNativeStart::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
