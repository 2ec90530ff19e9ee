#pragma once

#include <string>

#include "remote/GameSettings.h"

// The remote game settings as the app configuration carries them, one getter per row of
// VO_GAME_SETTINGS. Nothing is cached: each getter looks its key up again at every call, so a
// configuration that arrives later takes effect at the next call.
class VoS3 {
public:
#define VOS3_DECLARE(getter, key, kind, defaultValue, onGameConfig) static VoSetting##kind getter();
    VO_GAME_SETTINGS(VOS3_DECLARE)
#undef VOS3_DECLARE

    // The reading of every numeric setting that is an integer, here and elsewhere: the configured
    // number truncated toward zero, or the default when the configuration lacks the key or the
    // truncated number does not fit an int.
    static int intSetting(const std::string& key, int defaultValue);

private:
    static float floatSetting(const std::string& key, float defaultValue);
    static std::string textSetting(const std::string& key, const std::string& defaultValue);
};
