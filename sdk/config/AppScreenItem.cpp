#include "sdk/config/AppScreenItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

std::string localImage(const AppScreenItem& item) {
    return item.getLocalImagePath();
}

}  // namespace

const FieldTable<AppScreenItem>& AppScreenItem::fields() {
    static const FieldTable<AppScreenItem> table{
        "AppScreenItem",
        {
            {"/screen_url", &AppScreenItem::imageURL_, ReadRule::Mandatory},
            {"/name", &AppScreenItem::name_, ReadRule::DefaultIfAbsent},
            {"/frame", &AppScreenItem::frame_, ReadRule::IfPresentOrFail},
        },
        {
            {"screen_url", &AppScreenItem::imageURL_},
            {"frame", &AppScreenItem::frame_},
            {"c_native_img_url", localImage},
            {"name", &AppScreenItem::name_},
        }};
    return table;
}

std::string AppScreenItem::serialize() const {
    return RecordText::object("AppScreenItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppScreenItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppScreenItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppScreenItem", document) &&
           deserialize(static_cast<const nbjson::Value&>(document));
}

bool AppScreenItem::deserialize(const nbjson::Value& value) {
    return AppItem::deserialize(value) && fields().read(*this, value);
}

std::string AppScreenItem::getLocalImagePath() const {
    return DownloadManager<AppScreenItem>::localImagePathOf(*this);
}

}  // namespace nimbo
