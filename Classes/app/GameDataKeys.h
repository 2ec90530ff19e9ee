/*
 * Describes each stored player value as one row of `GAME_DATA_KEYS` and expands the list into
 * typed `Key<T>` constants; the source file expands it again into the untyped `kAllKeys`. A row
 * joins the store text, default, shape, write rule and optional analytics hook, so an accessor can
 * take all it needs from one constant. A default is either a fixed value or a function that
 * `Default<T>::get` calls. Shape and rule are only labels in this header: the code that builds
 * keys and writes values has to act on them.
 */
#pragma once

#include <cstdint>

#include "engine/platform/StoreValue.h"

// The stored values of the player data, one row each: the key (the printf format of a key family,
// or the name part of a dated period key), its type and default, how its setter writes, and the
// analytics property a write feeds. GameDataService's accessors are thin wrappers over these rows.
//
// Rules: Plain writes and asks the store to flush; OnChange writes only a value that differs from
// the stored one; Upward only a greater one; NoFlush writes without asking for a flush; Counter is
// Plain with an `add` operation that goes through the setter.
namespace gamedata {

// A Fixed text is a complete key, such as `My_Coins`. A Family text must be formatted first:
// `COMBO_NUM_%d` with 3 gives `COMBO_NUM_3`. A Period text is just the name part of a dated key.
// Nothing here ties the placeholders to their arguments, so an accessor must match them itself:
// `PROGRESS_BOX_%d_%d_%d_%d` needs four integers, while `GAME_CHALLENGE_LIB_ID_%s` needs a string.
enum class Shape : uint8_t { Fixed, Family, Period };
// With 50 stored, a write of 50 is skipped under OnChange and Upward alike; a write of 40 goes
// through under OnChange but is dropped under Upward, which suits best values such as `MaxRound`.
// Plain writes in both cases. As a Counter adds through its setter, its hook deals with the new
// sum: adding 1 to 99 merged digits means 100, not 1.
enum class Rule : uint8_t { Plain, OnChange, Upward, NoFlush, Counter };

using Int = int32_t;
using Bool = bool;
using Float = float;
using Double = double;
using Text = const char*;

// A type of its own for "ask this function", so that `Default<T>` can tell it from a plain value
// by overload. A bare function pointer given to a Bool default would instead convert to true.
template <typename T>
struct Remote {
    // Must not be null: `Default<T>::get` takes a null pointer as the sign of a fixed default and
    // would return a zero value.
    T (*read)();
};
// A default read from the remote settings at every call.
template <typename T>
constexpr Remote<T> remote(T (*read)()) {
    // T is deduced from the function's return type, so a row writes
    // `remote(remotedefault::flipTimesOneDay)` without naming Int. The type must match the row's:
    // an Int function in a Double row does not compile. Only the function's address is taken here;
    // the call waits until the default is asked for.
    return Remote<T>{read};
}

// Holds one of two kinds of default, told apart by whether `read` is null. Both constructors are
// implicit so that `0`, `false`, `"0"` and `remote(...)` can stand in the same column of the list.
// They are also constexpr, which the `inline constexpr` keys require; making either do runtime
// work would break the expansion.
template <typename T>
struct Default {
    // The row's literal is converted to T here, so a `0` becomes 0.0f in a Float row. For Text
    // only the pointer is kept, so the characters must outlive the key, as string literals do.
    constexpr Default(T v) : value(v), read(nullptr) {}
    // `value` is zeroed only to be initialised, which a constexpr constructor needs; `get` does
    // not look at it while `read` is set.
    constexpr Default(Remote<T> r) : value(), read(r.read) {}
    // Tests the pointer, not the function's answer, so a remote 0 is returned as a real default of
    // 0. The result is not kept: if the setting moves from 5 to 8, the next call returns 8. A
    // caller that needs one steady number must hold on to it.
    T get() const { return read ? read() : value; }
    // Has a meaning only while `read` is null, so take the default through `get` and not from
    // here.
    T value;
    // Null marks a fixed default.
    T (*read)();
};

// An aggregate filled by position in `GAME_DATA_KEY_CONSTANT`, so a change to the order of its
// members needs the same change in that macro. T carries the stored type into every use of the
// key: the default and the hook must both agree with it, and an Int hook in a Double row fails to
// compile.
template <typename T>
struct Key {
    // For a Family this is a format and not yet a key. `AnimAccelerate` is the extreme case: its
    // text is just `%s`, so the whole key comes from the argument. Values already stored stay
    // under the old text if this changes, and the renamed row then no longer finds them.
    const char* text;
    // The value for a player who has none stored. It is not zero everywhere: `PlayerLevel` starts
    // at 1, `HintProps` at 5, `BonusGotTime` at -1 and `CountBoxRemainTime` at 600. Code that
    // compares with such a start value depends on the row.
    Default<T> def;
    // Says whether `text` can be used as it stands, must be formatted, or needs a period added.
    Shape shape;
    // Records how a setter should write; changing it here has an effect only through code that
    // reads it.
    Rule rule;
    // Null where a write feeds no analytics, so test it before the call. The hooks take the value
    // as it now stands, not the difference: `mergedToday` compares its argument with day totals.
    void (*track)(T);
};

// What a write tells the analytics layer.
namespace track {
// Feeds the same number to two places, the user property `total_num` and the common property
// `stage`, so the two move together.
void playTimes(Int finishedGames);
// Sets the property to its argument, so it needs the running total and not the games just added.
void commonGames(Int games);
// Also a running total, counted apart from the common games.
void activityGames(Int games);
// The property gets whole seconds through `safenumbers::toInt`, while the key itself is a Float
// and can keep fractions between additions.
void totalGameTime(Float seconds);
// Recomputes the first-round ratio from the new starts and the stored additions. It does nothing
// while either is below 1: 4 starts with 2 additions set 0.5, but 4 starts with no additions leave
// the property alone.
void roundStarts(Int starts);
// The counterpart of `roundStarts`: it is given the additions and fetches the starts. Both hooks
// are needed because either counter may be the one that changes. They call getters only, so one
// does not set off the other through a write.
void firstRoundAdds(Int adds);
// Its row is Upward, so the property stands for the highest round reached and not for the current
// one.
void maxRound(Int round);
// Shared by `NormalMapOffset` and `TargetMapOffset`. Both set the one `difficulty` property, which
// therefore shows the offset reported last, whichever map library it came from. `SpecialMapOffset`
// has no hook and does not touch it.
void mapDifficulty(Int offset);
// Sets the property and also sends a level-up event on every call, without comparing with the
// previous level. The row is Plain, so its rule does not filter out an equal level either; a write
// of the level counts as a level-up.
void playerLevel(Int level);
// Acts at two exact totals: 100 reports task 0 and 200 reports task 1, while 99, 101 or 250 report
// nothing. The same numbers stand in `dailygoals::kFirstMergeGoal` and `kSecondMergeGoal`, but the
// two places are not linked, so a new goal size has to be changed in both.
void mergedToday(Int digits);
// Reports task 2 when the day's count becomes 1. Once the counter has gone back to 0, the next
// first play reports again.
void challengesToday(Int plays);
// Works as for challenges with task 3; the task numbers match the goal indexes in
// `dailygoals::kGoalTargets`.
void videosToday(Int plays);
}  // namespace track

namespace remotedefault {
// Takes no arguments and returns Int, so its address fits `Remote<Int>`. Having the body in the
// source file keeps the remote settings header out of every file that includes this one.
Int flipTimesOneDay();
// The default of `OcbInterLeftToday`. This and the flip limit are the two rows whose default comes
// from remote settings.
Int ocbTimesOneDay();
}  // namespace remotedefault

// clang-format off
#define GAME_DATA_KEYS(X) \
    /* Coins, best scores, experience, level and the per-day counters */ \
    X(Coins,                Fixed,  Int,    "My_Coins",                          0,     OnChange, nullptr) \
    X(EarnedCoins,          Fixed,  Int,    "Earned_Coins",                      0,     Plain,    nullptr) \
    X(SpendCoins,           Fixed,  Int,    "Spend_Coins",                       0,     Plain,    nullptr) \
    X(BestScorePeriod,      Period, Float,  "GAME_BEST_SCORE_BY_TYPE",           0,     Upward,   nullptr) \
    X(BreakBestPeriod,      Period, Float,  "GAME_BREAK_BEST_BY_TYPE",           0,     Upward,   nullptr) \
    X(BestTimePeriod,       Period, Double, "GAME_BREAK_BEST_BY_TYPE_time",      0,     Plain,    nullptr) \
    X(BestScore,            Fixed,  Int,    "BEST_SCORE",                        0,     Plain,    nullptr) \
    X(BestScoreToday,       Fixed,  Int,    "BEST_SCORE_TODAY",                  0,     Plain,    nullptr) \
    X(ExperNum,             Fixed,  Int,    "EXPER_NUM",                         0,     Plain,    nullptr) \
    X(ExperUpdate,          Fixed,  Int,    "ExperUpdate",                       0,     Plain,    nullptr) \
    X(PlayerLevel,          Fixed,  Int,    "PLAYER_LEVEL",                      1,     Plain,    track::playerLevel) \
    X(MergedToday,          Family, Int,    "GAME_TODAY_MERGE_NUMBER_COUNT_%d_%d", 0,   Counter,  track::mergedToday) \
    X(LoadsOnDay,           Family, Int,    "TODAY_LOAD_TIMES_%d_%d_%d",         0,     Plain,    nullptr) \
    X(TotalLoadTimes,       Fixed,  Int,    "TOTAL_LOAD_TIMES",                  0,     Plain,    nullptr) \
    X(TotalLoadDays,        Fixed,  Int,    "TOTAL_LOAD_DAYS",                   0,     Plain,    nullptr) \
    /* Games, rounds, the deal, hints and counters */ \
    X(PlayTimes,            Fixed,  Int,    "PLAY_TIMES",                        0,     Plain,    track::playTimes) \
    X(GameStartTimes,       Fixed,  Int,    "GAMESTART_TIMES",                   0,     Plain,    nullptr) \
    X(NewDayStartTimes,     Fixed,  Int,    "NewDayStartTimes",                  0,     NoFlush,  nullptr) \
    X(CommonGames,          Fixed,  Int,    "GAME_COMMON_TOTAL_COUNT",           0,     Plain,    track::commonGames) \
    X(ActivityGames,        Fixed,  Int,    "GAME_ACTIVITY_TOTAL_COUNT",         0,     Plain,    track::activityGames) \
    X(TotalGameTime,        Fixed,  Float,  "TOTAL_GAME_TIME",                   0,     Counter,  track::totalGameTime) \
    X(RoundStarts,          Fixed,  Int,    "GAME_START_STAGE_LEVEL_TIMES",      0,     Counter,  track::roundStarts) \
    X(RoundEnds,            Fixed,  Int,    "GAME_END_STAGE_LEVEL_TIMES",        0,     Counter,  nullptr) \
    X(FirstRoundAdds,       Fixed,  Int,    "GAME_INIT_STAGE_USE_ADD_TIMES",     0,     Counter,  track::firstRoundAdds) \
    X(MaxRound,             Fixed,  Int,    "GAME_MAX_STAGE_LEVEL",              0,     Upward,   track::maxRound) \
    X(NormalMapOffset,      Fixed,  Int,    "GAME_NORMAL_MAP_LIB_OFFSET",        0,     OnChange, track::mapDifficulty) \
    X(TargetMapOffset,      Fixed,  Int,    "GAME_TARGET_MAP_LIB_OFFSET",        0,     OnChange, track::mapDifficulty) \
    X(SpecialMapOffset,     Fixed,  Int,    "GAME_SPECIAL_GAME_LIB_OFFSET",      0,     Plain,    nullptr) \
    X(ScoreTargetIndex,     Fixed,  Int,    "TARGET_INDEX",                      0,     Plain,    nullptr) \
    X(StageTargetIndex,     Fixed,  Int,    "GAME_STAGE_TARGET_INDEX",           0,     Plain,    nullptr) \
    X(DiffVersion,          Fixed,  Int,    "DIFF_VERSION",                      0,     Plain,    nullptr) \
    X(HintProps,            Fixed,  Int,    "GAME_PROP_TIPS_NUM",                5,     Plain,    nullptr) \
    X(HintsUsed,            Fixed,  Int,    "GAME_PROP_TIPS_USED_TIMES",         0,     Counter,  nullptr) \
    X(PropsUsed,            Fixed,  Int,    "USE_PROP_NUM",                      0,     Counter,  nullptr) \
    X(AddNumberTipShows,    Fixed,  Int,    "GAME_ADD_NUMBER_TIPS_SHOW_TIMES",   0,     Plain,    nullptr) \
    X(HintButtonShakes,     Fixed,  Int,    "GAME_BTN_TIPS_SHAKE_TIMES",         0,     Plain,    nullptr) \
    X(ComboNum,             Family, Int,    "COMBO_NUM_%d",                      0,     Counter,  nullptr) \
    X(AchievementComplete,  Family, Int,    "ACHIEVEMENTCOMPLETE_NUM_%d",        0,     Plain,    nullptr) \
    X(AchieveGoalNum,       Fixed,  Int,    "ACHIEVE_GOAL_NUM",                  0,     Plain,    nullptr) \
    X(ButtonClicks,         Family, Int,    "GAME_TA_BTN_CLICK_TIMES_%d",        0,     Counter,  nullptr) \
    /* Daily goals, bonuses and boxes */ \
    X(DailyGoalsStart,      Fixed,  Double, "DAILYGOAL_START_TIME",              0,     Plain,    nullptr) \
    X(DailyGoalsChallenges, Fixed,  Int,    "DAILYGOAL_CHALLENGE_TIMES",         0,     Plain,    track::challengesToday) \
    X(DailyGoalsVideos,     Fixed,  Int,    "DAILYGOAL_VIDEO_TIMES",             0,     Plain,    track::videosToday) \
    X(DailyGoalsScore,      Fixed,  Int,    "DAILYGOAL_TOTAL_SOCRE",             0,     Plain,    nullptr) \
    X(Pass3Claimed,         Fixed,  Bool,   "DAILYGOAL_THREE_PASS",              false, Plain,    nullptr) \
    X(Pass6Claimed,         Fixed,  Bool,   "DAILYGOAL_SIX_PASS",                false, Plain,    nullptr) \
    X(ChallengeClaimed,     Fixed,  Bool,   "DAILYGOAL_CHALLENGE_COLLECT",       false, Plain,    nullptr) \
    X(VideoClaimed,         Fixed,  Bool,   "DAILYGOAL_VIDEO_COLLECT",           false, Plain,    nullptr) \
    X(DailyGoalsBoxOpened,  Family, Bool,   "DAILYGOAL_BOX%d_OPENDED",           false, Plain,    nullptr) \
    X(DailyBonusTime,       Fixed,  Double, "DAILYBONUS_LAST_LOADTIME",          0,     Plain,    nullptr) \
    X(DailyBonusDay,        Fixed,  Int,    "DAILYBONUS_DAY_COUNT",              0,     Plain,    nullptr) \
    X(DailyBonusClaims,     Fixed,  Int,    "DAILYBONUS_CliamTimes",             0,     Plain,    nullptr) \
    X(EnterAppTime,         Fixed,  Double, "ENTER_APP_TIME",                    0,     Plain,    nullptr) \
    X(FirstPlayTime,        Fixed,  Double, "FIRST_PLAY_TIME",                   0,     Plain,    nullptr) \
    X(DailyGiftSent,        Family, Bool,   "GIFTBOXSEND%d",                     false, Plain,    nullptr) \
    X(ThreeMapFinishTime,   Fixed,  Double, "FIRSTDAYMAPFINISHTIME",             0,     Plain,    nullptr) \
    X(BonusGotTime,         Fixed,  Double, "BONUS_GOT_TIME_STAMP",              -1,    Plain,    nullptr) \
    X(TodayBonusGotNo,      Fixed,  Int,    "TODAY_GOT_BONUS_NO",                1,     Plain,    nullptr) \
    X(BonusOpenTime,        Fixed,  Double, "BONUS_OPEN_TIME_STAMP",             -1,    Plain,    nullptr) \
    X(TodayBonusOpenNo,     Fixed,  Int,    "TODAY_OPEN_BONUS_NO",               1,     Plain,    nullptr) \
    X(BonusShowLevel,       Fixed,  Int,    "BONUS_SHOW_LEVEL",                  0,     Plain,    nullptr) \
    X(StarPreNum,           Fixed,  Int,    "pre_star",                          0,     Plain,    nullptr) \
    X(OpenStarBoxTimes,     Fixed,  Int,    "OpenStarBoxTimes",                  0,     Plain,    nullptr) \
    X(StarNum,              Fixed,  Int,    "current_star",                      0,     Plain,    nullptr) \
    X(CountBoxTimeStamp,    Fixed,  Double, "COUNT_BOX_TIME_STAMP",              -1,    Plain,    nullptr) \
    X(CountBoxRemainTime,   Fixed,  Double, "COUNT_BOX_REMAIN_TIME",             600,   Plain,    nullptr) \
    X(CountBoxNum,          Fixed,  Int,    "COUNT_BOX_NUM",                     0,     Counter,  nullptr) \
    X(GameBagNum,           Fixed,  Int,    "GAME_BAG_NUM",                      0,     Counter,  nullptr) \
    X(EndShowRewardTimes,   Fixed,  Int,    "EndShowRewardTimes",                0,     Plain,    nullptr) \
    X(AnimAccelerate,       Family, Bool,   "%s",                                false, NoFlush,  nullptr) \
    X(CollectBlockNum,      Fixed,  Int,    "CollectBlockNum",                   0,     Plain,    nullptr) \
    X(CollectCoolNum,       Fixed,  Int,    "CollectCoolNum",                    0,     Plain,    nullptr) \
    X(DailyGoalsStartLevel, Fixed,  Int,    "DAILYGOAL_STARTLEVEL",              1,     OnChange, nullptr) \
    X(DailyGoalsBoxWords,   Fixed,  Int,    "DAILYGOAL_START_BOXWORDS",          0,     Plain,    nullptr) \
    X(BonusGuideNum,        Fixed,  Int,    "BONUS_GUIDE_NUM",                   0,     Plain,    nullptr) \
    X(GiftCountBox,         Fixed,  Bool,   "GIFT_COUNT_BOX",                    false, Plain,    nullptr) \
    /* Daily challenge, activities and collections; GAME_CHALLENGE_GAME_OPEN is never read (the */ \
    /* challenge always counts as open) and the challenge library ids take the caller's default */ \
    X(ChallengeTimes,       Fixed,  Int,    "CHALLENGE_TIMES",                   0,     Plain,    nullptr) \
    X(ChallengeWins,        Fixed,  Int,    "CHALLENGE_WINS",                    0,     Plain,    nullptr) \
    X(ChallengeData,        Family, Int,    "ChallengeData_%d",                  0,     Plain,    nullptr) \
    X(StartChallengeTime,   Fixed,  Double, "STARTCHALLENGE",                    0,     Plain,    nullptr) \
    X(IsTodayChallenge,     Fixed,  Bool,   "ISTODAYCHALLENGE",                  false, Plain,    nullptr) \
    X(IsGetOneCup,          Fixed,  Bool,   "ISGETONECUP",                       false, Plain,    nullptr) \
    X(IsFirstChallenge,     Fixed,  Bool,   "ISFIRSTCHALLENGE",                  false, Plain,    nullptr) \
    X(ChallengeTipsShow,    Fixed,  Bool,   "GAME_CHALLENGE_TIPS_SHOW",          false, Plain,    nullptr) \
    X(ChallengeGameOpen,    Fixed,  Bool,   "GAME_CHALLENGE_GAME_OPEN",          false, Plain,    nullptr) \
    X(ChallengeMonth,       Fixed,  Int,    "CHALLENGE_MONTH",                   0,     Plain,    nullptr) \
    X(ChallengeDay,         Fixed,  Int,    "CHALLENGE_DAY",                     0,     Plain,    nullptr) \
    X(ActiveGameOpen,       Fixed,  Bool,   "NEW_ACTIVE_OPEN_FLAG",              false, Plain,    nullptr) \
    X(OpenActiveGames,      Fixed,  Int,    "OPEN_ACTIVE_GAME_TIMES",            0,     Plain,    nullptr) \
    X(FinishActiveGames,    Fixed,  Int,    "FINISH_ACTIVE_GAME_TIMES",          0,     Plain,    nullptr) \
    X(ServerTimeOffset,     Fixed,  Double, "SERVER_TIME_OFFSET",                0,     Plain,    nullptr) \
    X(PostcardFinish,       Family, Bool,   "POSTCARD_FINISH_%d",                false, Plain,    nullptr) \
    X(FirstShowActionGuide, Family, Bool,   "FIRST_SHOW_ACTION_GUIDE_%d",        false, Plain,    nullptr) \
    X(MatchRankHistoryBest, Fixed,  Int,    "GAME_MATCH_RANK_HISTORY_BEST",      0,     Upward,   nullptr) \
    X(MatchRankScoreBest,   Fixed,  Int,    "GAME_MATCH_RANK_SCORE_BEST",        0,     Upward,   nullptr) \
    X(AwardType,            Fixed,  Int,    "AWRADTYPE",                         0,     Plain,    nullptr) \
    X(IsGetAward,           Fixed,  Bool,   "ISGETAWARD",                        false, Plain,    nullptr) \
    X(ChallengeLibId,       Family, Int,    "GAME_CHALLENGE_LIB_ID_%s",          0,     Plain,    nullptr) \
    /* Ads, offers and cross-promotion */ \
    X(WatchRewardVideos,    Fixed,  Int,    "WATCH_REWARD_VIDEOS",               0,     Counter,  nullptr) \
    X(WatchInterVideos,     Fixed,  Int,    "WATCH_INTER_VIDEOS",                0,     Counter,  nullptr) \
    X(BonusVideoType,       Fixed,  Int,    "currentBounsVideoType",             3,     Plain,    nullptr) \
    X(BonusVideoLevel,      Fixed,  Int,    "ShowBounsVideoLevel",               0,     Plain,    nullptr) \
    X(PrizeVideoLevel,      Fixed,  Int,    "ShowPrizeVideoLevel",               0,     Plain,    nullptr) \
    X(PrizeCd,              Fixed,  Int,    "ShowPrizeCD",                       1,     Plain,    nullptr) \
    X(FlipInterType,        Fixed,  Int,    "currentFlipInterType",              2,     Plain,    nullptr) \
    X(FlipInterPlayTime,    Fixed,  Double, "FlipInterPlayTime",                 0,     Plain,    nullptr) \
    X(FlipInterLeftToday,   Fixed,  Int,    "FlipInterTodayLastTimes", remote(remotedefault::flipTimesOneDay), Plain, nullptr) \
    X(OcbInterPlayTime,     Fixed,  Double, "OcbInterPlayTime",                  0,     Plain,    nullptr) \
    X(OcbInterLeftToday,    Fixed,  Int,    "OcbInterTodayLastTimes", remote(remotedefault::ocbTimesOneDay), Plain, nullptr) \
    X(FreeVideoNextTime,    Fixed,  Double, "freeCoisPlayVideoTime",             0,     Plain,    nullptr) \
    X(MoreGetCoinsTime,     Fixed,  Double, "GameMoreGetCoinsTime",              0,     Plain,    nullptr) \
    X(LastPopularize,       Fixed,  Double, "LastPopularize",                    0,     Plain,    nullptr) \
    X(LastLoadGame,         Fixed,  Double, "LastLoadGame",                      0,     Plain,    nullptr) \
    X(LastBuySpecial,       Fixed,  Double, "LastBuySpecial",                    0,     Plain,    nullptr) \
    X(SpecialBuyEnd,        Fixed,  Double, "BUYSPECIALTIMEEND",                 0,     Plain,    nullptr) \
    X(SpecialBuyTipDone,    Fixed,  Bool,   "BuySpecial_firstTip",               false, Plain,    nullptr) \
    X(SpecialIsBuyDone,     Fixed,  Bool,   "SpecialIsBuyDone",                  false, Plain,    nullptr) \
    X(FlipInterLevel,       Fixed,  Int,    "ShowFlipInterLevel",                0,     Plain,    nullptr) \
    /* Settings, tutorials, tips, looks and the shop; animation 0 is selected by default */ \
    X(Guided,               Fixed,  Bool,   "GAME_GUIDED",                       false, Plain,    nullptr) \
    X(UIToolTipDone,        Family, Bool,   "UI_TOOL%d_TIPDONE",                 false, Plain,    nullptr) \
    X(RateUsTipDone,        Fixed,  Bool,   "UI_RATEUS_TIPDONE",                 false, Plain,    nullptr) \
    X(RateUsTaskPop,        Fixed,  Bool,   "UI_RATEUS_TASKPOP",                 false, Plain,    nullptr) \
    X(ShowCommonStageTarget, Fixed, Bool,   "GAME_SHOW_COMMON_STAGE_TARGET",     false, Plain,    nullptr) \
    X(DailyLevelOpen,       Fixed,  Int,    "DAILY_LEVEL_OPEN",                  -1,    Plain,    nullptr) \
    X(LastVersion,          Fixed,  Text,   "LastVersion",                       "0",   Plain,    nullptr) \
    X(CurrentGameBg,        Fixed,  Int,    "CURRENT_GAMEBG",                    0,     OnChange, nullptr) \
    X(CurrentUIBg,          Fixed,  Int,    "CURRENT_UIBG",                      1,     OnChange, nullptr) \
    X(BlockMatId,           Fixed,  Int,    "BLOCK_MAT_ID",                      0,     Plain,    nullptr) \
    X(MapSize,              Fixed,  Int,    "MAP_SIZE",                          8,     Plain,    nullptr) \
    X(Vibrate,              Fixed,  Bool,   "GAME_VIBRATE",                      false, Plain,    nullptr) \
    X(MaxUnlockLevel,       Fixed,  Int,    "MAXUNLOCK_LEVEL",                   0,     Plain,    nullptr) \
    X(CurrentLevel,         Fixed,  Int,    "CURRENT_LEVEL",                     0,     Plain,    nullptr) \
    X(ShopBgPurchased,      Family, Bool,   "CURRENT_NEEDPURCHASE_BG_%d",        false, Plain,    nullptr) \
    X(ShopBgSign,           Family, Bool,   "CURRENT_SHOPSIGN_BG_%d",            false, Plain,    nullptr) \
    X(ShopMaterialSign,     Family, Bool,   "CURRENT_SHOPSIGN_MATERIAL_%d",      false, Plain,    nullptr) \
    X(ShopAnimationSign,    Fixed,  Bool,   "CURRENT_SHOPSIGN_ANIMATION",        false, Plain,    nullptr) \
    X(MaterialBlockUnlock,  Family, Bool,   "Material%d_block%d",                false, Plain,    nullptr) \
    X(MaterialDisplay,      Family, Text,   "Material%d_Display",                "",    NoFlush,  nullptr) \
    X(AnimationUnlock,      Family, Bool,   "Material_Animation%d",              false, Plain,    nullptr) \
    X(AnimationSelected,    Family, Bool,   "Animation%d_bSel",                  false, Plain,    nullptr) \
    X(EditBoxNum1,          Fixed,  Int,    "EDIT_BOX_NUM_1",                    0,     Plain,    nullptr) \
    X(EditBoxNum2,          Fixed,  Int,    "EDIT_BOX_NUM_2",                    0,     Plain,    nullptr) \
    X(CurrentStage,         Fixed,  Int,    "CURRENT_STAGE",                     1,     OnChange, nullptr) \
    X(CurrentGirdSkin,      Fixed,  Int,    "CURRENT_GIRDSKIN",                  1001,  OnChange, nullptr) \
    X(DiffSteps,            Fixed,  Int,    "GAME_DIFF_STEPS",                   0,     Plain,    nullptr) \
    X(LastStageLevel,       Fixed,  Int,    "GAME_LAST_STAGE_LEVEL",             1,     Plain,    nullptr) \
    X(RevertFingerTimes,    Fixed,  Int,    "REVERT_FINGER_TIMES",               0,     Plain,    nullptr) \
    X(MiniGameCoins,        Fixed,  Int,    "CURRENT_MINI_GETCOINS",             0,     Plain,    nullptr) \
    X(BoxWordsNum,          Fixed,  Int,    "BOX_WORDS_NUM",                     0,     OnChange, nullptr) \
    X(BoxOpened,            Family, Bool,   "BOX_OPENED_%d",                     false, Plain,    nullptr) \
    X(DailyLevel,           Fixed,  Int,    "DAILY_ID",                          0,     Plain,    nullptr) \
    X(PlayDailyTime,        Fixed,  Double, "PLAY_DAILY_TIME",                   0,     Plain,    nullptr) \
    X(TaAbVersion,          Fixed,  Text,   "TA_AB_VER",                         "",    Plain,    nullptr) \
    X(ShareLoadTime,        Fixed,  Double, "SHARE_LAST_LOADTIME",               0,     Plain,    nullptr) \
    X(UseShopBgNum,         Fixed,  Int,    "UseShopBgNum",                      0,     Plain,    nullptr) \
    X(BuyMaterialNum,       Fixed,  Int,    "BuyMaterialNum",                    0,     Plain,    nullptr) \
    X(FirstChooseMaterial,  Fixed,  Bool,   "FirstChooseMaterial",               false, Plain,    nullptr) \
    X(GuidedUI,             Fixed,  Bool,   "GAME_GUIDED_UI",                    false, Plain,    nullptr) \
    X(GuidedBox,            Fixed,  Bool,   "GUIDED_BOX",                        false, Plain,    nullptr) \
    X(GuideFirstCanSkip,    Fixed,  Bool,   "GAME_GUIDE_FIRST_SKIP",             false, Plain,    nullptr) \
    X(ShowStaticsBtn,       Fixed,  Bool,   "GAME_SHOW_STATICS_BTN",             false, Plain,    nullptr) \
    X(GotGem,               Family, Bool,   "GOT_GEM_%d_%d_%d",                  false, Plain,    nullptr) \
    X(FilledChar,           Family, Bool,   "FILLED_CHAR_%d_%d_%d",              false, Plain,    nullptr) \
    X(VanishNum,            Family, Int,    "VANISH_NUM_%d",                     0,     Plain,    nullptr) \
    X(GuidedProp,           Family, Bool,   "GUIDED_PROP_%d",                    false, Plain,    nullptr) \
    X(PropUnlock,           Family, Bool,   "PROP_UNLOCK_%d",                    false, Plain,    nullptr) \
    X(ProgressOnDay,        Family, Int,    "PROGRESS_NUM_%d_%d_%d",             0,     Counter,  nullptr) \
    X(ProgressBoxOnDay,     Family, Bool,   "PROGRESS_BOX_%d_%d_%d_%d",          false, Plain,    nullptr)
// clang-format on

#define GAME_DATA_KEY_CONSTANT(id, shape, type, text, def, rule, track) \
    inline constexpr Key<type> id{text, def, Shape::shape, Rule::rule, track};
// Makes one constant per row, named by the first column: `gamedata::Coins` is a `Key<Int>` with
// the text `My_Coins`, default 0 and the rule OnChange. `inline` makes all including files share
// one object per key. The names in the rows are looked up at this point, so the hooks and remote
// defaults must be declared above it. Two rows with the same id fail to compile as a redefinition,
// but two rows with the same text do compile and would share one stored value.
GAME_DATA_KEYS(GAME_DATA_KEY_CONSTANT)
#undef GAME_DATA_KEY_CONSTANT

// Every row, for tools and tests that walk the whole table.
struct KeyInfo {
    // The row's id turned into text, such as `Coins`; the store knows the value by `text` instead.
    const char* name;
    // The same literal as in the typed key, so Family formats and Period names are just as
    // incomplete here; a tool has to finish them before it looks anything up.
    const char* text;
    // Lets a walk over the table pick out the Fixed rows, whose text works as a key directly.
    Shape shape;
    // The runtime form of the T in `Key<T>`, chosen by `storeType`: an Int row gives
    // `StoreType::Int` and a Text row `StoreType::String`. It is what lets rows of different types
    // sit in one array.
    engine::StoreType type;
    // The row's rule, copied so that the table can be checked without the typed constants.
    Rule rule;
};
// Keeps the order of the list. Its entries are built from constants alone, so the table is filled
// before any dynamic initialiser runs and other static objects may read it.
extern const KeyInfo kAllKeys[];
// The bound for a loop over `kAllKeys`: this declaration gives no array size, so neither `sizeof`
// nor a range-based for works on it outside the defining source. Valid indexes run from 0 to
// `kAllKeysCount - 1`, and the count follows the list when a row is added.
extern const size_t kAllKeysCount;

}  // namespace gamedata
