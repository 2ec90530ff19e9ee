#include "sdk/config/AppItem.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<AppItem>& AppItem::fields() {
    static const FieldTable<AppItem> table{
        "AppItem",
        {
            {"/package", &AppItem::package_},
            {"/store_url", &AppItem::storeURL_},
            {"/weight", &AppItem::weight_, ReadRule::DefaultIfAbsent},
            {"/adjust_tracker", &AppItem::adjustTracker_, ReadRule::IfPresentOrStop},
            {"/adjust_creative", &AppItem::adjustCreative_, ReadRule::IfPresentOrStop},
            {"/c_tag", &AppItem::tag_, ReadRule::IfPresentOrStop},
        },
        {
            {"weight", &AppItem::weight_},
            {"package", &AppItem::package_},
            {"store_url", &AppItem::storeURL_},
            {"ios_jump_mode", &AppItem::storeJumpAction_},
            {"adjust_tracker", &AppItem::adjustTracker_},
            {"adjust_creative", &AppItem::adjustCreative_},
            {"image_url", &AppItem::imageURL_, As::Value, WriteRule::IfNotEmpty},
            {"c_tag", &AppItem::tag_},
        }};
    return table;
}

std::string AppItem::serialize() const {
    return RecordText::object("AppItem", [this](JsonWriter& writer) { return writeObject(writer); });
}

bool AppItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppItem", document) &&
           deserialize(static_cast<const nbjson::Value&>(document));
}

bool AppItem::writeObject(JsonWriter& writer) const {
    return fields().write(*this, writer);
}

bool AppItem::deserialize(const nbjson::Value& value) {
    return fields().read(*this, value);
}

unsigned long AppItem::pick(const std::vector<std::uint32_t>& weights, std::uint32_t draw) {
    std::uint32_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == 0) {
            continue;
        }
        total += weights[i];
        if (draw <= total) {
            return static_cast<unsigned long>(i);
        }
    }
    return weights.empty() ? 0 : static_cast<unsigned long>(weights.size() - 1);
}

}  // namespace nimbo
