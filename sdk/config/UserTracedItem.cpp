#include "sdk/config/UserTracedItem.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {
namespace {

template <typename Entry>
bool writeEntries(JsonWriter& writer, const char* name, const std::vector<Entry>& entries) {
    if (entries.empty()) {
        return true;
    }
    bool ok = writer.Key(name) && writer.StartArray();
    for (const Entry& entry : entries) {
        ok = ok && entry.write(writer);
    }
    return ok && writer.EndArray();
}

}  // namespace

const FieldTable<UserTracedItem>& UserTracedItem::headers() {
    static const FieldTable<UserTracedItem> table{
        "UserTracedItem",
        {},
        {
            {"country", &UserTracedItem::country_},
            {"package", &UserTracedItem::package_},
            {"device_id", &UserTracedItem::deviceId_},
            {"device_type", &UserTracedItem::deviceType_, As::WireName},
            {"version", &UserTracedItem::version_},
        }};
    return table;
}

std::string UserTracedItem::serialize() const {
    return RecordText::object(headers().event(), [this](JsonWriter& writer) {
        bool ok = writer.Key("headers") && headers().writeObject(*this, writer);
        ok = ok && writeEntries(writer, "ads", ads_);
        return ok && writeEntries(writer, "ecpm_ads", adEcpms_);
    });
}

}  // namespace nimbo
