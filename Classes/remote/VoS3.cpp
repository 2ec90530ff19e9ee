/*
 * Turns the rows of VO_GAME_SETTINGS into getters, each of which passes its key and default to the
 * reader for its kind.
 */
#include "remote/VoS3.h"

#include <cmath>

#include "sdk/config/AppConfig.h"

int VoS3::intSetting(const std::string& key, int defaultValue) {
    const float value =
        AppConfig::getInstance()->getGameFunctionSettingFloat(key, static_cast<float>(defaultValue));
    const double truncated = std::trunc(static_cast<double>(value));
    // Compared as double because a float can't hold 2147483647 and would round it up to
    // 2147483648, letting an overflowing value reach the cast. The negated test also sends NaN to
    // the default. So 3.9 gives 3, -3.9 gives -3 and 3e9 gives the default.
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0)) {
        return defaultValue;
    }
    return static_cast<int>(truncated);
}

float VoS3::floatSetting(const std::string& key, float defaultValue) {
    return AppConfig::getInstance()->getGameFunctionSettingFloat(key, defaultValue);
}

std::string VoS3::textSetting(const std::string& key, const std::string& defaultValue) {
    return AppConfig::getInstance()->getGameFunctionSettingString(key, defaultValue);
}

// The kind column is pasted onto VOS3_READ_, so a new kind needs a line here and a VoSetting type.
#define VOS3_READ_Int intSetting
#define VOS3_READ_Float floatSetting
#define VOS3_READ_Text textSetting
#define VOS3_DEFINE(getter, key, kind, defaultValue, onGameConfig) \
    VoSetting##kind VoS3::getter() {                               \
        return VOS3_READ_##kind(key, defaultValue);                \
    }
VO_GAME_SETTINGS(VOS3_DEFINE)
#undef VOS3_DEFINE
