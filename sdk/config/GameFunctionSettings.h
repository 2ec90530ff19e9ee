#pragma once

#include <map>
#include <string>

#include "sdk/config/FieldTable.h"
#include "sdk/core/JsonUtil.h"

namespace nimbo {

// The game-function settings of a configuration document: the members of "/game_function_setting",
// sorted by the type of their value into three maps. A key is looked up in one map only, so a value
// stored as text never reads as a number.
struct GameFunctionSettings {
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    // Empties the maps, then fills them from the root's "/game_function_setting"; every member it
    // cannot sort, and a missing or non-object setting, is reported under `event`.
    void read(const nbjson::Value& root, const char* event);

    // The reading step of a record's field table: the record's three maps replaced by the reading.
    template <typename R>
    static ReadStep readStep(R& record, const nbjson::Value& root, const char* event) {
        GameFunctionSettings settings;
        settings.read(root, event);
        record.setGameFunctionSettingBool(settings.bools);
        record.setGameFunctionSettingFloat(settings.floats);
        record.setGameFunctionSettingString(settings.strings);
        return ReadStep::Next;
    }

    // The value under the key in one of the maps, or the default.
    template <typename Map, typename Value>
    static Value valueOr(const Map& values, const std::string& key, const Value& defaultValue) {
        const auto found = values.find(key);
        return found == values.end() ? defaultValue : Value(found->second);
    }

    bool operator==(const GameFunctionSettings& other) const {
        return bools == other.bools && floats == other.floats && strings == other.strings;
    }
};

}  // namespace nimbo
