#include "sdk/config/AppMoreItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

std::string localImage(const AppMoreItem& item) {
    return item.getLocalImagePath();
}

}  // namespace

const FieldTable<AppMoreItem>& AppMoreItem::fields() {
    static const FieldTable<AppMoreItem> table{
        "AppMoreItem",
        {
            {"/name", &AppMoreItem::name_, ReadRule::Mandatory},
            {"/icon_url", &AppMoreItem::imageURL_, ReadRule::Reported, As::HttpsFix},
        },
        {
            {"icon_url", &AppMoreItem::imageURL_},
            {"name", &AppMoreItem::name_},
            {"c_native_img_url", localImage},
        }};
    return table;
}

std::string AppMoreItem::serialize() const {
    return RecordText::object("AppMoreItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppMoreItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppMoreItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppMoreItem", document) &&
           AppItem::deserialize(static_cast<const nbjson::Value&>(document)) &&
           fields().read(*this, document);
}

std::string AppMoreItem::getLocalImagePath() const {
    return DownloadManager<AppMoreItem>::localImagePathOf(*this);
}

}  // namespace nimbo
