#include "sdk/config/AppStickeeItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {}  // namespace

const FieldTable<AppStickeeItem>& AppStickeeItem::fields() {
    static const FieldTable<AppStickeeItem> table{
        "AppStickeeItem",
        {
            {"/stickee_url", &AppStickeeItem::imageURL_, ReadRule::Mandatory},
            {"/stickee_frame", &AppStickeeItem::stickeeFrames_, ReadRule::Mandatory},
            {"/stickee_speed", &AppStickeeItem::stickeeSpeed_, ReadRule::Mandatory, As::WholeMillis},
        },
        {
            {"stickee_url", &AppStickeeItem::imageURL_},
            {"stickee_frame", &AppStickeeItem::stickeeFrames_},
            {"stickee_speed", &AppStickeeItem::stickeeSpeed_, As::WholeMillis},
        }};
    return table;
}

std::string AppStickeeItem::serialize() const {
    return RecordText::object("AppStickeeItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppStickeeItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppStickeeItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppStickeeItem", document) &&
           AppItem::deserialize(static_cast<const nbjson::Value&>(document)) &&
           fields().read(*this, document);
}

std::string AppStickeeItem::getLocalImagePath() const {
    return DownloadManager<AppStickeeItem>::localImagePathOf(*this);
}

}  // namespace nimbo
