/*
 * Sorts the members of one JSON object into three maps by the type of each value. The maps are
 * emptied before any check, so a reading that stops early leaves them empty, not holding older
 * values. A member that fits no map is reported and the loop goes on with the next.
 */
#include "sdk/config/GameFunctionSettings.h"

#include <cfloat>
#include <cmath>

#include "sdk/config/RecordText.h"

namespace nimbo {

void GameFunctionSettings::read(const nbjson::Value& root, const char* event) {
    bools.clear();
    floats.clear();
    strings.clear();
    const std::string pointer = "/game_function_setting";
    if (!JsonUtil::contains(pointer, root)) {
        RecordText::report(event, "Deserialize Error: \"" + pointer + "\" is not found");
        return;
    }
    const nbjson::Value& settings = root["game_function_setting"];
    if (!settings.IsObject()) {
        RecordText::report(event, "Deserialize Error: \"" + pointer + "\" value is not object");
        return;
    }
    for (const auto& member : settings.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const nbjson::Value& value = member.value;
        // The branches do not overlap: 3.0 is a double and 3 an int, yet both become floats. A
        // double beyond the float range, such as 1e39, and an integer beyond int, such as
        // 3000000000, fall through to the report.
        if (value.IsBool()) {
            bools[key] = value.GetBool();
        } else if (value.IsDouble() && std::fabs(value.GetDouble()) <= FLT_MAX) {
            floats[key] = static_cast<float>(value.GetDouble());
        } else if (value.IsInt()) {
            // A float holds whole numbers exactly only up to 16777216, so 16777217 is stored as
            // 16777216.
            floats[key] = static_cast<float>(value.GetInt());
        } else if (value.IsString()) {
            strings[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            RecordText::report(event,
                               "Deserialize Error: \"" + pointer + "/" + key + "\" value is type is unknow");
        }
    }
}

}  // namespace nimbo
