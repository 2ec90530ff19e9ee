#pragma once

#include <map>
#include <string>

#include "sdk/config/GameFunctionSettings.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

// What the two configuration records share: the game-function settings, sorted by type.
class ConfigItem : public Serializable {
public:
    virtual const std::map<std::string, bool>& getGameFunctionSettingBool() const { return settings_.bools; }
    virtual void setGameFunctionSettingBool(const std::map<std::string, bool>& value) {
        settings_.bools = value;
    }
    virtual const std::map<std::string, float>& getGameFunctionSettingFloat() const {
        return settings_.floats;
    }
    virtual void setGameFunctionSettingFloat(const std::map<std::string, float>& value) {
        settings_.floats = value;
    }
    virtual const std::map<std::string, std::string>& getGameFunctionSettingString() const {
        return settings_.strings;
    }
    virtual void setGameFunctionSettingString(const std::map<std::string, std::string>& value) {
        settings_.strings = value;
    }

private:
    GameFunctionSettings settings_;
};

}  // namespace nimbo
