/*
 * Reads the update gate and the game-function settings from one JSON text, using a table whose
 * steps name a path, a member and a rule. The two version lists arrive as comma-separated text and
 * pass through a converter on their way into vectors.
 */
#include "sdk/config/RemoteConfigItem.h"

#include <algorithm>

#include "sdk/config/FieldTable.h"
#include "sdk/config/RecordText.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {
std::vector<std::string> stringToArray(std::string& text) {
    std::vector<std::string> list;
    if (text.empty()) {
        return list;
    }
    // std::remove only shifts the kept characters forward, so erase must cut the leftover tail.
    // "1.0, 1.2" becomes "1.0,1.2" and splits into "1.0" and "1.2"; tabs are not removed.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    StringUtil::split(text.c_str(), ",", list);
    return list;
}

// The last entry is a function, not a path: it replaces all three settings maps, with empty ones
// when the setting is missing.
const FieldTable<RemoteConfigItem>& RemoteConfigItem::fields() {
    static const FieldTable<RemoteConfigItem> table{
        "RemoteConfigItem",
        {
            {"/min_version", &RemoteConfigItem::minVersion_, ReadRule::Reported},
            {"/mandatory_version", &RemoteConfigItem::mandatoryVersion_, ReadRule::Reported},
            {"/min_versions", &RemoteConfigItem::minVersions_, ReadRule::Reported, stringToArray},
            {"/mandatory_versions", &RemoteConfigItem::mandatoryVersions_, ReadRule::Reported, stringToArray},
            {"/update_prompts", &RemoteConfigItem::updatePrompts_, ReadRule::Reported},
            {"/lastest_version", &RemoteConfigItem::lastestVersion_, ReadRule::Reported},
            {"/lastest_url", &RemoteConfigItem::lastestUrl_, ReadRule::Reported},
            GameFunctionSettings::readStep<RemoteConfigItem>,
        }};
    return table;
}

bool RemoteConfigItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "RemoteConfigItem", document) && fields().read(*this, document);
}

}  // namespace nimbo
