#include "sdk/config/TracedItemAlertStart.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemAlertStart>& TracedItemAlertStart::fields() {
    static const FieldTable<TracedItemAlertStart> table{
        "TracedItemAlertStart",
        {},
        {
            {"device_id", &TracedItemAlertStart::deviceId_},
            {"device_type", &TracedItemAlertStart::deviceType_, As::WireName},
            {"package", &TracedItemAlertStart::package_},
            {"country", &TracedItemAlertStart::country_},
            {"first_start", &TracedItemAlertStart::firstStart_},
            {"platform", &TracedItemAlertStart::platform_, As::WireName},
            {"mode", "popup"},
            {"lang", &TracedItemAlertStart::languageCode_},
        }};
    return table;
}

std::string TracedItemAlertStart::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
