// Every stored value of the player data, checked through its accessors against the key tables of the
// player data: its key, type and default, how its setter writes (flush, on change, only upward, no
// flush, counters), and that a flushed value survives a restart.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/GameDataKeys.h"
#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

using engine::StoreType;
using engine::StoreValue;

namespace apptest {

using testsupport::GameFixture;
namespace {

// How a setter treats a repeated call. Plain, NoFlush and Counter write each time, OnChange skips
// an equal value, and Upward skips an equal or lower one. NoFlush is also the one rule whose
// setter must not ask for a flush. Custom leaves the repeated call unchecked, because the value
// depends on more than the argument.
enum class Rule { Plain, OnChange, Upward, NoFlush, Counter, Custom };

// The overload chosen fixes the stored type, so literals in the table must be written exactly:
// V(0) is an Int, V(0.0f) a Float, V(0.0) a Double. A getter that returned another arithmetic
// type, such as a 64-bit integer, would make the call ambiguous and fail to compile.
StoreValue V(int32_t v) {
    return StoreValue{v};
}
StoreValue V(bool v) {
    return StoreValue{v};
}
StoreValue V(float v) {
    return StoreValue{v};
}
StoreValue V(double v) {
    return StoreValue{v};
}
// Needed beside the std::string overload: without it a string literal would pick V(bool), since a
// pointer converts to bool by a built-in conversion, which wins over building a std::string.
StoreValue V(const char* v) {
    return StoreValue{std::string(v)};
}
StoreValue V(std::string v) {
    return StoreValue{std::move(v)};
}

// This reader and the four below throw std::bad_variant_access when the value holds another type,
// so the letter used in a row's setter must match the type of its sample.
int32_t I(const StoreValue& v) {
    return std::get<int32_t>(v.data);
}
bool B(const StoreValue& v) {
    return std::get<bool>(v.data);
}
float F(const StoreValue& v) {
    return std::get<float>(v.data);
}
double D(const StoreValue& v) {
    return std::get<double>(v.data);
}
std::string S(const StoreValue& v) {
    return std::get<std::string>(v.data);
}

// Widens the three number types to double, which holds each int32_t and float exactly, so
// comparing the results adds no rounding. Bools and strings give an empty result, which tells the
// caller that there is no number to compare or add to.
std::optional<double> numeric(const StoreValue& v) {
    switch (v.type()) {
        case StoreType::Int:
            return I(v);
        case StoreType::Float:
            return F(v);
        case StoreType::Double:
            return D(v);
        default:
            return std::nullopt;
    }
}

// Getters may hand a value back in another numeric type than its key's (a float of a double key).
bool same(const StoreValue& a, const StoreValue& b) {
    std::optional<double> x = numeric(a);
    std::optional<double> y = numeric(b);
    // Two numbers compare by value, so 600.0f from a getter equals a Double default of 600.0. The
    // comparison is exact: a sample that passes through float must be representable there, as
    // 250.5 is, whereas 0.1f widened to double differs from 0.1. If either side is not a number,
    // the type counts as well.
    return x && y ? *x == *y : a == b;
}

// Makes a neighbour of a value for the rewrite checks: 1003 shifted by -1 is 1002. For a bool or a
// string the amount is ignored and the result merely differs, so "higher" and "lower" have a
// meaning only for numbers; the Upward rows are all Int or Float.
StoreValue shifted(const StoreValue& v, int by) {
    switch (v.type()) {
        case StoreType::Int:
            return V(I(v) + by);
        case StoreType::Bool:
            return V(!B(v));
        case StoreType::Float:
            // Callers shift by whole steps, so 3.0f becomes 2.0f or 4.0f. That matters for the
            // break-best row, whose setter takes an int and would lose a fraction.
            return V(F(v) + static_cast<float>(by));
        case StoreType::Double:
            return V(D(v) + by);
        case StoreType::String:
            return V(S(v) + "b");
    }
    // Reached only by a type that the switch does not list; such a value comes back unshifted.
    return v;
}

// Looked up on each call instead of being kept in the rows, because the rows are built before any
// test's fixture has been set up.
GameDataService* gds() {
    return GameDataService::getGameInstance();
}

// One stored value together with everything needed to exercise it: the expected store entry, and
// callables that reach it through the service. The fields are filled by position in fixed() and
// family(), so their order here must match both.
struct Row {
    // Compared with the text in the code's key table by the last test of this file, so it keeps
    // its placeholders, while the store is searched for the expanded key.
    const char* format;  // the row of the key table
    std::string key;     // the key it writes for the arguments used here
    StoreType type;
    // What the getter must return while nothing is stored; the store itself need not hold it.
    StoreValue def;
    StoreValue sample;  // differs from the default; what the setter stores
    Rule rule;
    // Empty for a key that is checked without a getter, such as BEST_SCORE. The default and the
    // read-back are then skipped, and only the raw store entry is compared.
    std::function<StoreValue()> get;
    // May ignore its argument when the service works the value out itself. The sample must then be
    // what one call on a fresh store leaves behind: 1 for addGameBagNum(), the fixture's time for
    // setBonusGotTime().
    std::function<void(const StoreValue&)> set;
    // Run whenever it is set, whatever the rule: the break-best row is Upward and has one too. It
    // suits only numeric keys, since the check does arithmetic on the stored value.
    std::function<void()> add = nullptr;
    // What one call of add contributes. It is a double so that it can hold both the 2 merged
    // numbers and the 12.5 of game time.
    double amount = 1;
};

constexpr StoreType Int = StoreType::Int;
constexpr StoreType Bool = StoreType::Bool;
constexpr StoreType Float = StoreType::Float;
constexpr StoreType Double = StoreType::Double;
constexpr StoreType String = StoreType::String;
// The sample for setters that stamp the current time themselves, which works because the fixture's
// clock reads this same value when they run.
constexpr double kNow = GameFixture::kValentine;

// The text is pasted behind the service pointer, so a whole expression fits: ShouldGuide() ==
// false becomes a bool that is true once the guide is done. V then takes the type from the
// getter's return type, not from the row, which is why results are compared with same().
#define GET(expr) [] { return V(gds()->expr); }
// The pasted text can use v, as in I(v). It follows a comma operator, so it has to be a single
// expression; the cast to void keeps setters that ignore v from raising an unused-parameter
// warning.
#define SET(stmt) [](const StoreValue& v) { (void)v, gds()->stmt; }
// Takes no value: the amount is written into the call itself and must agree with the row's amount
// field, as addTodayMergeNumberCount(2) does with 2.
#define ADD(stmt) [] { gds()->stmt; }

// For keys whose text is complete as it stands, so the same text serves as table entry and store
// key. Passing nullptr as the getter gives an empty function, which the test checks for.
Row fixed(const char* key, StoreType type, StoreValue def, StoreValue sample, Rule rule,
          std::function<StoreValue()> get, std::function<void(const StoreValue&)> set,
          std::function<void()> add = nullptr, double amount = 1) {
    return Row{key,
               key,
               type,
               std::move(def),
               std::move(sample),
               rule,
               std::move(get),
               std::move(set),
               std::move(add),
               amount};
}

// For keys built at run time, where the table text and the stored key differ: BOX_OPENED_%d is
// checked as BOX_OPENED_2. Several rows may share a format, as the two Animation rows do because
// index 0 defaults to true and index 1 to false. The key has to match the arguments used in the
// getter and setter.
Row family(const char* format, std::string key, StoreType type, StoreValue def, StoreValue sample, Rule rule,
           std::function<StoreValue()> get, std::function<void(const StoreValue&)> set,
           std::function<void()> add = nullptr, double amount = 1) {
    return Row{format, std::move(key), type,           std::move(def), std::move(sample),
               rule,   std::move(get), std::move(set), std::move(add), amount};
}

// Dated keys are those of the fixture's clock: 14 February 2024, day 44 of the year.
std::vector<Row> rows() {
    using R = Rule;
    // Each entry becomes a test of its own, so the order is free but no key may appear twice. The
    // day of the year counts from 0: 31 days of January plus 13 make 44, while other dated keys
    // spell out month and day as 2_14. A default can come from the call itself, like the 7 handed
    // to getChallengeLibId. Rows that share a setter, such as the three for setTodayLoadGame(),
    // each watch a different key that it writes.
    return {
        // Coins, best scores, experience, level and the per-day counters.
        fixed("My_Coins", Int, V(0), V(250), R::OnChange, GET(getCurrentCoins()),
              SET(setCurrentCoins(I(v), false, 0, 0))),
        fixed("Earned_Coins", Int, V(0), V(250), R::Custom, GET(getEarnedCoins()),
              SET(setCurrentCoins(I(v), false, 0, 0))),
        fixed("Spend_Coins", Int, V(0), V(30), R::Custom, nullptr,
              [](const StoreValue& v) {
                  // Puts the starting balance straight into the store, so that the service does
                  // not count it as coins earned.
                  engine::KeyValueStore::getInstance()->setInt("My_Coins", 100);
                  // For the sample 30 the balance goes from 100 to 70, and the drop of 30 is what
                  // must land in Spend_Coins.
                  gds()->setCurrentCoins(100 - I(v), false, 0, 0);
              }),
        family("GAME_BEST_SCORE_BY_TYPE", "0_2024_44_GAME_BEST_SCORE_BY_TYPE", Float, V(0.0f), V(321.5f),
               R::Upward, GET(getGameBestScoreByType(0)), SET(setGameBestScoreByType(0, F(v)))),
        family("GAME_BREAK_BEST_BY_TYPE", "0_2024_44_GAME_BREAK_BEST_BY_TYPE", Float, V(0.0f), V(3.0f),
               R::Upward, GET(getBreakBestByType(0)), SET(setBreakBestByType(0, static_cast<int>(F(v)))),
               ADD(addBreakBestByType(0))),
        family("GAME_BREAK_BEST_BY_TYPE_time", "0_2024_44_GAME_BREAK_BEST_BY_TYPE_time", Double, V(0.0),
               V(42.5), R::Custom, GET(getStageBestTimeByType(0)), SET(setStageBestTimeByType(0, D(v)))),
        fixed("BEST_SCORE", Int, V(0), V(77), R::Plain, nullptr, SET(setBestScore(I(v)))),
        fixed("BEST_SCORE_TODAY", Int, V(0), V(77), R::Plain, nullptr, SET(setDailyBestScore(I(v), false))),
        fixed("EXPER_NUM", Int, V(0), V(40), R::Plain, GET(getExperNum()), SET(setExperNum(I(v)))),
        fixed("ExperUpdate", Int, V(0), V(15), R::Plain, GET(getExperUpdateNum()),
              SET(setExperUpdateNum(I(v)))),
        fixed("PLAYER_LEVEL", Int, V(1), V(7), R::Plain, GET(getPlayerLevel()), SET(setPlayerLevel(I(v)))),
        family("GAME_TODAY_MERGE_NUMBER_COUNT_%d_%d", "GAME_TODAY_MERGE_NUMBER_COUNT_2024_44", Int, V(0),
               V(36), R::Counter, GET(getTodayMergeNumberCount()), SET(setTodayMergeNumberCount(I(v))),
               ADD(addTodayMergeNumberCount(2)), 2),
        family("TODAY_LOAD_TIMES_%d_%d_%d", "TODAY_LOAD_TIMES_2024_2_14", Int, V(0), V(1), R::Custom, nullptr,
               SET(setTodayLoadGame())),
        fixed("TOTAL_LOAD_TIMES", Int, V(0), V(1), R::Custom, GET(getTotalLoadTimes()),
              SET(setTodayLoadGame())),
        fixed("TOTAL_LOAD_DAYS", Int, V(0), V(1), R::Custom, GET(getTotalLoadDays()),
              SET(setTodayLoadGame())),
        // Games, rounds, the deal, hints and counters.
        fixed("PLAY_TIMES", Int, V(0), V(12), R::Plain, GET(getPlayTimes()), SET(setPlayTimes(I(v)))),
        fixed("GAMESTART_TIMES", Int, V(0), V(13), R::Plain, GET(getGameStartTimes()),
              SET(setGameStartTimes(I(v)))),
        fixed("NewDayStartTimes", Int, V(0), V(12), R::NoFlush, GET(getNewDayStartPlayTimes()),
              [](const StoreValue& v) {
                  // The setter below takes no argument and records the current number of games
                  // played, so the sample has to be planted there first.
                  engine::KeyValueStore::getInstance()->setInt("PLAY_TIMES", I(v));
                  // Has to come after the line above: called first, it would record the old count,
                  // 0 on a fresh store, instead of 12.
                  gds()->setNewDayStartPlayTimes();
              }),
        fixed("GAME_COMMON_TOTAL_COUNT", Int, V(0), V(9), R::Plain, GET(getCommonGameTotalCount()),
              SET(setCommonGameTotalCount(I(v)))),
        fixed("GAME_ACTIVITY_TOTAL_COUNT", Int, V(0), V(4), R::Plain, GET(getActivityGameTotalCount()),
              SET(setActivityGameTotalCount(I(v)))),
        fixed("TOTAL_GAME_TIME", Float, V(0.0f), V(100.5f), R::Counter, GET(getTotalGameTime()),
              SET(setTotalGameTime(F(v))), ADD(addTotalGameTime(12.5f)), 12.5),
        fixed("GAME_START_STAGE_LEVEL_TIMES", Int, V(0), V(4), R::Counter, GET(getStartStageLevelTimes()),
              SET(setStartStageLevelTimes(I(v))), ADD(addStartStageLevelTimes())),
        fixed("GAME_END_STAGE_LEVEL_TIMES", Int, V(0), V(3), R::Counter, GET(getEndStageLevelTimes()),
              SET(setEndStageLevelTimes(I(v))), ADD(addEndStageLevelTimes())),
        fixed("GAME_INIT_STAGE_USE_ADD_TIMES", Int, V(0), V(2), R::Counter, GET(getInitStageUseAddTimes()),
              SET(setInitStageUseAddTimes(I(v))), ADD(addInitStageUseAddTimes())),
        fixed("GAME_MAX_STAGE_LEVEL", Int, V(0), V(5), R::Upward, GET(getMaxStageLevel()),
              SET(setMaxStageLevel(I(v)))),
        fixed("GAME_NORMAL_MAP_LIB_OFFSET", Int, V(0), V(6), R::OnChange, GET(getGameNormalMapLibOffset()),
              SET(setGameNormalMapLibOffset(I(v)))),
        fixed("GAME_TARGET_MAP_LIB_OFFSET", Int, V(0), V(6), R::OnChange, GET(getGameTargetMapLibOffset()),
              SET(setGameTargetMapLibOffset(I(v)))),
        fixed("GAME_SPECIAL_GAME_LIB_OFFSET", Int, V(0), V(6), R::Plain, GET(getSpecialGameMapLibOffset()),
              SET(setSpecialGameMapLibOffset(I(v)))),
        fixed("TARGET_INDEX", Int, V(0), V(1), R::Plain, GET(getScoreTargetIndex()),
              SET(setScoreTargetIndex(I(v)))),
        fixed("GAME_STAGE_TARGET_INDEX", Int, V(0), V(1), R::Plain, GET(getStageTargetIndex()),
              SET(setStageTargetIndex(I(v)))),
        fixed("DIFF_VERSION", Int, V(0), V(2), R::Plain, GET(GetDiffVersion()), SET(SetDiffVersion(I(v)))),
        fixed("GAME_PROP_TIPS_NUM", Int, V(5), V(8), R::Plain, GET(getGamePropTipsNum()),
              SET(setGamePropTipsNum(I(v)))),
        fixed("GAME_PROP_TIPS_USED_TIMES", Int, V(0), V(3), R::Counter, GET(getGamePropTipsUsedTimes()),
              SET(setGamePropTipsUsedTimes(I(v))), ADD(addGamePropTipsUsedTimes())),
        fixed("USE_PROP_NUM", Int, V(0), V(3), R::Counter, GET(getUsePropNum()), SET(setUsePropNum(I(v))),
              ADD(addUsePropNum())),
        fixed("GAME_ADD_NUMBER_TIPS_SHOW_TIMES", Int, V(0), V(2), R::Plain, GET(getShowAddNumberTimes()),
              SET(setShowAddNumberTimes(I(v)))),
        fixed("GAME_BTN_TIPS_SHAKE_TIMES", Int, V(0), V(2), R::Plain, GET(getBtnTipsShakeTimes()),
              SET(setBtnTipsShakeTimes(I(v)))),
        family("COMBO_NUM_%d", "COMBO_NUM_3", Int, V(0), V(5), R::Counter, GET(getComboNum(3)),
               SET(setComboNum(3, I(v))), ADD(addComboNum(3))),
        family("ACHIEVEMENTCOMPLETE_NUM_%d", "ACHIEVEMENTCOMPLETE_NUM_2", Int, V(0), V(1), R::Plain,
               GET(getAchievementComplete(2)), SET(setAchievementComplete(2, I(v)))),
        fixed("ACHIEVE_GOAL_NUM", Int, V(0), V(3), R::Plain, GET(getAchieveGoalNum()),
              SET(setAchieveGoalNum(I(v)))),
        family("GAME_TA_BTN_CLICK_TIMES_%d", "GAME_TA_BTN_CLICK_TIMES_4", Int, V(0), V(1), R::Counter,
               GET(getTaButtonClickTimes(4)), SET(addTaButtonClickTimes(4)), ADD(addTaButtonClickTimes(4))),
        // Daily goals, bonuses and boxes.
        fixed("DAILYGOAL_START_TIME", Double, V(0.0), V(kNow), R::Plain, GET(GetDailyGoalsLastShowTime()),
              SET(SetDailyGoalsLastShowTime(D(v)))),
        fixed("DAILYGOAL_CHALLENGE_TIMES", Int, V(0), V(2), R::Plain, GET(getDailyGoalsPlayChallengeTimes()),
              SET(setDailyGoalsPlayChallengeTimes(I(v)))),
        fixed("DAILYGOAL_VIDEO_TIMES", Int, V(0), V(2), R::Plain, GET(getDailyGoalsPlayVideoTimes()),
              SET(setDailyGoalsPlayVideoTimes(I(v)))),
        fixed("DAILYGOAL_TOTAL_SOCRE", Int, V(0), V(40), R::Plain, GET(getDailyGoalsScores()),
              SET(setDailyGoalsScores(I(v)))),
        fixed("DAILYGOAL_THREE_PASS", Bool, V(false), V(true), R::Plain, GET(getPass3LevelsClaimed()),
              SET(setPass3LevelsClaimed(B(v)))),
        fixed("DAILYGOAL_SIX_PASS", Bool, V(false), V(true), R::Plain, GET(getPass6LevelsClaimed()),
              SET(setPass6LevelsClaimed(B(v)))),
        fixed("DAILYGOAL_CHALLENGE_COLLECT", Bool, V(false), V(true), R::Plain,
              GET(getPlayChallengeClaimed()), SET(setPlayChallengeClaimed(B(v)))),
        fixed("DAILYGOAL_VIDEO_COLLECT", Bool, V(false), V(true), R::Plain, GET(getPlayVideoClaimed()),
              SET(setPlayVideoClaimed(B(v)))),
        family("DAILYGOAL_BOX%d_OPENDED", "DAILYGOAL_BOX2_OPENDED", Bool, V(false), V(true), R::Plain,
               GET(getDailyGoalsBoxOpened(2)), SET(setDailyGoalsBoxOpened(2, B(v)))),
        fixed("DAILYBONUS_LAST_LOADTIME", Double, V(0.0), V(1707900000.0), R::Plain,
              GET(getDBLatestLoadTime()), SET(setDBLatestLoadTime(D(v)))),
        fixed("DAILYBONUS_DAY_COUNT", Int, V(0), V(3), R::Plain, GET(getDBLoadDayCount()),
              SET(setDBLoadDayCount(I(v)))),
        fixed("DAILYBONUS_CliamTimes", Int, V(0), V(2), R::Plain, GET(getDBDailyCliamTimes()),
              SET(setDBDailyCliamTimes(I(v)))),
        fixed("ENTER_APP_TIME", Double, V(0.0), V(kNow), R::Plain, GET(getEnterAppTime()),
              SET(setEnterAppTime(D(v)))),
        fixed("FIRST_PLAY_TIME", Double, V(0.0), V(kNow), R::Plain, GET(getFirstPlayTime()),
              SET(setFirstPlayTime(D(v)))),
        family("GIFTBOXSEND%d", "GIFTBOXSEND5", Bool, V(false), V(true), R::Plain, GET(getDailyGiftbSend(5)),
               SET(setDailyGiftbSend(5, B(v)))),
        fixed("FIRSTDAYMAPFINISHTIME", Double, V(0.0), V(5.5), R::Plain, GET(get3MapFinishTime()),
              SET(set3MapFinishTime(D(v)))),
        fixed("BONUS_GOT_TIME_STAMP", Double, V(-1.0), V(kNow), R::Plain, GET(getBonusGotTime()),
              SET(setBonusGotTime())),
        fixed("TODAY_GOT_BONUS_NO", Int, V(1), V(3), R::Plain, nullptr, SET(setTodayBonusGotNO(I(v)))),
        fixed("BONUS_OPEN_TIME_STAMP", Double, V(-1.0), V(kNow), R::Plain, GET(getBonusOpenTime()),
              SET(setBonusOpenTime())),
        fixed("TODAY_OPEN_BONUS_NO", Int, V(1), V(3), R::Plain, nullptr, SET(setTodayBonusOpenNO(I(v)))),
        fixed("BONUS_SHOW_LEVEL", Int, V(0), V(4), R::Plain, GET(getBonusShowLevel()),
              SET(setBonusShowLevel(I(v)))),
        fixed("pre_star", Int, V(0), V(6), R::Plain, GET(getStarPreNum()), SET(setStarPreNum(I(v)))),
        fixed("OpenStarBoxTimes", Int, V(0), V(1), R::Plain, GET(getOpenStarBoxTimes()),
              SET(setOpenStarBoxTimes(I(v)))),
        fixed("current_star", Int, V(0), V(2), R::Plain, GET(getStarNum()), SET(setStarNum(I(v)))),
        fixed("COUNT_BOX_TIME_STAMP", Double, V(-1.0), V(kNow), R::Plain, GET(getCountBoxTimeStamp()),
              SET(setCountBoxTimeStamp())),
        fixed("COUNT_BOX_REMAIN_TIME", Double, V(600.0), V(250.5), R::Plain, GET(getCountBoxRemainTime()),
              SET(setCountBoxRemainTime(static_cast<float>(D(v))))),
        fixed("COUNT_BOX_NUM", Int, V(0), V(1), R::Counter, GET(getCountBoxNum()), SET(addCountBoxNum()),
              ADD(addCountBoxNum())),
        fixed("GAME_BAG_NUM", Int, V(0), V(1), R::Counter, GET(getGameBagNum()), SET(addGameBagNum()),
              ADD(addGameBagNum())),
        fixed("EndShowRewardTimes", Int, V(0), V(2), R::Plain, GET(getEndShowRewardTimes()),
              SET(setEndShowRewardTimes(I(v)))),
        family("%s", "ANIM_ACC_ENDSHOW_REWARD", Bool, V(false), V(true), R::NoFlush,
               GET(getAnimAccelerate("ANIM_ACC_ENDSHOW_REWARD")),
               SET(setAnimAccelerate("ANIM_ACC_ENDSHOW_REWARD", B(v)))),
        fixed("CollectBlockNum", Int, V(0), V(3), R::Plain, GET(getCollectBlockNum()),
              SET(setCollectBlockNum(I(v)))),
        fixed("CollectCoolNum", Int, V(0), V(3), R::Plain, GET(getCollectCoolNum()),
              SET(setCollectCoolNum(I(v)))),
        fixed("DAILYGOAL_STARTLEVEL", Int, V(1), V(4), R::OnChange, GET(getDailyGoalsStartLevel()),
              SET(setDailyGoalsStartLevel(I(v)))),
        fixed("DAILYGOAL_START_BOXWORDS", Int, V(0), V(5), R::Plain, GET(getDailyGoalsStartBoxWords()),
              SET(setDailyGoalsStartBoxWords(I(v)))),
        fixed("BONUS_GUIDE_NUM", Int, V(0), V(1), R::Plain, GET(getBonusGuideNum()),
              SET(setBonusGuideNum(I(v)))),
        fixed("GIFT_COUNT_BOX", Bool, V(false), V(true), R::Plain, GET(getGiftCountBox()),
              SET(setGiftCountBox(B(v)))),
        // Daily challenge, activities and collections.
        fixed("CHALLENGE_TIMES", Int, V(0), V(3), R::Plain, GET(getChallengeTimes()),
              SET(setChallengeTimes(I(v)))),
        fixed("CHALLENGE_WINS", Int, V(0), V(2), R::Plain, GET(getChallengeWins()),
              SET(setChallengeWins(I(v)))),
        family("ChallengeData_%d", "ChallengeData_4", Int, V(0), V(1), R::Plain, GET(getChallengeData(4)),
               SET(setChallengeData(4, I(v)))),
        fixed("STARTCHALLENGE", Double, V(0.0), V(kNow), R::Plain, GET(getStartChallengeTime()),
              SET(setStartChallengeTime(D(v)))),
        fixed("ISTODAYCHALLENGE", Bool, V(false), V(true), R::Plain, GET(getIsTodayChallenge()),
              SET(setIsTodayChallenge(B(v)))),
        fixed("ISGETONECUP", Bool, V(false), V(true), R::Plain, GET(getIsGetOneCup()),
              SET(setIsGetOneCup(B(v)))),
        fixed("ISFIRSTCHALLENGE", Bool, V(false), V(true), R::Plain, GET(getIsFirstChallenge()),
              SET(setIsFirstChallenge(B(v)))),
        fixed("GAME_CHALLENGE_TIPS_SHOW", Bool, V(false), V(true), R::Plain, GET(getChallengeTipsShow()),
              SET(setChallengeTipsShow(B(v)))),
        fixed("GAME_CHALLENGE_GAME_OPEN", Bool, V(false), V(true), R::Plain, nullptr,
              SET(setChallengeGameOpen(B(v)))),
        fixed("CHALLENGE_MONTH", Int, V(0), V(3), R::Plain, GET(getChallengeMonth()),
              SET(setChallengeMonth(I(v)))),
        fixed("CHALLENGE_DAY", Int, V(0), V(14), R::Plain, GET(getChallengeDay()),
              SET(setChallengeDay(I(v)))),
        fixed("NEW_ACTIVE_OPEN_FLAG", Bool, V(false), V(true), R::Plain, GET(getActiveGameOpen()),
              SET(setActiveGameOpen(B(v)))),
        fixed("OPEN_ACTIVE_GAME_TIMES", Int, V(0), V(3), R::Plain, GET(getOpenActiveGameTimes()),
              SET(setOpenActiveGameTimes(I(v)))),
        fixed("FINISH_ACTIVE_GAME_TIMES", Int, V(0), V(3), R::Plain, GET(getFinishActiveGameTimes()),
              SET(setFinishActiveGameTimes(I(v)))),
        fixed("SERVER_TIME_OFFSET", Double, V(0.0), V(-3600.5), R::Plain, GET(getServerTimerOffset()),
              SET(setServerTimerOffset(D(v)))),
        family("POSTCARD_FINISH_%d", "POSTCARD_FINISH_2", Bool, V(false), V(true), R::Plain,
               GET(getPostcardFinish(2)), SET(setPostcardFinish(2, B(v)))),
        family("FIRST_SHOW_ACTION_GUIDE_%d", "FIRST_SHOW_ACTION_GUIDE_1", Bool, V(false), V(true), R::Plain,
               GET(getFirstShowActionGuide(1)), SET(setFirstShowActionGuide(1, B(v)))),
        fixed("GAME_MATCH_RANK_HISTORY_BEST", Int, V(0), V(5), R::Upward, GET(getMatchRankHistoryBest()),
              SET(setMatchRankHistoryBest(I(v)))),
        fixed("GAME_MATCH_RANK_SCORE_BEST", Int, V(0), V(5), R::Upward, GET(getMatchRankScoreBest()),
              SET(setMatchRankScoreBest(I(v)))),
        fixed("AWRADTYPE", Int, V(0), V(2), R::Plain, GET(getAwardType()), SET(setAwardType(I(v)))),
        fixed("ISGETAWARD", Bool, V(false), V(true), R::Plain, GET(getIsGetAward()),
              SET(setIsGetAward(B(v)))),
        family("GAME_CHALLENGE_LIB_ID_%s", "GAME_CHALLENGE_LIB_ID_2024_2", Int, V(7), V(12), R::Plain,
               GET(getChallengeLibId("2024_2", 7)), SET(setChallengeLibId("2024_2", I(v)))),
        // Ads, offers and cross-promotion.
        fixed("WATCH_REWARD_VIDEOS", Int, V(0), V(2), R::Counter, GET(getWatchRewardVideos()),
              SET(setWatchRewardVideos(I(v))), ADD(addWatchRewardVideos())),
        fixed("WATCH_INTER_VIDEOS", Int, V(0), V(2), R::Counter, GET(getWatchInterVideos()),
              SET(setWatchInterVideos(I(v))), ADD(addWatchInterVideos())),
        fixed("currentBounsVideoType", Int, V(3), V(2), R::Plain, GET(getcurrentBounsVideoType()),
              SET(setcurrentBounsVideoType(I(v)))),
        fixed("ShowBounsVideoLevel", Int, V(0), V(7), R::Plain, GET(getShowBounsVideoLevel()),
              SET(setShowBounsVideoLevel(I(v)))),
        fixed("ShowPrizeVideoLevel", Int, V(0), V(7), R::Plain, GET(getShowPrizeVideoLevel()),
              SET(setShowPrizeVideoLevel(I(v)))),
        fixed("ShowPrizeCD", Int, V(1), V(2), R::Plain, GET(getShowPrizeCd()), SET(setShowPrizeCd(I(v)))),
        fixed("currentFlipInterType", Int, V(2), V(1), R::Plain, GET(getcurrentFlipInterType()),
              SET(setcurrentFlipInterType(I(v)))),
        fixed("FlipInterPlayTime", Double, V(0.0), V(kNow), R::Plain, GET(getFlipInterPlayTime()),
              SET(setFlipInterPlayTime(D(v)))),
        fixed("FlipInterTodayLastTimes", Int, V(3), V(1), R::Plain, GET(getFlipInterTodayLastTimes()),
              SET(setFlipInterTodayLastTimes(I(v)))),
        fixed("OcbInterPlayTime", Double, V(0.0), V(kNow), R::Plain, GET(getOcbInterPlayTime()),
              SET(setOcbInterPlayTime(D(v)))),
        fixed("OcbInterTodayLastTimes", Int, V(3), V(2), R::Plain, GET(getOcbInterTodayLastTimes()),
              SET(setOcbInterTodayLastTimes(I(v)))),
        fixed("freeCoisPlayVideoTime", Double, V(0.0), V(kNow), R::Plain, GET(getFreePlayVideoNextTime()),
              SET(setFreePlayVideoNextTime(D(v)))),
        fixed("GameMoreGetCoinsTime", Double, V(0.0), V(kNow), R::Plain, GET(getGameMoreGetCoinsTime()),
              SET(setGameMoreGetCoinsTime(D(v)))),
        fixed("LastPopularize", Double, V(0.0), V(kNow), R::Plain, GET(getLastPopularizeTime()),
              SET(setLastPopularizeTime(D(v)))),
        fixed("LastLoadGame", Double, V(0.0), V(kNow), R::Plain, GET(getLastLoadGameTime()),
              SET(setLastLoadGameTime(D(v)))),
        fixed("LastBuySpecial", Double, V(0.0), V(kNow), R::Plain, GET(getLastSpecialBuyTipTime()),
              SET(setLastSpecialBuyTipTime(D(v)))),
        fixed("BUYSPECIALTIMEEND", Double, V(0.0), V(kNow), R::Plain, GET(getSpecialBuyTipEndTime()),
              SET(setSpecialBuyTipEndTime(D(v)))),
        fixed("BuySpecial_firstTip", Bool, V(false), V(true), R::Plain, GET(getSpecialBuyTipDone()),
              SET(setSpecialBuyTipDone(B(v)))),
        fixed("SpecialIsBuyDone", Bool, V(false), V(true), R::Plain, GET(getSpecialIsBuyDone()),
              SET(setSpecialIsBuyDone(B(v)))),
        fixed("ShowFlipInterLevel", Int, V(0), V(3), R::Plain, GET(getShowFlipInterLevel()),
              SET(setShowFlipInterLevel(I(v)))),
        // Settings, tutorials, tips, looks and the shop.
        fixed("GAME_GUIDED", Bool, V(false), V(true), R::Plain, GET(ShouldGuide() == false),
              SET(SetGuided(B(v)))),
        family("UI_TOOL%d_TIPDONE", "UI_TOOL3_TIPDONE", Bool, V(false), V(true), R::Plain,
               GET(getUIToolTipDone(3)), SET(setUIToolTipDone(3, B(v)))),
        fixed("UI_RATEUS_TIPDONE", Bool, V(false), V(true), R::Plain, GET(getRateUsTipDone()),
              SET(setRateUsTipDone(B(v)))),
        fixed("UI_RATEUS_TASKPOP", Bool, V(false), V(true), R::Plain, GET(getRateUsTaskPop()),
              SET(setRateUsTaskPop(B(v)))),
        fixed("GAME_SHOW_COMMON_STAGE_TARGET", Bool, V(false), V(true), R::Plain,
              GET(getShowCommonStageTarget()), SET(setShowCommonStageTarget(B(v)))),
        fixed("DAILY_LEVEL_OPEN", Int, V(-1), V(1), R::Plain, GET(getDailyLevelOpen()),
              SET(setDailyLevelOpen(I(v)))),
        fixed("LastVersion", String, V("0"), V("1.2.0"), R::Plain, GET(GetLastVersion()),
              SET(SetLastVersion(S(v)))),
        fixed("CURRENT_GAMEBG", Int, V(0), V(2), R::OnChange, GET(getCurrentGameBg()),
              SET(setCurrentGameBg(I(v)))),
        fixed("CURRENT_UIBG", Int, V(1), V(2), R::OnChange, GET(getCurrentUIBg()), SET(setCurrentUIBg(I(v)))),
        fixed("BLOCK_MAT_ID", Int, V(0), V(3), R::Plain, GET(getBlockMatID()), SET(setBlockMatID(I(v)))),
        fixed("MAP_SIZE", Int, V(8), V(10), R::Plain, nullptr, SET(setMapSize(I(v)))),
        fixed("GAME_VIBRATE", Bool, V(false), V(true), R::Plain, GET(IsVibrate()), SET(SetVibrate(B(v)))),
        fixed("MAXUNLOCK_LEVEL", Int, V(0), V(5), R::Plain, nullptr, SET(setMaxUnlockLevel(I(v)))),
        fixed("CURRENT_LEVEL", Int, V(0), V(5), R::Plain, nullptr, SET(setCurrentLevel(I(v)))),
        family("CURRENT_NEEDPURCHASE_BG_%d", "CURRENT_NEEDPURCHASE_BG_3", Bool, V(false), V(true), R::Plain,
               GET(getShopBgPurchased(3)), SET(setShopBgPurchased(3, B(v)))),
        family("CURRENT_SHOPSIGN_BG_%d", "CURRENT_SHOPSIGN_BG_3", Bool, V(false), V(true), R::Plain,
               GET(getShopBgSign(3)), SET(setShopBgSign(3, B(v)))),
        family("CURRENT_SHOPSIGN_MATERIAL_%d", "CURRENT_SHOPSIGN_MATERIAL_2", Bool, V(false), V(true),
               R::Plain, GET(getShopMaterialSign(2)), SET(setShopMaterialSign(2, B(v)))),
        fixed("CURRENT_SHOPSIGN_ANIMATION", Bool, V(false), V(true), R::Plain, GET(getShopAnimationSign()),
              SET(setShopAnimationSign(B(v)))),
        family("Material%d_block%d", "Material2_block3", Bool, V(false), V(true), R::Plain,
               GET(getMaterialBlocksIdUnlock(2, 3)), SET(setMaterialBlocksIdUnlock(2, 3, B(v)))),
        family("Material%d_Display", "Material2_Display", String, V(""), V("[5,12,3]"), R::NoFlush,
               GET(getMaterialBlocksDisplay(2)), SET(setMaterialBlocksDisplay(2, S(v)))),
        family("Material_Animation%d", "Material_Animation2", Bool, V(false), V(true), R::Plain,
               GET(getAnimationIdUnlock(2)), SET(setAnimationIdUnlock(2, B(v)))),
        family("Animation%d_bSel", "Animation0_bSel", Bool, V(true), V(false), R::Plain,
               GET(getAnimationBSelect(0)), SET(setAnimationBSelect(0, B(v)))),
        family("Animation%d_bSel", "Animation1_bSel", Bool, V(false), V(true), R::Plain,
               GET(getAnimationBSelect(1)), SET(setAnimationBSelect(1, B(v)))),
        fixed("EDIT_BOX_NUM_1", Int, V(0), V(3), R::Plain, GET(getEditBoxNum1()), SET(setEditBoxNum1(I(v)))),
        fixed("EDIT_BOX_NUM_2", Int, V(0), V(3), R::Plain, GET(getEditBoxNum2()), SET(setEditBoxNum2(I(v)))),
        fixed("CURRENT_STAGE", Int, V(1), V(3), R::OnChange, GET(getCurrentStage()),
              SET(setCurrentStage(I(v)))),
        fixed("CURRENT_GIRDSKIN", Int, V(1001), V(1003), R::OnChange, GET(getCurrentGirdSkin()),
              SET(setCurrentGirdSkin(I(v)))),
        fixed("GAME_DIFF_STEPS", Int, V(0), V(3), R::Plain, GET(getDiffSteps()), SET(setDiffSteps(I(v)))),
        fixed("GAME_LAST_STAGE_LEVEL", Int, V(1), V(2), R::Plain, GET(getLastStageLevel()),
              SET(setLastStageLevel(I(v)))),
        fixed("REVERT_FINGER_TIMES", Int, V(0), V(2), R::Plain, GET(getRevertFingerTimes()),
              SET(setRevertFingerTimes(I(v)))),
        fixed("CURRENT_MINI_GETCOINS", Int, V(0), V(40), R::Plain, GET(getCurrentMiniGameGetCoins()),
              SET(setCurrentMiniGameGetCoins(I(v)))),
        fixed("BOX_WORDS_NUM", Int, V(0), V(12), R::OnChange, GET(getBoxWordsNum()),
              SET(setBoxWordsNum(I(v)))),
        family("BOX_OPENED_%d", "BOX_OPENED_2", Bool, V(false), V(true), R::Plain, GET(isBoxOpened(2)),
               SET(setBoxOpened(2, B(v)))),
        fixed("DAILY_ID", Int, V(0), V(4), R::Plain, GET(getDailyLevel()), SET(setDailyLevel(I(v)))),
        fixed("PLAY_DAILY_TIME", Double, V(0.0), V(kNow), R::Plain, nullptr, SET(setPlayedDaily())),
        fixed("TA_AB_VER", String, V(""), V("B"), R::Plain, GET(getTA_AB_Ver()), SET(setTA_AB_Ver(S(v)))),
        fixed("SHARE_LAST_LOADTIME", Double, V(0.0), V(kNow), R::Plain, GET(getShareLatestLoadTime()),
              SET(setShareLatestLoadTime(D(v)))),
        fixed("UseShopBgNum", Int, V(0), V(2), R::Plain, GET(getUseShopBgNum()), SET(setUseShopBgNum(I(v)))),
        fixed("BuyMaterialNum", Int, V(0), V(2), R::Plain, GET(getBuyMaterialNum()),
              SET(setBuyMaterialNum(I(v)))),
        fixed("FirstChooseMaterial", Bool, V(false), V(true), R::Plain, GET(getFirstChooseMaterial(4)),
              SET(setFirstChooseMaterial(4, B(v)))),
        fixed("GAME_GUIDED_UI", Bool, V(false), V(true), R::Plain, GET(ShouldGuideUI() == false),
              SET(SetGuidedUI(B(v)))),
        fixed("GUIDED_BOX", Bool, V(false), V(true), R::Plain, GET(shouldGuideBox()),
              SET(setGuidedBox(B(v)))),
        fixed("GAME_GUIDE_FIRST_SKIP", Bool, V(false), V(true), R::Plain, GET(getIsGuideFirstCanSkip()),
              SET(setIsGuideFirstCanSkip(B(v)))),
        fixed("GAME_SHOW_STATICS_BTN", Bool, V(false), V(true), R::Plain, GET(getShowStaticsBtn()),
              SET(setShowStaticsBtn(B(v)))),
        family("GOT_GEM_%d_%d_%d", "GOT_GEM_1_2_3", Bool, V(false), V(true), R::Plain, GET(isGotGem(1, 2, 3)),
               SET(setGotGem(1, 2, 3, B(v)))),
        family("FILLED_CHAR_%d_%d_%d", "FILLED_CHAR_1_2_3", Bool, V(false), V(true), R::Plain,
               GET(isFilledChar(1, 2, 3)), SET(setFilledChar(1, 2, 3, B(v)))),
        family("VANISH_NUM_%d", "VANISH_NUM_4", Int, V(0), V(6), R::Plain, GET(getVanishNum(4)),
               SET(setVanishNum(4, I(v)))),
        family("GUIDED_PROP_%d", "GUIDED_PROP_2", Bool, V(false), V(true), R::Plain, GET(isGuidedProp(2)),
               SET(setGuidedProp(2))),
        family("PROP_UNLOCK_%d", "PROP_UNLOCK_2", Bool, V(false), V(true), R::Plain, GET(isPropUnlock(2)),
               SET(setPropUnlock(2))),
        family("PROGRESS_NUM_%d_%d_%d", "PROGRESS_NUM_2024_2_14", Int, V(0), V(3), R::Counter,
               GET(getTodayProgressNum()), SET(setTodayProgressNum(I(v))), ADD(addTodayProgressNum())),
        family("PROGRESS_BOX_%d_%d_%d_%d", "PROGRESS_BOX_2024_2_14_0", Bool, V(false), V(true), R::Plain,
               GET(isOpenedProgressBox(0)), SET(setOpenedProgressBox(0))),
    };
}

// GoogleTest finds this through the namespace of Row and uses it to describe the parameter;
// without it the report would show the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.key;
}

// Reads the store directly, past the service, so a wrong key or type cannot hide behind a getter
// that makes the same mistake. An absent key gives an empty result, which a getter would report as
// the default.
std::optional<StoreValue> stored(const std::string& key) {
    // Kept in a local variable so that the iterator found below and end() belong to the same
    // container and stay valid until the value is copied out.
    auto entries = engine::KeyValueStore::getInstance()->entries();
    auto it = entries.find(key);
    // The optional is spelled out because the two branches of the conditional need a common type,
    // and nullopt and a bare StoreValue have none.
    return it == entries.end() ? std::nullopt : std::optional<StoreValue>(it->second);
}

// Answers from the log of writes rather than from the contents, since writing an equal value
// leaves the contents unchanged. It compares keys only, so a setter that also writes other keys
// does not disturb the result. The log is cumulative: clear it before the calls that are to be
// judged.
bool written(const std::string& key) {
    for (const engine::StoreWrite& write : engine::KeyValueStore::getInstance()->writes()) {
        if (write.key == key) {
            return true;
        }
    }
    return false;
}

// GameFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base class a second time.
class KeyTableTest : public GameFixture, public ::testing::WithParamInterface<Row> {};

// Takes one key through its life: default, first write, restart, repeated write, add. The steps
// build on each other: the default can be seen only before the first write, and the rewrite checks
// rely on the sample having come back after the restart.
TEST_P(KeyTableTest, DefaultTypeAndWriteRule) {
    const Row& row = GetParam();
    // Checks the row itself before it is used. A sample of the wrong type would make the setter's
    // reader throw, or fail later as if the service were at fault.
    ASSERT_EQ(row.sample.type(), row.type);
    if (row.get) {
        EXPECT_TRUE(same(row.get(), row.def)) << "the default on a fresh install";
    }

    // The store's count keeps growing, so only the difference across the setter call says
    // anything.
    uint64_t flushes = store()->flushCount();
    row.set(row.sample);
    // Strict equality here, unlike the getter checks: the type has to be the key's own, so
    // COUNT_BOX_REMAIN_TIME must be stored as a Double although its setter is handed a float. It
    // is an ASSERT because the later steps need the entry to exist.
    ASSERT_EQ(stored(row.key), row.sample) << "the setter stores its value with the key's type";
    if (row.get) {
        // The looser comparison, because a getter may return another numeric type than the one
        // just found in the store.
        EXPECT_TRUE(same(row.get(), row.sample));
    }

    // Two halves of one proof: a kill drops the value, so it was pending and not flushed, and a
    // clean shutdown keeps it, so it was really handed to the store.
    if (row.rule == Rule::NoFlush) {
        EXPECT_EQ(store()->flushCount(), flushes) << "no flush requested";
        store()->reloadAfterKill();
        EXPECT_EQ(stored(row.key), std::nullopt) << "a kill loses what was never flushed";
        // The kill has removed the entry, so it is set again; otherwise the clean shutdown would
        // have nothing to preserve.
        row.set(row.sample);
        store()->reloadAfterCleanShutdown();
    } else {
        // More than before, not exactly one more: a single call can store several keys, as
        // setTodayLoadGame() does, and may flush more than once.
        EXPECT_GT(store()->flushCount(), flushes) << "the setter asks for a flush";
        // A kill rather than a clean shutdown, since the latter would save the value even if the
        // flush had been forgotten.
        store()->reloadAfterKill();
    }
    EXPECT_EQ(stored(row.key), row.sample) << "the value survives a restart";

    // The writes made so far include this key, and the OnChange and Upward branches expect to find
    // none of it in the log.
    store()->clearWrites();
    switch (row.rule) {
        case Rule::OnChange:
            // The equal value has to be tried first, while the log is still empty; after the
            // changed value is written, written() would stay true.
            row.set(row.sample);
            EXPECT_FALSE(written(row.key)) << "an unchanged value is not written";
            // A lower value on purpose: it sets this rule apart from Upward, where the same call
            // must write nothing. My_Coins goes from 250 to 249.
            row.set(shifted(row.sample, -1));
            EXPECT_EQ(stored(row.key), shifted(row.sample, -1)) << "a changed value is written";
            break;
        case Rule::Upward:
            // Equal and lower are tried together, because neither may leave a trace in the log.
            // For GAME_MAX_STAGE_LEVEL that is 5 and then 4 with no write, after which 6 must be
            // stored.
            row.set(row.sample);
            row.set(shifted(row.sample, -1));
            EXPECT_FALSE(written(row.key)) << "neither an equal nor a lower value is written";
            row.set(shifted(row.sample, 1));
            EXPECT_EQ(stored(row.key), shifted(row.sample, 1)) << "a higher value is written";
            break;
        case Rule::Plain:
        case Rule::NoFlush:
        case Rule::Counter:
            row.set(row.sample);
            // Looks for the write and not for the value: setters that count up, like
            // addCountBoxNum(), hold 2 after this second call and no longer the sample.
            EXPECT_TRUE(written(row.key)) << "every call writes";
            break;
        // A second identical call has no common meaning here. With the balance already at 250,
        // setting 250 again is no rise that Earned_Coins could record.
        case Rule::Custom:
            break;
    }

    if (row.add) {
        // Read afresh because the branches above may have moved the value on from the sample: the
        // break-best row stands at 4 by now, and adding 1 must give 5. Both dereferences rely on
        // the entry being present and numeric, which holds for the rows that have an add.
        double before = *numeric(*stored(row.key));
        row.add();
        // Exact equality is fine for the Float row as well: 100.5 + 12.5 = 113 has no rounding in
        // binary.
        EXPECT_EQ(*numeric(*stored(row.key)), before + row.amount) << "add goes through the setter";
    }
}

// Test names may hold only letters, digits and underscores and must be unique within the suite.
// The expanded key is used rather than the format, because the two Animation rows share a format
// and would clash.
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.key;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for a negative char other than EOF,
        // which a non-ASCII byte can be where char is signed.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(PlayerData, KeyTableTest, ::testing::ValuesIn(rows()), rowName);

// The code's key table and the rows above describe the same keys: 137 fixed keys and 31 key
// families (three of them dated periods), none left unchecked.
TEST(KeyTable, EveryRowOfTheCodeTableIsChecked) {
    // A set, so formats used by more than one row count once and its size can be compared with the
    // size of the code's table.
    std::set<std::string> checked;
    for (const Row& row : rows()) {
        checked.insert(row.format);
    }
    size_t fixedKeys = 0, families = 0, periods = 0;
    for (size_t i = 0; i < gamedata::kAllKeysCount; ++i) {
        const gamedata::KeyInfo& info = gamedata::kAllKeys[i];
        // This direction finds a key in the code that no row covers. In a set the count can only
        // be 0 or 1, and the message names the key that needs a row.
        EXPECT_EQ(checked.count(info.text), 1u) << info.name << " \"" << info.text << "\" has no row";
        // Each comparison adds 0 or 1, so one pass over the table tallies the three shapes.
        fixedKeys += info.shape == gamedata::Shape::Fixed;
        families += info.shape == gamedata::Shape::Family;
        periods += info.shape == gamedata::Shape::Period;
    }
    // The totals are written out so that adding or dropping a key is noticed here; a new key needs
    // its row above and a new total. The 31 families consist of 28 ordinary ones and the 3
    // periods.
    EXPECT_EQ(fixedKeys, 137u);
    EXPECT_EQ(families + periods, 31u);
    EXPECT_EQ(periods, 3u);
    // The opposite direction: a row whose format is unknown to the code makes the set too large.
    // Since each text of the table was found above, equal sizes mean that both sides hold the same
    // keys, 137 + 31 = 168 of them, and that no text stands twice in the table.
    EXPECT_EQ(checked.size(), gamedata::kAllKeysCount);
}

}  // namespace
}  // namespace apptest
