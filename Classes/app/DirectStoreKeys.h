#pragma once

#include <cstddef>

#include "engine/platform/StoreValue.h"

// The keys of the engine's key-value store that their owners read and write themselves, outside the
// player-data table (GameDataKeys): the saved game, sound, the A/B index, language, consent, prices,
// reward props, activities and matches, analytics, push, ad backgrounds and the shortcut prompt. A
// family's key is a printf format. Owners take their key's text from here; tools that write the store
// for a player (the desktop host's --player) take its type.
namespace directkeys {

struct DirectKey {
    const char* text;
    engine::StoreType type;
};

// clang-format off
#define DIRECT_STORE_KEYS(X) \
    X(SavedGame,              "GAME_DATA",                       String) \
    X(SavedGameTime,          "GAME_DATA_TIME",                  String) \
    X(PlaySound,              "PLAY_SOUND",                      Bool)   \
    X(PlayMusic,              "PLAY_MUSIC",                      Bool)   \
    X(AbIndex,                "AB_INDEX",                        Int)    \
    X(PreferredLanguage,      "PREFERRED_LANGUAGE",              String) \
    X(FirstLaunch,            "App_first_launch",                Int)    \
    X(RewardPropCount,        "KeyReWardProp%d_Count",           Int)    \
    X(RewardPropEnd,          "KeyReWardProp%d_EndTime",         Double) \
    X(ActivityRewardPropEnd,  "KeyReWardPropActivity%d_EndTime", Double) \
    X(ShortcutAdded,          "UDK_HAS_9923W_SHORTCUT",          Bool)   \
    X(ShortcutAsked,          "UDK_RESUME_APP_NUM",              Int)    \
    X(ActivityId,             "ACTIVITY_ID",                     Int)    \
    X(ActivityStartTips,      "ACTIVITY_START_TIPS",             Bool)   \
    X(ActivityEndTips,        "ACTIVITY_END_TIPS",               Bool)   \
    X(ActivityTips,           "ACTIVITY_TIPS",                   Int)    \
    X(MatchInitScores,        "MATCH_GAME_CALC_INIT_SCORE_%d",   Bool)   \
    X(MatchSelfOrder,         "%d_%d_MATCH_GAME_SELF_ORDER",     Int)    \
    X(AdConsent,              "ad_gdpr",                         Int)    \
    X(Prices,                 "IAPPrices",                       String) \
    X(AnalyticsSendSwitch,    "TASendData",                      Int)    \
    X(AnalyticsLaunched,      "TALaunched",                      Int)    \
    X(AnalyticsLaunchTime,    "TALaunchTime",                    Double) \
    X(PushPauseTimes,         "VoPush_PauseTimes",               Int)    \
    X(PushUpdateTime,         "VoPush_UpdateTime",               Double) \
    X(PushAwakenStatus,       "VoPush_AwakenStatus%d",           Int)    \
    X(PushAwakenTime,         "VoPush_AwakenTime%d",             Double) \
    X(PushInformed,           "IsInformed",                      Bool)   \
    X(AttributionOpenDays,    "StaMgr_lastOpenDays",             Int)    \
    X(AdBackgroundMode,       "AD_BG_MODE",                      Int)    \
    X(AdBackgroundNumber,     "AD_BG_NUM",                       String) \
    X(AdBackgroundLarge,      "AD_BG_DATA_L",                    String) \
    X(AdBackgroundSmall,      "AD_BG_DATA_S",                    String)
// clang-format on

#define DIRECT_STORE_KEY_CONSTANT(id, text, type) \
    inline constexpr DirectKey k##id{text, engine::StoreType::type};
DIRECT_STORE_KEYS(DIRECT_STORE_KEY_CONSTANT)
#undef DIRECT_STORE_KEY_CONSTANT

// Every row, for tools and tests that walk the whole table.
extern const DirectKey kAll[];
extern const size_t kAllCount;

}  // namespace directkeys
