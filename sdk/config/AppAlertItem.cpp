#include "sdk/config/AppAlertItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {}  // namespace

const FieldTable<AppAlertItem>& AppAlertItem::fields() {
    static const FieldTable<AppAlertItem> table{
        "AppAlertItem",
        {
            {"/name", &AppAlertItem::name_, ReadRule::Mandatory},
            {"/icon_url", &AppAlertItem::imageURL_, ReadRule::Reported, As::HttpsFix},
            {"/popup_desc", &AppAlertItem::description_, ReadRule::Mandatory, As::LocalizedIfEmpty,
             "alert_description"},
        },
        {
            {"icon_url", &AppAlertItem::imageURL_},
            {"name", &AppAlertItem::name_},
            {"popup_desc", &AppAlertItem::description_},
        }};
    return table;
}

std::string AppAlertItem::serialize() const {
    return RecordText::object("AppAlertItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppAlertItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppAlertItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppAlertItem", document) &&
           AppItem::deserialize(static_cast<const nbjson::Value&>(document)) &&
           fields().read(*this, document);
}

}  // namespace nimbo
