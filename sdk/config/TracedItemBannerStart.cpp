#include "sdk/config/TracedItemBannerStart.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemBannerStart>& TracedItemBannerStart::fields() {
    static const FieldTable<TracedItemBannerStart> table{
        "TracedItemBannerStart",
        {},
        {
            {"device_id", &TracedItemBannerStart::deviceId_},
            {"package", &TracedItemBannerStart::package_},
            {"country", &TracedItemBannerStart::country_},
            {"mode", "banner"},
            {"lang", &TracedItemBannerStart::languageCode_},
            {"first_start", &TracedItemBannerStart::firstStart_},
            {"platform", &TracedItemBannerStart::platform_, As::WireName},
            {"device_type", &TracedItemBannerStart::deviceType_, As::WireName},
        }};
    return table;
}

std::string TracedItemBannerStart::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
