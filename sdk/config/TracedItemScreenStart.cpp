#include "sdk/config/TracedItemScreenStart.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemScreenStart>& TracedItemScreenStart::fields() {
    static const FieldTable<TracedItemScreenStart> table{
        "TracedItemScreenStart",
        {},
        {
            {"device_id", &TracedItemScreenStart::deviceId_},
            {"device_type", &TracedItemScreenStart::deviceType_, As::WireName},
            {"package", &TracedItemScreenStart::package_},
            {"country", &TracedItemScreenStart::country_},
            {"lang", &TracedItemScreenStart::languageCode_},
            {"first_start", &TracedItemScreenStart::firstStart_},
            {"platform", &TracedItemScreenStart::platform_, As::WireName},
            {"mode", "screen"},
            {"device_width", &TracedItemScreenStart::deviceWidth_},
            {"device_height", &TracedItemScreenStart::deviceHeight_},
            {"dir", &TracedItemScreenStart::direction_, As::WireName},
            {"s3_conf", &TracedItemScreenStart::s3ConfigFirst_},
        }};
    return table;
}

std::string TracedItemScreenStart::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
