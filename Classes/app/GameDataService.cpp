/*
 * Keeps the player's saved state in the key-value store: coins, scores, counters, flags, purchases
 * and timestamps. Accessors bind a row of the key table to a Slot through at or period; the Slot
 * checks the stored type when reading and applies the row's write rule, flush and tracking when
 * writing. Operations that change several keys use put and flush once at the end. Some setters
 * also post notifications, update analytics or call other setters, so the order inside them
 * matters. Keys that carry a date start afresh because the key text changes, without anything
 * being cleared. Ad cool-downs, failure counts and the pending reward tool live only in the object
 * and end with it.
 */
#include "app/GameDataService.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "analytics/TAData.h"
#include "app/Calendar.h"
#include "app/GameDataKeys.h"
#include "app/GameNotifications.h"
#include "app/SafeNumbers.h"
#include "app/TestSwitches.h"
#include "board/GameDelegate.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXUnityGame.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"

using namespace gamedata;

namespace {

using engine::KeyValueStore;
using engine::StoreType;

KeyValueStore* store() {
    return KeyValueStore::getInstance();
}

double now() {
    return nimbo::Sta::getTimeSinceEpoch();
}

// The keys of the current day, week, month and year take their date from here, so they change over
// together.
nimbo::Sta::Date today() {
    return nimbo::Sta::localDate(safenumbers::toSeconds(now()));
}

// Day of the year counted from 0 on 1 January.
int dayOfYear(const nimbo::Sta::Date& date) {
    // In a year with 28 days in February, 1 March gives 0 + 31 + 28 = 59. The clamp below keeps
    // the loop within the calendar even if the month is out of range.
    int day = date.day - 1;
    for (int month = 1; month < std::clamp(date.month, 1, 12); ++month) {
        day += calendar::getMonthAllDay(date.year, month);
    }
    return day;
}

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

const char* typeName(StoreType type) {
    switch (type) {
        case StoreType::Int:
            return "int";
        case StoreType::Bool:
            return "bool";
        case StoreType::Float:
            return "float";
        case StoreType::Double:
            return "double";
        case StoreType::String:
            return "string";
    }
    return "?";
}

// A value stored under a key with another type than its row reads as the row's default (the store
// would convert numbers into each other, which would hide a wrong write); each such key is reported
// once per process.
std::unordered_set<std::string> gReportedKeys;
// The variable exists only so that its initializer registers the clean-up at start-up, hence
// maybe_unused. After a reset of the process state, a key with the wrong type is reported again.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "GameDataService's reported keys", engine::ProcessState::Stage::Records, [] { gReportedKeys.clear(); });

bool holdsType(const std::string& key, StoreType expected) {
    std::optional<StoreType> stored = store()->typeOf(key);
    // A key that is not stored passes as well; the load that follows then returns the default
    // handed to it.
    if (!stored || *stored == expected) {
        return true;
    }
    // insert reports true only for a key not yet in the set, which limits the log to one line for
    // each key.
    if (gReportedKeys.insert(key).second) {
        engine::Log::error("GameDataService: \"%s\" holds a %s, not a %s; it reads as its default",
                           key.c_str(), typeName(*stored), typeName(expected));
    }
    return false;
}

// Ties a type tag of the key table to its C++ type, its store type and the matching store calls.
// The general template has no body, so a row with a tag not listed below fails to compile.
template <typename T>
struct Traits;
template <>
struct Traits<Int> {
    using Value = int32_t;
    static constexpr StoreType kType = StoreType::Int;
    static Value load(const std::string& key, Value def) { return store()->getInt(key, def); }
    static void save(const std::string& key, Value value) { store()->setInt(key, value); }
};
template <>
struct Traits<Bool> {
    using Value = bool;
    static constexpr StoreType kType = StoreType::Bool;
    static Value load(const std::string& key, Value def) { return store()->getBool(key, def); }
    static void save(const std::string& key, Value value) { store()->setBool(key, value); }
};
template <>
struct Traits<Float> {
    using Value = float;
    static constexpr StoreType kType = StoreType::Float;
    static Value load(const std::string& key, Value def) { return store()->getFloat(key, def); }
    static void save(const std::string& key, Value value) { store()->setFloat(key, value); }
};
template <>
struct Traits<Double> {
    using Value = double;
    static constexpr StoreType kType = StoreType::Double;
    static Value load(const std::string& key, Value def) { return store()->getDouble(key, def); }
    static void save(const std::string& key, Value value) { store()->setDouble(key, value); }
};
template <>
struct Traits<Text> {
    using Value = std::string;
    static constexpr StoreType kType = StoreType::String;
    static Value load(const std::string& key, const Value& def) { return store()->getString(key, def); }
    static void save(const std::string& key, const Value& value) { store()->setString(key, value); }
};

// One stored value: a row of the key table with its key text formatted. An empty key text (a period
// outside 0..4) reads as the default and takes no writes.
template <typename T>
class Slot {
public:
    using Value = typename Traits<T>::Value;

    Slot(const Key<T>& key, std::string text) : key_(key), text_(std::move(text)) {}

    // Reading never writes: a missing or mistyped key yields the default and stays as it is in the
    // store.
    Value get() const { return getOr(key_.def.get()); }

    // Lets the caller replace the row's default, for values whose default depends on the argument,
    // as in getAnimationBSelect. The replacement is also the answer for an empty key text and for
    // a value of another type.
    Value getOr(const Value& def) const {
        if (text_.empty() || !holdsType(text_, Traits<T>::kType)) {
            return def;
        }
        return Traits<T>::load(text_, def);
    }

    // Writes by the row's rule; true when the value was written.
    bool set(const Value& value) const {
        if (text_.empty() || !storable(value)) {
            return false;
        }
        // get returns the default for a key not stored yet, so writing that default to a fresh key
        // stores nothing and returns false.
        if (key_.rule == Rule::OnChange && get() == value) {
            return false;
        }
        // An equal value is refused too: with 500 stored, 500 is turned down and 501 is written.
        if (key_.rule == Rule::Upward && !(value > get())) {
            return false;
        }
        Traits<T>::save(text_, value);
        // A NoFlush row leaves its value to be written out by a later flush, which suits values
        // that change often.
        if (key_.rule != Rule::NoFlush) {
            (void)store()->flush();
        }
        // Text rows are left out at compile time. For the others the tracker runs only after a
        // real write, so a refused value is not reported.
        if constexpr (!std::is_same_v<T, Text>) {
            if (key_.track) {
                key_.track(value);
            }
        }
        return true;
    }

    // Back to the row's default, written through the setter.
    bool reset() const { return set(key_.def.get()); }

    // Counters: the stored value plus the amount, written through the setter.
    template <typename Amount>
    bool add(Amount amount) const {
        // Signed overflow is undefined in C++, so integers are added through safenumbers. Reals
        // use plain addition; a sum that becomes infinite is then refused by storable. The row's
        // rule applies too, so an Upward row ignores a negative amount.
        if constexpr (std::is_same_v<T, Int>) {
            return set(safenumbers::add(get(), amount));
        } else {
            return set(get() + amount);
        }
    }

    // Stores without the row's rule, flush or analytics, for operations that write several keys and
    // flush once.
    void put(const Value& value) const {
        // Only the key text and finiteness are checked here. The caller decides whether the value
        // may be written, and has to call flush after its last put.
        if (!text_.empty() && storable(value)) {
            Traits<T>::save(text_, value);
        }
    }

private:
    // A real that is not finite is never stored: an infinity would win every upward comparison for
    // good, and a NaN none.
    bool storable(const Value& value) const {
        // Integers, flags and texts skip this test at compile time, since std::isfinite has a
        // meaning only for reals.
        if constexpr (std::is_floating_point_v<Value>) {
            if (!std::isfinite(value)) {
                engine::Log::error("GameDataService: \"%s\" refuses %f", text_.c_str(),
                                   static_cast<double>(value));
                return false;
            }
        }
        return true;
    }

