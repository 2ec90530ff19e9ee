#pragma once

#include "remote/GameSettings.h"

// The remote game settings the rest of the game reads: VoS3's values, with the rules of the audited
// build, the two rating chances and the automatic rating prompt.
class VoGameConfig {
public:
#define VOGAMECONFIG_DECLARE_Same(getter, kind) static VoSetting##kind getter();
#define VOGAMECONFIG_DECLARE_Rule(getter, kind)
#define VOGAMECONFIG_DECLARE_None(getter, kind)
#define VOGAMECONFIG_DECLARE(getter, key, kind, defaultValue, onGameConfig) \
    VOGAMECONFIG_DECLARE_##onGameConfig(getter, kind)
    VO_GAME_SETTINGS(VOGAMECONFIG_DECLARE)
#undef VOGAMECONFIG_DECLARE

    // Whether the installed version is the one under store review: its setting is not 0.
    static bool GetISAuditedVersion();
    // The chance (percent) to send a five-star rater to the store: 100 on an organic install.
    static int GetRate5StarInStoreProb();
    // The chance (percent) to send a rater to the store: 100 on an organic install, else the value of
    // the device's country in the per-country list ("[US:30,GB:0]"), else the setting.
    static int GetRateInStoreProb();
    // Whether the rating prompt may show by itself: not in the countries of the hidden list ("[US,GB]").
    static bool GetAutoShowRate();
};
