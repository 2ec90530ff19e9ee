#include "sdk/config/AppBannerItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

std::string localImage(const AppBannerItem& item) {
    return item.getLocalImagePath();
}

// Only when present: the texts of an array in order; a non-array empties the list, a non-text element is
// skipped, each with its report.
ReadStep readDescriptions(AppBannerItem& item, const nbjson::Value& root, const char* event) {
    if (!JsonUtil::contains("/descriptions", root)) {
        return ReadStep::Next;
    }
    std::vector<std::string> descriptions;
    const nbjson::Value& list = root["descriptions"];
    if (!list.IsArray()) {
        RecordText::report(event, "descriptions is not array!");
    } else {
        for (const nbjson::Value& element : list.GetArray()) {
            if (element.IsString()) {
                descriptions.emplace_back(element.GetString(), element.GetStringLength());
            } else {
                RecordText::report(event, "description is not string!");
            }
        }
    }
    item.setDescriptions(descriptions);
    return ReadStep::Next;
}

}  // namespace

const FieldTable<AppBannerItem>& AppBannerItem::fields() {
    static const FieldTable<AppBannerItem> table{
        "AppBannerItem",
        {
            {"/name", &AppBannerItem::name_, ReadRule::Mandatory},
            {"/icon_url", &AppBannerItem::imageURL_, ReadRule::Reported, As::HttpsFix},
            {"/button", &AppBannerItem::button_, ReadRule::IfPresent, As::LocalizedIfEmpty, "more_install"},
            readDescriptions,
        },
        {
            {"icon_url", &AppBannerItem::imageURL_},
            {"name", &AppBannerItem::name_},
            {"button", &AppBannerItem::button_},
            {"desc_interval", &AppBannerItem::descriptionInterval_},
            {"descriptions", &AppBannerItem::descriptions_},
            {"c_native_img_url", localImage},
        }};
    return table;
}

std::string AppBannerItem::serialize() const {
    return RecordText::object("AppBannerItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppBannerItem::writeObject(JsonWriter& writer) const {
    const bool base = AppItem::writeObject(writer);
    return fields().write(*this, writer) && base;
}

bool AppBannerItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppBannerItem", document) &&
           AppItem::deserialize(static_cast<const nbjson::Value&>(document)) &&
           fields().read(*this, document);
}

std::string AppBannerItem::getLocalImagePath() const {
    return DownloadManager<AppBannerItem>::localImagePathOf(*this);
}

}  // namespace nimbo
