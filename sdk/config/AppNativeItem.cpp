#include "sdk/config/AppNativeItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

std::string localImage(const AppNativeItem& item) {
    return item.getLocalImagePath();
}

}  // namespace

const FieldTable<AppNativeItem>& AppNativeItem::fields() {
    static const FieldTable<AppNativeItem> table{
        "AppNativeItem",
        {
            {"/name", &AppNativeItem::name_, ReadRule::Mandatory},
            {"/native_desc", &AppNativeItem::description_, ReadRule::Mandatory},
            {"/native_img_url", &AppNativeItem::imageURL_, ReadRule::Reported, As::HttpsFix},
            {"/button", &AppNativeItem::button_, ReadRule::Mandatory, As::LocalizedIfEmpty, "more_install"},
        },
        {
            {"name", &AppNativeItem::name_},
            {"native_desc", &AppNativeItem::description_},
            {"native_img_url", &AppNativeItem::imageURL_},
            {"button", &AppNativeItem::button_},
            {"c_native_img_url", localImage},
        }};
    return table;
}

std::string AppNativeItem::serialize() const {
    return RecordText::object("AppNativeItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppNativeItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppNativeItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppNativeItem", document) &&
           AppItem::deserialize(static_cast<const nbjson::Value&>(document)) &&
           fields().read(*this, document);
}

std::string AppNativeItem::getLocalImagePath() const {
    return DownloadManager<AppNativeItem>::localImagePathOf(*this);
}

}  // namespace nimbo
