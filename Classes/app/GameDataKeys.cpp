/*
 * Supplies what the key rows refer to: the hooks that pass written values to analytics, the
 * defaults read from remote settings, and the flat table of all rows. Some hooks set a property,
 * others send an event at exact values. The two first-round hooks each fetch the other's counter
 * from `GameDataService`, so the ratio follows whichever is written.
 */
#include "app/GameDataKeys.h"

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"

namespace gamedata {
namespace {

TAData::User::SetGroup& userProperties() {
    return TAData::getInstance()->user.setGroup;
}

int playerLevelNow() {
    return GameDataService::getGameInstance()->getPlayerLevel();
}

long now() {
    return safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch());
}

// First-round additions divided by rounds started, once both are counted.
void updateFirstRoundRatio(Int adds, Int starts) {
    // Keeps the division from a zero divisor; 3 additions over 4 starts give 0.75.
    if (adds >= 1 && starts >= 1) {
        userProperties().start_round_1.setValue(static_cast<float>(adds) / static_cast<float>(starts));
    }
}

// Picks the store type at compile time; a row of an unsupported type stops the build at the
// `static_assert`.
template <typename T>
constexpr engine::StoreType storeType() {
    if constexpr (std::is_same_v<T, Int>) {
        return engine::StoreType::Int;
    } else if constexpr (std::is_same_v<T, Bool>) {
        return engine::StoreType::Bool;
    } else if constexpr (std::is_same_v<T, Float>) {
        return engine::StoreType::Float;
    } else if constexpr (std::is_same_v<T, Double>) {
        return engine::StoreType::Double;
    } else {
        static_assert(std::is_same_v<T, Text>);
        return engine::StoreType::String;
    }
}

}  // namespace

namespace track {

void playTimes(Int finishedGames) {
    userProperties().total_num.setValue(finishedGames);
    TAData::getInstance()->common.stage.setValue(finishedGames);
}

void commonGames(Int games) {
    userProperties().total_common.setValue(games);
}

void activityGames(Int games) {
    userProperties().total_activity.setValue(games);
}

void totalGameTime(Float seconds) {
    userProperties().total_time.setValue(safenumbers::toInt(seconds));
}

void roundStarts(Int starts) {
    if (starts >= 1) {
        updateFirstRoundRatio(GameDataService::getGameInstance()->getInitStageUseAddTimes(), starts);
    }
}

void firstRoundAdds(Int adds) {
    if (adds >= 1) {
        updateFirstRoundRatio(adds, GameDataService::getGameInstance()->getStartStageLevelTimes());
    }
}

void maxRound(Int round) {
    userProperties().round_history_max.setValue(round);
}

void mapDifficulty(Int offset) {
    userProperties().difficulty.setValue(offset);
}

void playerLevel(Int level) {
    userProperties().current_level.setValue(level);
    TAData::SendEventLevelUp(level);
}

void mergedToday(Int digits) {
    // Daily tasks 0 and 1: exactly 100 and exactly 200 digits removed today.
    if (digits == 100) {
        // Equality, not >=, keeps the event from being sent again at 101, 102 and so on.
        TAData::SendEventDailyTask(playerLevelNow(), 0, now());
    } else if (digits == 200) {
        TAData::SendEventDailyTask(playerLevelNow(), 1, now());
    }
}

void challengesToday(Int plays) {
    // Only the first play of the day reports; a count of 2 or a reset to 0 sends nothing.
    if (plays == 1) {
        TAData::SendEventDailyTask(playerLevelNow(), 2, now());
    }
}

void videosToday(Int plays) {
    if (plays == 1) {
        TAData::SendEventDailyTask(playerLevelNow(), 3, now());
    }
}

}  // namespace track

namespace remotedefault {

Int flipTimesOneDay() {
    return VoGameConfig::GetFlipTimesOneDay();
}

Int ocbTimesOneDay() {
    return VoGameConfig::GetOcbTimesOneDay();
}

}  // namespace remotedefault

// Takes the same seven columns as the list but drops `def` and `track`, whose types differ from
// row to row and would not fit one array.
#define GAME_DATA_KEY_INFO(id, shape, type, text, def, rule, track) \
    KeyInfo{#id, text, Shape::shape, storeType<type>(), Rule::rule},
const KeyInfo kAllKeys[] = {GAME_DATA_KEYS(GAME_DATA_KEY_INFO)};
#undef GAME_DATA_KEY_INFO
// Computed here because `sizeof` needs the complete array, which the header's `extern` declaration
// does not give.
const size_t kAllKeysCount = sizeof kAllKeys / sizeof kAllKeys[0];

}  // namespace gamedata