    // Held by reference: the row has to outlive the slot, so a temporary Key must not be passed
    // in.
    const Key<T>& key_;
    std::string text_;
};

template <typename T, typename... Args>
Slot<T> at(const Key<T>& key, const Args&... args) {
    // A key without arguments is used as written, so a percent sign in it has no special meaning.
    // With arguments the text is a printf format, and their number, order and types have to match
    // its placeholders.
    if constexpr (sizeof...(Args) == 0) {
        return Slot<T>(key, key.text);
    } else {
        return Slot<T>(key, fmt::sprintf(key.text, args...));
    }
}

// The dated key of a calendar period, "" for a type outside 0..4.
std::string periodKey(int type, const char* name) {
    // The empty text returned here makes the Slot read as its default and refuse writes, so
    // callers need no range check of their own.
    if (type < kBestScoreToday || type > kBestScoreAllTime) {
        return std::string();
    }
    nimbo::Sta::Date date = today();
    // The day also leads back to the weekday of 1 January. In C++ % keeps the sign, so weekday 1
    // on day 3 first gives -2, and the added 7 turns it into 5.
    int day = dayOfYear(date);
    // Weekday of 1 January of the same year.
    int firstWeekday = ((date.weekday - day) % 7 + 7) % 7;
    switch (type) {
        case kBestScoreToday:
            // Days count from 0: for the name "best", 5 January 2024 gives "0_2024_4_best". The
            // type in front keeps periods apart that would otherwise produce the same numbers.
            return fmt::format("{}_{}_{}_{}", type, date.year, day, name);
        case kBestScoreWeek:
            return fmt::format("{}_{}_{}_{}", type, date.year, (day + 7 - firstWeekday) / 7, name);
        case kBestScoreMonth:
            return fmt::format("{}_{}_{}_{}", type, date.year, date.month, name);
        case kBestScoreYear:
            return fmt::format("{}_{}_{}", type, date.year, name);
        default:
            // The all-time key carries no date, so its value does not run out.
            return fmt::format("{}_{}", type, name);
    }
}

template <typename T>
Slot<T> period(const Key<T>& key, int type) {
    // The row's text serves here as a plain name inside the dated key, not as a printf format as
    // in at.
    return Slot<T>(key, periodKey(type, key.text));
}

// Keyed by the year and the day of the year, while progressOn uses year, month and day. The two
// forms cannot be exchanged without losing the stored counts.
Slot<Int> mergedToday() {
    nimbo::Sta::Date date = today();
    return at(MergedToday, date.year, dayOfYear(date));
}

Slot<Int> progressOn(int year, int month, int day) {
    return at(ProgressOnDay, year, month, day);
}

Slot<Bool> progressBoxOn(int year, int month, int day, int box) {
    return at(ProgressBoxOnDay, year, month, day, box);
}

float toFloat(double value) {
    // Converting a double beyond the range of float is undefined in C++, so the value is limited
    // to that range first.
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace

// Accessors that only bind a row of the key table stay one per line (clang-format off), so that they
// read like the table.

namespace {
engine::ProcessInstance<GameDataService> gInstance("GameDataService");
}  // namespace

GameDataService* GameDataService::getGameInstance() {
    // Lives until the process ends.
    return gInstance.get([] { return new GameDataService(); });
}

// Coins.

void GameDataService::setCurrentCoins(int coins, bool notify, int reason, int subReason) {
    // Read through the getter, so a negative stored balance counts as 0 in the comparison and in
    // the change.
    int old = getCurrentCoins();
    // A negative or unchanged balance ends the call completely: nothing is stored, posted or sent
    // to analytics.
    if (coins < 0 || coins == old) {
        return;
    }
    // Stored with put, so that the balance and the running total below reach the store in a single
    // flush.
    at(Coins).put(coins);
    // The subtraction runs in 64 bits, so it cannot overflow. Going from 300 to 250 coins gives
    // 50, which is added to the spent total and sent with action 1.
    int64_t change = std::llabs(static_cast<int64_t>(coins) - old);
    TAData* analytics = TAData::getInstance();
    int action;
    if (coins > old) {
        // The earned and spent totals each grow only with changes in their own direction. They
        // record history and do not replace the balance.
        int earned = safenumbers::add(at(EarnedCoins).get(), change);
        at(EarnedCoins).put(earned);
        analytics->user.setGroup.earned_coin.setValue(earned);
        analytics->common.earned_coins.setValue(earned);
        action = 0;
    } else {
        int spent = safenumbers::add(at(SpendCoins).get(), change);
        at(SpendCoins).put(spent);
        analytics->user.setGroup.used_coin.setValue(spent);
        action = 1;
    }
    (void)store()->flush();
    // Posted after the new balance is stored, so a listener that calls getCurrentCoins sees the
    // new number.
    if (notify) {
        post(gamenotifications::kCoinsChanged);
    }
    // The balance properties are set ahead of SendEventMoneyFlow, so they already hold the new
    // value when the event is sent.
    analytics->user.setGroup.last_coin.setValue(coins);
    analytics->common.coin.setValue(coins);
    TAData::SendEventMoneyFlow(getPlayerLevel(), 1, action, static_cast<int>(change), coins, reason,
                               subReason);
}

int GameDataService::getCurrentCoins() {
    // A negative number in the store reads as an empty purse, so price checks and sums start from
    // 0 or more.
    return std::max(at(Coins).get(), 0);
}

int GameDataService::getEarnedCoins() {
    return at(EarnedCoins).get();
}

// Best scores by period.

std::string GameDataService::getGameBestScoreTypeKey(int type) {
    // Gives the very key text that period builds for the score, or an empty text for an unknown
    // type.
    return periodKey(type, BestScorePeriod.text);
}

std::string GameDataService::getBreakBestTypeKey(int type) {
    return periodKey(type, BreakBestPeriod.text);
}

float GameDataService::getGameBestScoreByType(int type) {
    return period(BestScorePeriod, type).get();
}

void GameDataService::setGameBestScoreByType(int type, float score) {
    // The range test is written in the positive and then negated, so a NaN, for which both
    // comparisons are false, is refused as well.
    if (!(score >= 0.0f && static_cast<double>(score) <= kMostScore)) {
        engine::Log::error("GameDataService: a best score of %f is out of range", static_cast<double>(score));
        return;
    }
    // Analytics follows only a write that really happened; a score refused by the row's rule
    // leaves the properties alone.
    if (period(BestScorePeriod, type).set(score)) {
        TAData* analytics = TAData::getInstance();
        analytics->user.setGroup.best_point.setValue(score);
        analytics->common.best_point.setValue(score);
    }
}

int GameDataService::getBestScore() {
    // Reads the all-time period row, the one setGameBestScoreByType writes for that type.
    return safenumbers::toInt(getGameBestScoreByType(kBestScoreAllTime));
}

int GameDataService::getDailyBestScore() {
    return safenumbers::toInt(getGameBestScoreByType(kBestScoreToday));
}

void GameDataService::setBestScore(int score) {
    if (score > getBestScore()) {
        at(BestScore).set(score);
    }
}

void GameDataService::setDailyBestScore(int score, bool force) {
    if (force || score > getDailyBestScore()) {
        at(BestScoreToday).set(score);
    }
}

int GameDataService::getBreakBestByType(int type) {
    // The count is kept in a Float row and turned back into an int on reading.
    return safenumbers::toInt(period(BreakBestPeriod, type).get());
}

void GameDataService::setBreakBestByType(int type, int count) {
    // Only a higher count is written, so a lower or equal one leaves the record of the period as
    // it was.
    if (count > getBreakBestByType(type)) {
        period(BreakBestPeriod, type).set(static_cast<float>(count));
    }
}

void GameDataService::addBreakBestByType(int type) {
    // One more than the stored record passes the check in setBreakBestByType: a record of 6
    // becomes 7. Only the period asked for grows, so a caller that tracks several periods calls
    // this for each.
    setBreakBestByType(type, safenumbers::add(getBreakBestByType(type), 1));
}

double GameDataService::getStageBestTimeByType(int type) {
    return period(BestTimePeriod, type).get();
}

void GameDataService::setStageBestTimeByType(int type, double seconds) {
    Slot<Double> best = period(BestTimePeriod, type);
    double stored = best.get();
    // For times, lower is better, and a stored value of 0 or less means no time yet. From 0, a
    // time of 42 is stored, 50 is then ignored and 38 replaces it. A negative time or a NaN fails
    // the first comparison.
    if (seconds >= 0 && (!(stored > 0) || seconds < stored)) {
        best.set(seconds);
    }
}

// Experience and the player level.

// clang-format off
int GameDataService::getExperNum() { return at(ExperNum).get(); }
void GameDataService::setExperNum(int experience) { at(ExperNum).set(experience); }
int GameDataService::getExperUpdateNum() { return at(ExperUpdate).get(); }
void GameDataService::setExperUpdateNum(int experience) { at(ExperUpdate).set(experience); }
int GameDataService::getPlayerLevel() { return at(PlayerLevel).get(); }
// clang-format on

void GameDataService::setPlayerLevel(int level) {
    // The result of the write is not looked at, so QXUnityGame is told the level on each call,
    // even if it is the one already stored.
    at(PlayerLevel).set(level);
    QXUnityGame::onUserLevel(level);
}

// Per-day counters.

int GameDataService::getTodayMergeNumberCount() {
    // A new day means a new key, so the count begins again at the row's default with no reset
    // needed.
    return mergedToday().get();
}

void GameDataService::setTodayMergeNumberCount(int count) {
    mergedToday().set(count);
}

void GameDataService::addTodayMergeNumberCount(int digits) {
    // The amount goes to the day on which the call is made, even when the game began before
    // midnight.
    mergedToday().add(digits);
}

// Counts one start of the game in three places: the starts of this day, all starts, and the days
// with at least one start. Call it once for each start, since a repeated call counts again.
void GameDataService::setTodayLoadGame() {
    nimbo::Sta::Date date = today();
    Slot<Int> startsToday = at(LoadsOnDay, date.year, date.month, date.day);
    // Has to be read before the put below, because the old number decides whether this is the
    // first start of the day.
    int before = startsToday.get();
    startsToday.put(safenumbers::add(before, 1));
    TAData* analytics = TAData::getInstance();
    int starts = safenumbers::add(at(TotalLoadTimes).get(), 1);
    at(TotalLoadTimes).put(starts);
    analytics->user.setGroup.total_login.setValue(starts);
    // On the third start of a day, the day's counter goes from 2 to 3 and the total grows by 1,
    // but the number of days stays the same.
    if (before == 0) {
        int days = safenumbers::add(at(TotalLoadDays).get(), 1);
        at(TotalLoadDays).put(days);
        analytics->common.play_days.setValue(days);
    }
    (void)store()->flush();
}

int GameDataService::getTotalLoadTimes() {
    return at(TotalLoadTimes).get();
}

int GameDataService::getTotalLoadDays() {
    return at(TotalLoadDays).get();
}

// Games and play time.

// clang-format off
int GameDataService::getPlayTimes() { return at(PlayTimes).get(); }
void GameDataService::setPlayTimes(int games) { at(PlayTimes).set(games); }
int GameDataService::getGameStartTimes() { return at(GameStartTimes).get(); }
void GameDataService::setGameStartTimes(int games) { at(GameStartTimes).set(games); }
// Takes a snapshot of the play count. Games since then are the difference to getPlayTimes: a
// snapshot of 120 and a count of 125 mean 5 games.
void GameDataService::setNewDayStartPlayTimes() { at(NewDayStartTimes).set(getPlayTimes()); }
int GameDataService::getNewDayStartPlayTimes() { return at(NewDayStartTimes).get(); }
int GameDataService::getCommonGameTotalCount() { return at(CommonGames).get(); }
void GameDataService::setCommonGameTotalCount(int games) { at(CommonGames).set(games); }
int GameDataService::getActivityGameTotalCount() { return at(ActivityGames).get(); }
void GameDataService::setActivityGameTotalCount(int games) { at(ActivityGames).set(games); }
float GameDataService::getTotalGameTime() { return at(TotalGameTime).get(); }
void GameDataService::setTotalGameTime(float seconds) { at(TotalGameTime).set(seconds); }
void GameDataService::addTotalGameTime(float seconds) { at(TotalGameTime).add(seconds); }
// The play count stands in for this level and for getCurrentLevel below, so setPlayTimes is what
// moves both.
int GameDataService::getMaxUnlockLevel() { return getPlayTimes(); }
int GameDataService::getCurrentLevel() { return getPlayTimes(); }
// clang-format on

void GameDataService::setMaxUnlockLevel(int level) {
    if (getPlayTimes() < level) {
        at(MaxUnlockLevel).set(level);
    }
}

void GameDataService::setCurrentLevel(int level) {
    if (getPlayTimes() != level) {
        at(CurrentLevel).set(level);
    }
}

// Rounds.

// clang-format off
int GameDataService::getStartStageLevelTimes() { return at(RoundStarts).get(); }
void GameDataService::setStartStageLevelTimes(int rounds) { at(RoundStarts).set(rounds); }
// Adding goes through the row's setter, so the write rule, the flush and the tracking apply just
// as for a plain set.
void GameDataService::addStartStageLevelTimes() { at(RoundStarts).add(1); }
int GameDataService::getEndStageLevelTimes() { return at(RoundEnds).get(); }
void GameDataService::setEndStageLevelTimes(int rounds) { at(RoundEnds).set(rounds); }
void GameDataService::addEndStageLevelTimes() { at(RoundEnds).add(1); }
int GameDataService::getInitStageUseAddTimes() { return at(FirstRoundAdds).get(); }
void GameDataService::setInitStageUseAddTimes(int rounds) { at(FirstRoundAdds).set(rounds); }
void GameDataService::addInitStageUseAddTimes() { at(FirstRoundAdds).add(1); }
int GameDataService::getMaxStageLevel() { return at(MaxRound).get(); }
void GameDataService::setMaxStageLevel(int round) { at(MaxRound).set(round); }
// clang-format on

// The deal and targets.

// clang-format off
int GameDataService::getGameNormalMapLibOffset() { return at(NormalMapOffset).get(); }
void GameDataService::setGameNormalMapLibOffset(int offset) { at(NormalMapOffset).set(offset); }
int GameDataService::getGameTargetMapLibOffset() { return at(TargetMapOffset).get(); }
void GameDataService::setGameTargetMapLibOffset(int offset) { at(TargetMapOffset).set(offset); }
int GameDataService::getSpecialGameMapLibOffset() { return at(SpecialMapOffset).get(); }
void GameDataService::setSpecialGameMapLibOffset(int offset) { at(SpecialMapOffset).set(offset); }
int GameDataService::getScoreTargetIndex() { return at(ScoreTargetIndex).get(); }
void GameDataService::setScoreTargetIndex(int index) { at(ScoreTargetIndex).set(index); }
// The cast turns a negative index into a very large number, so one comparison accepts exactly 0
// and 1; -1 becomes 4294967295 and fails.
bool GameDataService::isScoreTargetVilid() { return static_cast<unsigned>(getScoreTargetIndex()) < 2; }
int GameDataService::getStageTargetIndex() { return at(StageTargetIndex).get(); }
void GameDataService::setStageTargetIndex(int index) { at(StageTargetIndex).set(index); }
bool GameDataService::isStageTargetVilid() { return static_cast<unsigned>(getStageTargetIndex()) < 2; }
int GameDataService::GetDiffVersion() { return at(DiffVersion).get(); }
void GameDataService::SetDiffVersion(int version) { at(DiffVersion).set(version); }
// clang-format on

// Hints and props used in play.

// clang-format off
int GameDataService::getGamePropTipsNum() { return at(HintProps).get(); }
void GameDataService::setGamePropTipsNum(int hints) { at(HintProps).set(hints); }
int GameDataService::getGamePropTipsUsedTimes() { return at(HintsUsed).get(); }
void GameDataService::setGamePropTipsUsedTimes(int hints) { at(HintsUsed).set(hints); }
void GameDataService::addGamePropTipsUsedTimes() { at(HintsUsed).add(1); }
int GameDataService::getUsePropNum() { return at(PropsUsed).get(); }
void GameDataService::setUsePropNum(int props) { at(PropsUsed).set(props); }
void GameDataService::addUsePropNum() { at(PropsUsed).add(1); }
int GameDataService::getShowAddNumberTimes() { return at(AddNumberTipShows).get(); }
void GameDataService::setShowAddNumberTimes(int times) { at(AddNumberTipShows).set(times); }
int GameDataService::getBtnTipsShakeTimes() { return at(HintButtonShakes).get(); }
void GameDataService::setBtnTipsShakeTimes(int times) { at(HintButtonShakes).set(times); }
// clang-format on

// Achievement counters and analytics button clicks.

int GameDataService::getComboNum(int index) {
    return at(ComboNum, index).get();
}

void GameDataService::setComboNum(int index, int value) {
    // The slot keeps the formatted key, so reading the old value and writing the new one address
    // the same counter.
    Slot<Int> counter = at(ComboNum, index);
    // The old value has to be taken before the write. Listeners get index, old value and requested
    // value: raising counter 9 from 4 to 5 sends {9, 4, 5}. The array lives on this stack frame,
    // so a listener must read it during the dispatch and not keep the pointer.
    int change[3] = {index, counter.get(), value};
    counter.set(value);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        gamenotifications::kAchieveValueChanged, change);
}

void GameDataService::addComboNum(int index) {
    setComboNum(index, safenumbers::add(getComboNum(index), 1));
    // Follows the value event that setComboNum sends, so one increment gives two signals, with the
    // counter already updated at both.
    post(gamenotifications::kAchievementComplete);
}

void GameDataService::addWatchVideoNum() {
    // Videos count toward achievement 9 only from level 6 on.
    if (getPlayerLevel() >= 6) {
        addComboNum(9);
    }
}

int GameDataService::getAchievementComplete(int index) {
    return at(AchievementComplete, index).get();
}

void GameDataService::setAchievementComplete(int index, int value) {
    at(AchievementComplete, index).set(value);
    // Posted whether or not the value changed, so listeners should read the state again and not
    // count the notifications.
    post(gamenotifications::kAchievementComplete);
}

// clang-format off
int GameDataService::getAchieveGoalNum() { return at(AchieveGoalNum).get(); }
void GameDataService::setAchieveGoalNum(int value) { at(AchieveGoalNum).set(value); }
int GameDataService::getTaButtonClickTimes(int index) { return at(ButtonClicks, index).get(); }
void GameDataService::addTaButtonClickTimes(int index) { at(ButtonClicks, index).add(1); }
// clang-format on

// Daily goals.

// clang-format off
double GameDataService::GetDailyGoalsLastShowTime() { return at(DailyGoalsStart).get(); }
void GameDataService::SetDailyGoalsLastShowTime(double time) { at(DailyGoalsStart).set(time); }
int GameDataService::getDailyGoalsPlayChallengeTimes() { return at(DailyGoalsChallenges).get(); }
void GameDataService::setDailyGoalsPlayChallengeTimes(int plays) { at(DailyGoalsChallenges).set(plays); }
int GameDataService::getDailyGoalsPlayVideoTimes() { return at(DailyGoalsVideos).get(); }
// clang-format on

void GameDataService::setDailyGoalsPlayVideoTimes(int plays) {
    // Besides storing the count, this setter restarts ad pacing, so it should not be called merely
    // to write back an unchanged number.
    at(DailyGoalsVideos).set(plays);
    // A watched video, or the new day's reset, restarts the interstitial cool-downs.
    double time = now();
    // Both cool-downs get the same reading of the clock, so they run from the same moment.
    finishAdTime_ = time;
    useToolsAdTime_ = time;
    // Pacing by games restarts together with pacing by time, measured from the current number of
    // game starts.
    interLevel_ = getGameStartTimes();
}

// clang-format off
int GameDataService::getDailyGoalsScores() { return at(DailyGoalsScore).get(); }
void GameDataService::setDailyGoalsScores(int score) { at(DailyGoalsScore).set(score); }
bool GameDataService::getPass3LevelsClaimed() { return at(Pass3Claimed).get(); }
void GameDataService::setPass3LevelsClaimed(bool claimed) { at(Pass3Claimed).set(claimed); }
bool GameDataService::getPass6LevelsClaimed() { return at(Pass6Claimed).get(); }
void GameDataService::setPass6LevelsClaimed(bool claimed) { at(Pass6Claimed).set(claimed); }
bool GameDataService::getPlayChallengeClaimed() { return at(ChallengeClaimed).get(); }
void GameDataService::setPlayChallengeClaimed(bool claimed) { at(ChallengeClaimed).set(claimed); }
bool GameDataService::getPlayVideoClaimed() { return at(VideoClaimed).get(); }
void GameDataService::setPlayVideoClaimed(bool claimed) { at(VideoClaimed).set(claimed); }
bool GameDataService::getDailyGoalsBoxOpened(int box) { return at(DailyGoalsBoxOpened, box).get(); }
// clang-format on
void GameDataService::setDailyGoalsBoxOpened(int box, bool opened) {
    // The box number is part of the key, so each box has its own flag and opening one leaves the
    // others alone.
    at(DailyGoalsBoxOpened, box).set(opened);
}
// clang-format off
int GameDataService::getDailyGoalsStartLevel() { return at(DailyGoalsStartLevel).get(); }
void GameDataService::setDailyGoalsStartLevel(int level) { at(DailyGoalsStartLevel).set(level); }
int GameDataService::getDailyGoalsStartBoxWords() { return at(DailyGoalsBoxWords).get(); }
void GameDataService::setDailyGoalsStartBoxWords(int words) { at(DailyGoalsBoxWords).set(words); }
// clang-format on

// The 7-day bonus and app entry.

// clang-format off
double GameDataService::getDBLatestLoadTime() { return at(DailyBonusTime).get(); }
void GameDataService::setDBLatestLoadTime(double time) { at(DailyBonusTime).set(time); }
int GameDataService::getDBLoadDayCount() { return at(DailyBonusDay).get(); }
void GameDataService::setDBLoadDayCount(int day) { at(DailyBonusDay).set(day); }
int GameDataService::getDBDailyCliamTimes() { return at(DailyBonusClaims).get(); }
void GameDataService::setDBDailyCliamTimes(int claims) { at(DailyBonusClaims).set(claims); }
double GameDataService::getEnterAppTime() { return at(EnterAppTime).get(); }
void GameDataService::setEnterAppTime(double time) { at(EnterAppTime).set(time); }
double GameDataService::getFirstPlayTime() { return at(FirstPlayTime).get(); }
void GameDataService::setFirstPlayTime(double time) { at(FirstPlayTime).set(time); }
// clang-format on

// Daily gift and prize draw.

// clang-format off
bool GameDataService::getDailyGiftbSend(int gift) { return at(DailyGiftSent, gift).get(); }
void GameDataService::setDailyGiftbSend(int gift, bool sent) { at(DailyGiftSent, gift).set(sent); }
double GameDataService::get3MapFinishTime() { return at(ThreeMapFinishTime).get(); }
void GameDataService::set3MapFinishTime(double time) { at(ThreeMapFinishTime).set(time); }
double GameDataService::getBonusGotTime() { return at(BonusGotTime).get(); }
// This stamp decides whether the stored number still counts as today's. Read getTodayBonusGotNO
// before stamping on a new day; afterwards a number from an earlier day would pass as current.
void GameDataService::setBonusGotTime() { at(BonusGotTime).set(now()); }
// clang-format on

int GameDataService::getTodayBonusGotNO() {
    // A number stored on an earlier day counts as today's first.
    return calendar::bPastDays(getBonusGotTime(), now()) ? 1 : at(TodayBonusGotNo).get();
}

void GameDataService::setTodayBonusGotNO(int number) {
    // The number reads back only while the time of BonusGotTime belongs to the current day;
    // otherwise the getter answers 1 whatever is stored here.
    at(TodayBonusGotNo).set(number);
}

double GameDataService::getBonusOpenTime() {
    return at(BonusOpenTime).get();
}

void GameDataService::setBonusOpenTime() {
    // Renewing this time makes the stored open number current again, so getTodayBonusOpenNO has to
    // be read first on a new day.
    at(BonusOpenTime).set(now());
}

int GameDataService::getTodayBonusOpenNO() {
    // The same day rule as for the number of bonuses got, but measured from the time of the last
    // opening. The two numbers therefore run out independently.
    return calendar::bPastDays(getBonusOpenTime(), now()) ? 1 : at(TodayBonusOpenNo).get();
}

// clang-format off
void GameDataService::setTodayBonusOpenNO(int number) { at(TodayBonusOpenNo).set(number); }
int GameDataService::getBonusShowLevel() { return at(BonusShowLevel).get(); }
void GameDataService::setBonusShowLevel(int level) { at(BonusShowLevel).set(level); }
int GameDataService::getBonusGuideNum() { return at(BonusGuideNum).get(); }
void GameDataService::setBonusGuideNum(int number) { at(BonusGuideNum).set(number); }
// clang-format on

// Star box, count-down box, bags and the end-of-game reward.

int GameDataService::getStarPreNum() {
    return at(StarPreNum).get();
}

void GameDataService::setStarPreNum(int stars) {
    // Only a count that passes the check is written; 0 is a valid count.
    if (engine::Log::check(stars >= 0, "GameDataService", "setStarPreNum")) {
        at(StarPreNum).set(stars);
    }
}

// clang-format off
int GameDataService::getOpenStarBoxTimes() { return at(OpenStarBoxTimes).get(); }
void GameDataService::setOpenStarBoxTimes(int times) { at(OpenStarBoxTimes).set(times); }
int GameDataService::getStarNum() { return at(StarNum).get(); }
void GameDataService::setStarNum(int stars) { at(StarNum).set(stars); }
double GameDataService::getCountBoxTimeStamp() { return at(CountBoxTimeStamp).get(); }
void GameDataService::setCountBoxTimeStamp() { at(CountBoxTimeStamp).set(now()); }
// Clearing writes the row's default through the setter and does not remove the key, so the row's
// write rule still applies.
void GameDataService::clearCountBoxTimeStamp() { at(CountBoxTimeStamp).reset(); }
// The row holds a double while callers work with a float, so the value is limited to the float
// range on the way out.
float GameDataService::getCountBoxRemainTime() { return toFloat(at(CountBoxRemainTime).get()); }
// clang-format on

void GameDataService::setCountBoxRemainTime() {
    // The stored time never grows through this call.
    Slot<Double> remaining = at(CountBoxRemainTime);
    // With 120 seconds stored, a running value of 95 is saved, while 150 leaves 120 in place.
    // Raising the time takes the overload with an argument or resetCountBoxRemainTime.
    remaining.set(std::min(remaining.get(), static_cast<double>(GameDelegate::countBoxRemainTime)));
}

// clang-format off
void GameDataService::setCountBoxRemainTime(float seconds) { at(CountBoxRemainTime).set(seconds); }
// Puts the row's default back as the new ceiling for the next countdown, which the overload
// without an argument could not do by itself.
void GameDataService::resetCountBoxRemainTime() { at(CountBoxRemainTime).reset(); }
int GameDataService::getCountBoxNum() { return at(CountBoxNum).get(); }
void GameDataService::addCountBoxNum() { at(CountBoxNum).add(1); }
int GameDataService::getGameBagNum() { return at(GameBagNum).get(); }
void GameDataService::addGameBagNum() { at(GameBagNum).add(1); }
bool GameDataService::getGiftCountBox() { return at(GiftCountBox).get(); }
void GameDataService::setGiftCountBox(bool value) { at(GiftCountBox).set(value); }
int GameDataService::getEndShowRewardTimes() { return at(EndShowRewardTimes).get(); }
void GameDataService::setEndShowRewardTimes(int times) { at(EndShowRewardTimes).set(times); }
// The name becomes part of the key, so reading and writing have to use exactly the same text.
bool GameDataService::getAnimAccelerate(const std::string& name) { return at(AnimAccelerate, name).get(); }
// clang-format on
void GameDataService::setAnimAccelerate(const std::string& name, bool on) {
    at(AnimAccelerate, name).set(on);
}
// clang-format off
int GameDataService::getCollectBlockNum() { return at(CollectBlockNum).get(); }
void GameDataService::setCollectBlockNum(int count) { at(CollectBlockNum).set(count); }
int GameDataService::getCollectCoolNum() { return at(CollectCoolNum).get(); }
void GameDataService::setCollectCoolNum(int count) { at(CollectCoolNum).set(count); }
// clang-format on

// Daily challenge.

// clang-format off
int GameDataService::getChallengeTimes() { return at(ChallengeTimes).get(); }
void GameDataService::setChallengeTimes(int games) { at(ChallengeTimes).set(games); }
int GameDataService::getChallengeWins() { return at(ChallengeWins).get(); }
void GameDataService::setChallengeWins(int wins) { at(ChallengeWins).set(wins); }
int GameDataService::getChallengeData(int counter) { return at(ChallengeData, counter).get(); }
void GameDataService::setChallengeData(int counter, int value) { at(ChallengeData, counter).set(value); }
double GameDataService::getStartChallengeTime() { return at(StartChallengeTime).get(); }
void GameDataService::setStartChallengeTime(double time) { at(StartChallengeTime).set(time); }
bool GameDataService::getIsTodayChallenge() { return at(IsTodayChallenge).get(); }
void GameDataService::setIsTodayChallenge(bool visited) { at(IsTodayChallenge).set(visited); }
bool GameDataService::getIsGetOneCup() { return at(IsGetOneCup).get(); }
void GameDataService::setIsGetOneCup(bool won) { at(IsGetOneCup).set(won); }
bool GameDataService::getIsFirstChallenge() { return at(IsFirstChallenge).get(); }
void GameDataService::setIsFirstChallenge(bool shown) { at(IsFirstChallenge).set(shown); }
bool GameDataService::getChallengeTipsShow() { return at(ChallengeTipsShow).get(); }
void GameDataService::setChallengeTipsShow(bool shown) { at(ChallengeTipsShow).set(shown); }
// clang-format on
// The daily challenge always counts as open; the stored flag is never read.
// clang-format off
bool GameDataService::getChallengeGameOpen() { return true; }
void GameDataService::setChallengeGameOpen(bool open) { at(ChallengeGameOpen).set(open); }
int GameDataService::getChallengeMonth() { return at(ChallengeMonth).get(); }
void GameDataService::setChallengeMonth(int month) { at(ChallengeMonth).set(month); }
int GameDataService::getChallengeDay() { return at(ChallengeDay).get(); }
void GameDataService::setChallengeDay(int day) { at(ChallengeDay).set(day); }
// clang-format on

int GameDataService::getChallengeLibId(const std::string& name, int defaultValue) {
    // The caller's default replaces the row's, also when the stored value has another type.
    // Passing a number that is no valid id, such as -1, lets a caller notice that nothing is
    // stored.
    return at(ChallengeLibId, name).getOr(defaultValue);
}

void GameDataService::setChallengeLibId(const std::string& name, int id) {
    at(ChallengeLibId, name).set(id);
}

// Activities and collections.

bool GameDataService::getActiveGameOpen() {
    return at(ActiveGameOpen).get();
}

void GameDataService::setActiveGameOpen(bool open) {
    at(ActiveGameOpen).set(open);
}

// clang-format off
int GameDataService::getOpenActiveGameTimes() { return at(OpenActiveGames).get(); }
void GameDataService::setOpenActiveGameTimes(int games) { at(OpenActiveGames).set(games); }
int GameDataService::getFinishActiveGameTimes() { return at(FinishActiveGames).get(); }
void GameDataService::setFinishActiveGameTimes(int activities) { at(FinishActiveGames).set(activities); }
double GameDataService::getServerTimerOffset() { return at(ServerTimeOffset).get(); }
void GameDataService::setServerTimerOffset(double seconds) { at(ServerTimeOffset).set(seconds); }
// One flag is kept for each postcard number; there is no list of finished ones, so a caller that
// needs a total has to ask for each number.
bool GameDataService::getPostcardFinish(int postcard) { return at(PostcardFinish, postcard).get(); }
// clang-format on
void GameDataService::setPostcardFinish(int postcard, bool finished) {
    at(PostcardFinish, postcard).set(finished);
}
bool GameDataService::getFirstShowActionGuide(int kind) {
    return at(FirstShowActionGuide, kind).get();
}

void GameDataService::setFirstShowActionGuide(int kind, bool shown) {
    at(FirstShowActionGuide, kind).set(shown);
}
// clang-format off
int GameDataService::getMatchRankHistoryBest() { return at(MatchRankHistoryBest).get(); }
void GameDataService::setMatchRankHistoryBest(int rank) { at(MatchRankHistoryBest).set(rank); }
int GameDataService::getMatchRankScoreBest() { return at(MatchRankScoreBest).get(); }
void GameDataService::setMatchRankScoreBest(int score) { at(MatchRankScoreBest).set(score); }
int GameDataService::getAwardType() { return at(AwardType).get(); }
void GameDataService::setAwardType(int type) { at(AwardType).set(type); }
bool GameDataService::getIsGetAward() { return at(IsGetAward).get(); }
void GameDataService::setIsGetAward(bool got) { at(IsGetAward).set(got); }
// clang-format on

// Ads: stored pacing, grades and offers.

// clang-format off
int GameDataService::getWatchRewardVideos() { return at(WatchRewardVideos).get(); }
void GameDataService::setWatchRewardVideos(int videos) { at(WatchRewardVideos).set(videos); }
void GameDataService::addWatchRewardVideos() { at(WatchRewardVideos).add(1); }
int GameDataService::getWatchInterVideos() { return at(WatchInterVideos).get(); }
void GameDataService::setWatchInterVideos(int videos) { at(WatchInterVideos).set(videos); }
void GameDataService::addWatchInterVideos() { at(WatchInterVideos).add(1); }
int GameDataService::getcurrentBounsVideoType() { return at(BonusVideoType).get(); }
void GameDataService::setcurrentBounsVideoType(int grade) { at(BonusVideoType).set(grade); }
// Puts the grade back to the row's default, undoing the steps down made by
// setCurrentBounsVideoFailTimes.
void GameDataService::resetBounsVideoType() { at(BonusVideoType).reset(); }
int GameDataService::getShowBounsVideoLevel() { return at(BonusVideoLevel).get(); }
void GameDataService::setShowBounsVideoLevel(int games) { at(BonusVideoLevel).set(games); }
int GameDataService::getShowPrizeVideoLevel() { return at(PrizeVideoLevel).get(); }
void GameDataService::setShowPrizeVideoLevel(int games) { at(PrizeVideoLevel).set(games); }
int GameDataService::getShowPrizeCd() { return at(PrizeCd).get(); }
void GameDataService::setShowPrizeCd(int games) { at(PrizeCd).set(games); }
int GameDataService::getcurrentFlipInterType() { return at(FlipInterType).get(); }
void GameDataService::setcurrentFlipInterType(int grade) { at(FlipInterType).set(grade); }
// Ends the step-downs of setCurrentFlipInterFailTimes by restoring the row's default grade. The
// failure count held in the object is not touched.
void GameDataService::resetFlipInterType() { at(FlipInterType).reset(); }
double GameDataService::getFlipInterPlayTime() { return at(FlipInterPlayTime).get(); }
void GameDataService::setFlipInterPlayTime(double time) { at(FlipInterPlayTime).set(time); }
// The key carries no date, so a new day does not refill the number by itself; a call of the setter
// has to do it. The same holds for the Ocb number below.
int GameDataService::getFlipInterTodayLastTimes() { return at(FlipInterLeftToday).get(); }
void GameDataService::setFlipInterTodayLastTimes(int left) { at(FlipInterLeftToday).set(left); }
double GameDataService::getOcbInterPlayTime() { return at(OcbInterPlayTime).get(); }
void GameDataService::setOcbInterPlayTime(double time) { at(OcbInterPlayTime).set(time); }
int GameDataService::getOcbInterTodayLastTimes() { return at(OcbInterLeftToday).get(); }
void GameDataService::setOcbInterTodayLastTimes(int left) { at(OcbInterLeftToday).set(left); }
double GameDataService::getFreePlayVideoNextTime() { return at(FreeVideoNextTime).get(); }
void GameDataService::setFreePlayVideoNextTime(double time) { at(FreeVideoNextTime).set(time); }
double GameDataService::getGameMoreGetCoinsTime() { return at(MoreGetCoinsTime).get(); }
void GameDataService::setGameMoreGetCoinsTime(double time) { at(MoreGetCoinsTime).set(time); }
double GameDataService::getLastPopularizeTime() { return at(LastPopularize).get(); }
void GameDataService::setLastPopularizeTime(double time) { at(LastPopularize).set(time); }
double GameDataService::getLastLoadGameTime() { return at(LastLoadGame).get(); }
void GameDataService::setLastLoadGameTime(double time) { at(LastLoadGame).set(time); }
double GameDataService::getLastSpecialBuyTipTime() { return at(LastBuySpecial).get(); }
void GameDataService::setLastSpecialBuyTipTime(double time) { at(LastBuySpecial).set(time); }
double GameDataService::getSpecialBuyTipEndTime() { return at(SpecialBuyEnd).get(); }
void GameDataService::setSpecialBuyTipEndTime(double time) { at(SpecialBuyEnd).set(time); }
bool GameDataService::getSpecialBuyTipDone() { return at(SpecialBuyTipDone).get(); }
void GameDataService::setSpecialBuyTipDone(bool done) { at(SpecialBuyTipDone).set(done); }
bool GameDataService::getSpecialIsBuyDone() { return at(SpecialIsBuyDone).get(); }
void GameDataService::setSpecialIsBuyDone(bool done) { at(SpecialIsBuyDone).set(done); }
int GameDataService::getShowFlipInterLevel() { return at(FlipInterLevel).get(); }
void GameDataService::setShowFlipInterLevel(int games) { at(FlipInterLevel).set(games); }
// clang-format on

// Ads: values of the running process only.

void GameDataService::setFinishADLatestLoadTime(double time) {
    // Both times move together, so an ad finished in one place also holds back the other. Neither
    // is stored, so a restart of the process loses them.
    finishAdTime_ = time;
    useToolsAdTime_ = time;
}

void GameDataService::setUseToolsADLatestLoadTime(double time) {
    // Sets the same pair as setFinishADLatestLoadTime: the two setters differ in name only, and a
    // change to one cool-down has to consider both.
    finishAdTime_ = time;
    useToolsAdTime_ = time;
}

void GameDataService::setCurrentBounsVideoFailTimes(int failures) {
    // Every reported failure asks for the next lower grade, down to 1.
    int grade = getcurrentBounsVideoType();
    // The count is kept first, so at grade 1, where no lower grade exists, it stays readable as
    // reported.
    bonusVideoFailures_ = failures;
    // At grade 3, a reported count of 1 stores grade 2 and sets the count back to 0, so that the
    // new grade starts without failures.
    if (failures >= 1 && grade >= 2) {
        bonusVideoFailures_ = 0;
        setcurrentBounsVideoType(grade - 1);
    }
}

void GameDataService::setCurrentFlipInterFailTimes(int failures) {
    int grade = getcurrentFlipInterType();
    // The number of failures tolerated comes from the game configuration, while bonus videos step
    // down at the first one.
    int threshold = VoGameConfig::GetFlipRequestTypeDowngradeLevel();
    flipInterFailures_ = failures;
    // With a threshold of 3 and grade 2, two failures only update the count; the third stores
    // grade 1 and clears it. Grade 1 is the floor, where the count simply goes on.
    if (grade >= 2 && failures >= threshold) {
        flipInterFailures_ = 0;
        setcurrentFlipInterType(grade - 1);
    }
}

// Pending reward tools.

void GameDataService::addRewardTool(BrPropId id) {
    // At most one tool is pending: despite the name, a new one replaces the one waiting.
    rewardTools_.clear();
    rewardTools_.push_back(id);
}

// Tutorial, tips, prompts and the app version.

bool GameDataService::ShouldGuide() {
    // The video test mode suppresses the tutorial without touching the stored flag, so the
    // tutorial returns once the mode is off.
    return !testswitch::IsTestMode(testswitch::kVideoTest) && !at(Guided).get();
}
void GameDataService::SetGuided(bool guided) {
    at(Guided).set(guided);
}

bool GameDataService::ShouldGuideUI() {
    return !testswitch::IsTestMode(testswitch::kVideoTest) && !at(GuidedUI).get();
}
// clang-format off
void GameDataService::SetGuidedUI(bool guided) { at(GuidedUI).set(guided); }
bool GameDataService::shouldGuideBox() { return at(GuidedBox).get(); }
void GameDataService::setGuidedBox(bool guided) { at(GuidedBox).set(guided); }
bool GameDataService::getIsGuideFirstCanSkip() { return at(GuideFirstCanSkip).get(); }
void GameDataService::setIsGuideFirstCanSkip(bool canSkip) { at(GuideFirstCanSkip).set(canSkip); }
// clang-format on

bool GameDataService::getUIToolTipDone(int tool) {
    // In the face shop test mode, tool 8 counts as done whatever is stored; other tools read their
    // own flag.
    return (tool == 8 && testswitch::IsTestMode(testswitch::kFaceShop)) || at(UIToolTipDone, tool).get();
}

// clang-format off
void GameDataService::setUIToolTipDone(int tool, bool done) { at(UIToolTipDone, tool).set(done); }
bool GameDataService::getRateUsTipDone() { return at(RateUsTipDone).get(); }
void GameDataService::setRateUsTipDone(bool done) { at(RateUsTipDone).set(done); }
bool GameDataService::getRateUsTaskPop() { return at(RateUsTaskPop).get(); }
void GameDataService::setRateUsTaskPop(bool popped) { at(RateUsTaskPop).set(popped); }
bool GameDataService::getShowCommonStageTarget() { return at(ShowCommonStageTarget).get(); }
void GameDataService::setShowCommonStageTarget(bool shown) { at(ShowCommonStageTarget).set(shown); }
bool GameDataService::getShowStaticsBtn() { return at(ShowStaticsBtn).get(); }
void GameDataService::setShowStaticsBtn(bool shown) { at(ShowStaticsBtn).set(shown); }
int GameDataService::getDailyLevelOpen() { return at(DailyLevelOpen).get(); }
void GameDataService::setDailyLevelOpen(int open) { at(DailyLevelOpen).set(open); }
std::string GameDataService::GetLastVersion() { return at(LastVersion).get(); }
void GameDataService::SetLastVersion(const std::string& version) { at(LastVersion).set(version); }
std::string GameDataService::getTA_AB_Ver() { return at(TaAbVersion).get(); }
void GameDataService::setTA_AB_Ver(const std::string& version) { at(TaAbVersion).set(version); }
// clang-format on

// Look of the board and the hall.

// clang-format off
int GameDataService::getCurrentGameBg() { return at(CurrentGameBg).get(); }
void GameDataService::setCurrentGameBg(int background) { at(CurrentGameBg).set(background); }
int GameDataService::getCurrentUIBg() { return at(CurrentUIBg).get(); }
void GameDataService::setCurrentUIBg(int background) { at(CurrentUIBg).set(background); }
int GameDataService::getBlockMatID() { return at(BlockMatId).get(); }
// clang-format on

void GameDataService::setBlockMatID(int material) {
    // Choosing a material also takes away its new-item sign, and that call posts the shop
    // notification after the choice is stored.
    at(BlockMatId).set(material);
    setShopMaterialSign(material, false);
}

int GameDataService::getMapSize() {
    // The stored size counts only in the map size test mode. Otherwise the row's default is used,
    // so a size left over from a test has no effect.
    return testswitch::IsTestMode(testswitch::kChangeMapSize) ? at(MapSize).get() : MapSize.def.get();
}

// clang-format off
void GameDataService::setMapSize(int size) { at(MapSize).set(size); }
bool GameDataService::IsVibrate() { return at(Vibrate).get(); }
void GameDataService::SetVibrate(bool on) { at(Vibrate).set(on); }
// Asks the platform bridge on each call and is independent of the player's stored choice, which
// IsVibrate returns.
bool GameDataService::ShouldShowVibrate() { return QXPlugin::isHapticsOn(); }
// clang-format on

// Shop backgrounds, skins and their new-item signs.

bool GameDataService::getShopBgPurchased(int background) {
    // Numbers below 1 count as owned without a stored record. Skins use the same row under 1000
    // plus their number, so the background numbers must stay clear of that range.
    return background < 1 || testswitch::IsTestMode(testswitch::kVideoTest) ||
           at(ShopBgPurchased, background).get();
}

void GameDataService::setShopBgPurchased(int background, bool owned) {
    // Stored before the notification, so listeners that ask getShopBgPurchased get the new answer.
    at(ShopBgPurchased, background).set(owned);
    post(gamenotifications::kShopBgPurchased);
    // Raising the sign posts the same notification a second time, so listeners run twice for each
    // call and have to cope with that.
    setShopBgSign(background, true);
}

bool GameDataService::getShopBgSign(int background) {
    // In the video test mode the signs for backgrounds, materials and animations all read as
    // shown, without any of them being stored.
    return testswitch::IsTestMode(testswitch::kVideoTest) || at(ShopBgSign, background).get();
}

void GameDataService::setShopBgSign(int background, bool shown) {
    at(ShopBgSign, background).set(shown);
    // The sign setters of the shop share this one notification, which does not say what changed;
    // listeners have to read the signs again.
    post(gamenotifications::kShopBgPurchased);
}

bool GameDataService::getShopMaterialSign(int material) {
    return testswitch::IsTestMode(testswitch::kVideoTest) || at(ShopMaterialSign, material).get();
}

void GameDataService::setShopMaterialSign(int material, bool shown) {
    at(ShopMaterialSign, material).set(shown);
    post(gamenotifications::kShopBgPurchased);
}

bool GameDataService::getShopAnimationSign() {
    return testswitch::IsTestMode(testswitch::kVideoTest) || at(ShopAnimationSign).get();
}

void GameDataService::setShopAnimationSign(bool shown) {
    at(ShopAnimationSign).set(shown);
    post(gamenotifications::kShopBgPurchased);
}

bool GameDataService::getMaterialBlocksIdUnlock(int material, int block) {
    // Any of these three test modes opens all blocks of all materials. The count in
    // getMaterUnlockBlocksNum goes through this method and follows along.
    if (testswitch::IsTestMode(testswitch::kVideoTest) || testswitch::IsTestMode(testswitch::kPublicity) ||
        testswitch::IsTestMode(testswitch::kFaceShop)) {
        return true;
    }
    // Material 0 needs no record, so its blocks count as unlocked from the first start.
    return material == 0 || at(MaterialBlockUnlock, material, block).get();
}

void GameDataService::setMaterialBlocksIdUnlock(int material, int block, bool unlocked) {
    // Written before the count below is taken, because the count has to include this block: the
    // first unlock then gives 1 and raises the sign, the second gives 2 and does not.
    at(MaterialBlockUnlock, material, block).set(unlocked);
    // The first unlocked block of a material makes it new.
    if (getMaterUnlockBlocksNum(material) == 1) {
        setShopMaterialSign(material, true);
    }
}

int GameDataService::getMaterUnlockBlocksNum(int material) {
    constexpr int kBlocksPerMaterial = 15;
    // Agrees with getMaterialBlocksIdUnlock, which treats material 0 as open. Since the count is
    // 15 here, unlocking a block of material 0 does not raise a sign.
    if (material == 0) {
        return kBlocksPerMaterial;
    }
    int unlocked = 0;
    // Blocks are numbered 0 to 14; a record stored under a higher number would not be counted.
    for (int block = 0; block < kBlocksPerMaterial; ++block) {
        unlocked += getMaterialBlocksIdUnlock(material, block) ? 1 : 0;
    }
    return unlocked;
}

std::string GameDataService::getMaterialBlocksDisplay(int material) {
    return at(MaterialDisplay, material).get();
}

void GameDataService::setMaterialBlocksDisplay(int material, const std::string& order) {
    at(MaterialDisplay, material).set(order);
}

bool GameDataService::getAnimationIdUnlock(int animation) {
    // Animation 0 is open without a stored record, the same convention as for material 0.
    return animation == 0 || at(AnimationUnlock, animation).get();
}

void GameDataService::setAnimationIdUnlock(int animation, bool unlocked) {
    at(AnimationUnlock, animation).set(unlocked);
    // The sign has no number in its key, so one flag serves all animations and says only that
    // something in that group changed.
    setShopAnimationSign(true);
}

bool GameDataService::getAnimationBSelect(int animation) {
    // Until a choice is stored, animation 0 reads as selected and the others do not.
    return at(AnimationSelected, animation).getOr(animation == 0);
}

void GameDataService::setAnimationBSelect(int animation, bool selected) {
    // Only this animation's flag changes. Whoever selects another one has to clear the previous
    // flag as well, or both read as selected.
    at(AnimationSelected, animation).set(selected);
}

std::string GameDataService::getBlockSkinPath(int /*material*/, int /*block*/) {
    return std::string();
}

std::string GameDataService::getUnlockBlockSkinPath(int material, int block, bool unlocked) {
    if (!unlocked) {
        getMaterialBlocksIdUnlock(material, block);
    }
    return std::string();
}

// Tells whether some background from 1 to 16 is not owned yet and can be paid with the current
// coins. With 600 coins and only background 3 missing, its price of 500 gives true; with 1 to 3
// owned and the rest missing, the answer is false.
bool GameDataService::checkShopCanOpen() {
    static constexpr int kFirstPrices[] = {100, 200, 500, 1000};
    int coins = getCurrentCoins();
    for (int background = 1; background <= 16; ++background) {
        // Backgrounds count from 1 and the table from 0, hence the -1. The four listed prices
        // cover backgrounds 1 to 4, and those from 5 on cost 1500 each. A longer table needs the
        // bound changed too.
        int price = background <= 4 ? kFirstPrices[background - 1] : 1500;
        if (!getShopBgPurchased(background) && coins >= price) {
            return true;
        }
    }
    return false;
}

bool GameDataService::checkSkinCanOpen() {
    static constexpr int kFirstPrices[] = {20, 50, 100, 200, 500, 1000};
    int coins = getCurrentCoins();
    for (int skin = 1; skin <= 16; ++skin) {
        // Skin 6 takes the last listed price, 1000, and skin 7 is the first to cost 1200.
        int price = skin <= 6 ? kFirstPrices[skin - 1] : 1200;
        // Skins are recorded as purchases 1001 to 1016, in the same row as the backgrounds. In the
        // video test mode they all read as owned, so the answer is false.
        if (!getShopBgPurchased(1000 + skin) && coins >= price) {
            return true;
        }
    }
    return false;
}

// clang-format off
int GameDataService::getUseShopBgNum() { return at(UseShopBgNum).get(); }
void GameDataService::setUseShopBgNum(int count) { at(UseShopBgNum).set(count); }
int GameDataService::getBuyMaterialNum() { return at(BuyMaterialNum).get(); }
void GameDataService::setBuyMaterialNum(int count) { at(BuyMaterialNum).set(count); }
// The material is ignored: one flag is shared, so the first choice of any material settles it for
// the others.
bool GameDataService::getFirstChooseMaterial(int /*material*/) { return at(FirstChooseMaterial).get(); }
// clang-format on
void GameDataService::setFirstChooseMaterial(int /*material*/, bool chosen) {
    at(FirstChooseMaterial).set(chosen);
}

// Values no screen uses.

// clang-format off
int GameDataService::getEditBoxNum1() { return at(EditBoxNum1).get(); }
void GameDataService::setEditBoxNum1(int value) { at(EditBoxNum1).set(value); }
int GameDataService::getEditBoxNum2() { return at(EditBoxNum2).get(); }
void GameDataService::setEditBoxNum2(int value) { at(EditBoxNum2).set(value); }
int GameDataService::getCurrentStage() { return at(CurrentStage).get(); }
void GameDataService::setCurrentStage(int stage) { at(CurrentStage).set(stage); }
int GameDataService::getCurrentGirdSkin() { return at(CurrentGirdSkin).get(); }
void GameDataService::setCurrentGirdSkin(int skin) { at(CurrentGirdSkin).set(skin); }
int GameDataService::getDiffSteps() { return at(DiffSteps).get(); }
void GameDataService::setDiffSteps(int steps) { at(DiffSteps).set(steps); }
int GameDataService::getLastStageLevel() { return at(LastStageLevel).get(); }
void GameDataService::setLastStageLevel(int level) { at(LastStageLevel).set(level); }
int GameDataService::getRevertFingerTimes() { return at(RevertFingerTimes).get(); }
void GameDataService::setRevertFingerTimes(int times) { at(RevertFingerTimes).set(times); }
int GameDataService::getCurrentMiniGameGetCoins() { return at(MiniGameCoins).get(); }
void GameDataService::setCurrentMiniGameGetCoins(int coins) { at(MiniGameCoins).set(coins); }
// clang-format on

void GameDataService::levelUpInMiniGameUpLoadData() {
    // Pays the mini-game coins into the balance with a notification. If the amount is 0,
    // setCurrentCoins sees an unchanged balance and does nothing. The amount stays stored, so a
    // second call adds it again.
    setCurrentCoins(safenumbers::add(getCurrentCoins(), getCurrentMiniGameGetCoins()), true, 99, 99);
}

// clang-format off
int GameDataService::getBoxWordsNum() { return at(BoxWordsNum).get(); }
// A running total of all collected words: GameDataMgr::GetBoxProgress derives the current box from
// it by taking full boxes off. Opening a box therefore must not lower it.
void GameDataService::setBoxWordsNum(int words) { at(BoxWordsNum).set(words); }
bool GameDataService::isBoxOpened(int box) { return at(BoxOpened, box).get(); }
// Box numbers follow GetBoxProgress and start at 1. That method asks this flag for the box before
// the current one.
void GameDataService::setBoxOpened(int box, bool opened) { at(BoxOpened, box).set(opened); }
int GameDataService::getDailyLevel() { return at(DailyLevel).get(); }
void GameDataService::setDailyLevel(int level) { at(DailyLevel).set(level); }
void GameDataService::setPlayedDaily() { at(PlayDailyTime).set(now()); }
// clang-format on

bool GameDataService::canPlayDaily() {
    // The stamp comes from setPlayedDaily, so the next game opens up only if that was called for
    // the last one.
    double last = at(PlayDailyTime).get();
    double time = now();
    // What counts is a change of day, not the passing of 24 hours. In the five-second test mode a
    // game played at second 100 blocks until 105, and at 106 the next one is allowed.
    return calendar::bPastDays(last, time) ||
           (testswitch::IsTestMode(testswitch::kPlayDaily5Sec) && time - last > 5);
}

// clang-format off
double GameDataService::getShareLatestLoadTime() { return at(ShareLoadTime).get(); }
void GameDataService::setShareLatestLoadTime(double time) { at(ShareLoadTime).set(time); }
// All three numbers go into the key in this order, so setter and getter have to pass them alike;
// 1, 2, 3 and 3, 2, 1 are different entries.
bool GameDataService::isGotGem(int a, int b, int c) { return at(GotGem, a, b, c).get(); }
void GameDataService::setGotGem(int a, int b, int c, bool got) { at(GotGem, a, b, c).set(got); }
bool GameDataService::isFilledChar(int a, int b, int c) { return at(FilledChar, a, b, c).get(); }
void GameDataService::setFilledChar(int a, int b, int c, bool filled) { at(FilledChar, a, b, c).set(filled); }
int GameDataService::getVanishNum(int index) { return at(VanishNum, index).get(); }
void GameDataService::setVanishNum(int index, int count) { at(VanishNum, index).set(count); }
bool GameDataService::isGuidedProp(int prop) { return at(GuidedProp, prop).get(); }
// Works in one direction only, like setPropUnlock below: there is no call here that takes the flag
// back.
void GameDataService::setGuidedProp(int prop) { at(GuidedProp, prop).set(true); }
bool GameDataService::isPropUnlock(int prop) { return at(PropUnlock, prop).get(); }
void GameDataService::setPropUnlock(int prop) { at(PropUnlock, prop).set(true); }
// clang-format on

// Progress of a day and its boxes.

int GameDataService::getTodayProgressNum() {
    // The date is taken once and its parts used together, so a call around midnight cannot mix the
    // day of one date with the month of another.
    nimbo::Sta::Date date = today();
    return progressOn(date.year, date.month, date.day).get();
}

void GameDataService::setTodayProgressNum(int progress) {
    nimbo::Sta::Date date = today();
    progressOn(date.year, date.month, date.day).set(progress);
}

void GameDataService::addTodayProgressNum() {
    nimbo::Sta::Date date = today();
    // Counts toward the day of the call; progress of earlier days stays readable under its own
    // date.
    progressOn(date.year, date.month, date.day).add(1);
}

void GameDataService::setOpenedProgressBox(int box) {
    nimbo::Sta::Date date = today();
    // Boxes count from 0 here, because getProgressBoxNum begins its search at 0. If box 0 is not
    // marked, the day's count stays at 0 whatever else is open.
    progressBoxOn(date.year, date.month, date.day, box).set(true);
}

bool GameDataService::isOpenedProgressBox(int box) {
    nimbo::Sta::Date date = today();
    return progressBoxOn(date.year, date.month, date.day, box).get();
}

int GameDataService::getProgressBoxNum(int year, int month, int day) {
    // Boxes open in order: the count stops at the first one not opened.
    int opened = 0;
    // With boxes 0, 1 and 3 opened the result is 2, as the gap at 2 ends the search. The limit
    // only keeps the counter from overflowing.
    while (opened < std::numeric_limits<int>::max() && progressBoxOn(year, month, day, opened).get()) {
        ++opened;
    }
    return opened;
}

int GameDataService::getTodayProgressBoxNum() {
    nimbo::Sta::Date date = today();
    return getProgressBoxNum(date.year, date.month, date.day);
}

int GameDataService::getProgressCupNum(int year, int month, int day) {
    // Three opened boxes make a cup, and a day gives four at the most: 7 boxes give 2 cups, since
    // the division drops the rest, and 15 boxes give 4 instead of 5.
    return std::min(getProgressBoxNum(year, month, day) / 3, 4);
}
