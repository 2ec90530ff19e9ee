/*
 * Checks the player-data service by calling its setters and then looking at both the stored value
 * and the side effects: key-value writes, analytics properties and events, log lines and
 * notifications. The fixture's clock stands at noon on 14 February 2024 until a test moves it,
 * which the dated keys depend on. Where a test counts effects, it first clears the log, the write
 * list or a pending flag, so that its preparation is not counted. The last group plants developer
 * switches in an asset before the service first reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/BrProp.h"
#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "engine/events/CustomEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "tests/support/GameFixture.h"

namespace apptest {

using testsupport::GameFixture;
namespace {

// Returned by reference so that a test can lower a property's isPending flag and see whether a
// later setter raises it again.
TAData::User::SetGroup& userProperties() {
    return TAData::getInstance()->user.setGroup;
}

TAData::Common& superProperties() {
    return TAData::getInstance()->common;
}

// Analytics pushes its start values, read from the player's data, when it is created. Created first,
// what a test counts is the setter's own work.
void startAnalytics() {
    TAData::getInstance();
}

// The text is matched as logged, so number formats matter: an int balance appears as 10, a float
// best as 300.0.
size_t superPushes(const std::string& text) {
    return engine::Log::count("zrlog setSuper " + text);
}

using Coins = GameFixture;

TEST_F(Coins, NegativeStoredBalanceReadsZeroAndAGainCountsFromZero) {
    sendAnalytics();
    startAnalytics();
    // Planted straight in the store, because the setter refuses negative balances.
    store()->setInt("My_Coins", -5);
    EXPECT_EQ(data()->getCurrentCoins(), 0);

    // The gain is measured from the 0 that was read, not from the stored -5, so change_num is 10
    // and not 15. The last two arguments come out as reason and sub_reason, and true asks for the
    // notification.
    data()->setCurrentCoins(10, true, 4, 7);

    EXPECT_EQ(data()->getCurrentCoins(), 10);
    EXPECT_EQ(data()->getEarnedCoins(), 10);
    EXPECT_EQ(sentEvents("money_flow"),
              std::vector<std::string>({R"({"level":1,"coin_type":1,"action":0,)"
                                        R"("change_num":10,"after_num":10,"reason":4,)"
                                        R"("sub_reason":7})"}));
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);
    EXPECT_EQ(userProperties().earned_coin.getValue(), 10);
    EXPECT_EQ(userProperties().last_coin.getValue(), 10);
    EXPECT_EQ(superPushes(R"({"earned_coins":10})"), 1u);
    EXPECT_EQ(superPushes(R"({"coin":10})"), 1u);
}

TEST_F(Coins, AnUnchangedOrNegativeBalanceChangesNothing) {
    sendAnalytics();
    data()->setCurrentCoins(50, true, 0, 0);
    engine::Log::clear();
    engine::NotificationCenter::getInstance()->clearLog();
    store()->clearWrites();
    // A flush without a write would leave the write list empty, so flushes are compared on their
    // own.
    uint64_t flushes = store()->flushCount();

    data()->setCurrentCoins(50, true, 0, 0);
    data()->setCurrentCoins(-1, true, 0, 0);

    EXPECT_TRUE(store()->writes().empty());
    EXPECT_EQ(store()->flushCount(), flushes);
    EXPECT_TRUE(sentEvents("money_flow").empty());
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 0u);
    EXPECT_EQ(data()->getCurrentCoins(), 50);
}

TEST_F(Coins, ASpendCountsOnlyTheSpentTotal) {
    sendAnalytics();
    data()->setCurrentCoins(100, false, 0, 0);
    engine::Log::clear();
    // Lowered by hand, so a spend that pushed the earned total again would show.
    userProperties().earned_coin.isPending = false;

    // From 100 to 40 the event carries a positive 60 with action 1. The 60 goes to the spent
    // total, and the earned total stays at 100.
    data()->setCurrentCoins(40, false, 4, 99);

    EXPECT_EQ(store()->getInt("Spend_Coins"), 60);
    EXPECT_EQ(data()->getEarnedCoins(), 100);
    EXPECT_EQ(userProperties().used_coin.getValue(), 60);
    EXPECT_FALSE(userProperties().earned_coin.isPending);
    EXPECT_EQ(engine::Log::count(R"(zrlog setSuper {"earned_coins":100})"), 0u);
    EXPECT_EQ(superPushes(R"({"coin":40})"), 1u);
    EXPECT_EQ(sentEvents("money_flow"),
              std::vector<std::string>({R"({"level":1,"coin_type":1,"action":1,)"
                                        R"("change_num":60,"after_num":40,"reason":4,)"
                                        R"("sub_reason":99})"}));
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 0u);
}

using Periods = GameFixture;

// 14 February is day 44 counted from 0 (31 + 13). Its week is (44 + 7 - 1) / 7 = 7, since 1
// January 2024 was a Monday. Months count from 1. The year and all-time keys carry fewer parts,
// and types outside 0 to 4 have no key.
TEST_F(Periods, KeysOnValentinesDay2024) {
    struct Case {
        int type;
        const char* best;
        const char* breakBest;
    };
    for (const Case& c : std::vector<Case>{
             {0, "0_2024_44_GAME_BEST_SCORE_BY_TYPE", "0_2024_44_GAME_BREAK_BEST_BY_TYPE"},
             {1, "1_2024_7_GAME_BEST_SCORE_BY_TYPE", "1_2024_7_GAME_BREAK_BEST_BY_TYPE"},
             {2, "2_2024_2_GAME_BEST_SCORE_BY_TYPE", "2_2024_2_GAME_BREAK_BEST_BY_TYPE"},
             {3, "3_2024_GAME_BEST_SCORE_BY_TYPE", "3_2024_GAME_BREAK_BEST_BY_TYPE"},
             {4, "4_GAME_BEST_SCORE_BY_TYPE", "4_GAME_BREAK_BEST_BY_TYPE"},
             {5, "", ""},
             {-1, "", ""},
         }) {
        EXPECT_EQ(data()->getGameBestScoreTypeKey(c.type), c.best) << c.type;
        EXPECT_EQ(data()->getBreakBestTypeKey(c.type), c.breakBest) << c.type;
    }
}

// The week number is (day of year + 7 − weekday of 1 January) / 7: weeks are counted in blocks of
// seven days from the day of the year equal to that weekday, not from Sundays.
TEST_F(Periods, WeeksCountFromTheWeekdayOfFirstJanuary) {
    struct Case {
        double when;
        const char* key;
    };
    // Days count from 0 and the division drops the remainder. 8 January 2023 gives (7 + 7 - 0) / 7
    // = 2, 1 January 2024 gives (0 + 7 - 1) / 7 = 0, and 31 December 2024 gives (365 + 7 - 1) / 7
    // = 53. The first days of a year can therefore fall in week 0.
    for (const Case& c : std::vector<Case>{
             {utc(2023, 1, 1), "1_2023_1_GAME_BEST_SCORE_BY_TYPE"},  // a Sunday
             {utc(2023, 1, 7), "1_2023_1_GAME_BEST_SCORE_BY_TYPE"},
             {utc(2023, 1, 8), "1_2023_2_GAME_BEST_SCORE_BY_TYPE"},
             {utc(2024, 1, 1), "1_2024_0_GAME_BEST_SCORE_BY_TYPE"},  // a Monday
             {utc(2024, 1, 2), "1_2024_1_GAME_BEST_SCORE_BY_TYPE"},
             {utc(2024, 1, 8), "1_2024_1_GAME_BEST_SCORE_BY_TYPE"},
             {utc(2024, 1, 9), "1_2024_2_GAME_BEST_SCORE_BY_TYPE"},
             {utc(2024, 12, 31), "1_2024_53_GAME_BEST_SCORE_BY_TYPE"},  // day 365 of a leap year
         }) {
        setClock(c.when);
        EXPECT_EQ(data()->getGameBestScoreTypeKey(kBestScoreWeek), c.key);
    }
}

TEST_F(Periods, DatedKeysFollowTheLocalCalendar) {
    setenv("TZ", "Asia/Tokyo", 1);
    // The C library keeps its own copy of the zone, so changing TZ counts only once it is read
    // again.
    tzset();
    setClock(utc(2024, 2, 14, 20));  // 05:00 on 15 February in Tokyo
    EXPECT_EQ(data()->getGameBestScoreTypeKey(kBestScoreToday), "0_2024_45_GAME_BEST_SCORE_BY_TYPE");
    data()->addTodayMergeNumberCount(2);
    data()->setTodayLoadGame();
    // The two counters date their keys differently: merges use the zero-based day of the year,
    // starts use month and day.
    EXPECT_EQ(store()->getInt("GAME_TODAY_MERGE_NUMBER_COUNT_2024_45"), 2);
    EXPECT_EQ(store()->getInt("TODAY_LOAD_TIMES_2024_2_15"), 1);

    setClock(utc(2024, 12, 31, 16));  // 01:00 on 1 January 2025 in Tokyo
    EXPECT_EQ(data()->getGameBestScoreTypeKey(kBestScoreYear), "3_2025_GAME_BEST_SCORE_BY_TYPE");
    // 1 January 2025 is a Wednesday, so (0 + 7 - 3) / 7 = 0.
    EXPECT_EQ(data()->getGameBestScoreTypeKey(kBestScoreWeek), "1_2025_0_GAME_BEST_SCORE_BY_TYPE");
    // The environment belongs to the whole process, and other tests expect UTC dates. EXPECT
    // failures do not leave the function, so this reset is reached even when a check above fails.
    setenv("TZ", "UTC", 1);
    tzset();
}

TEST_F(Periods, ATypeOutsideTheFivePeriodsReadsZeroAndWritesNothing) {
    // Valid types run from 0 to 4, and the probes lie on both sides. Setters must drop the value
    // here, as no period owns a key it could go under.
    data()->setGameBestScoreByType(5, 100.0f);
    data()->setBreakBestByType(-1, 3);
    data()->addBreakBestByType(7);
    data()->setStageBestTimeByType(5, 30.0);
    EXPECT_TRUE(store()->writes().empty());
    EXPECT_EQ(data()->getGameBestScoreByType(5), 0.0f);
    EXPECT_EQ(data()->getBreakBestByType(-1), 0);
    EXPECT_EQ(data()->getStageBestTimeByType(5), 0.0);
}

TEST_F(Periods, ABestIsStoredOnlyWhenBeatenAndThenReported) {
    startAnalytics();
    data()->setGameBestScoreByType(kBestScoreAllTime, 300.0f);
    EXPECT_EQ(data()->getBestScore(), 300);
    EXPECT_EQ(userProperties().best_point.getValue(), 300.0f);
    EXPECT_EQ(superPushes(R"({"best_point":300.0})"), 1u);

    userProperties().best_point.isPending = false;
    store()->clearWrites();
    // An equal score is not a new best: the comparison is strict, so 300 after 300 neither writes
    // nor reports.
    data()->setGameBestScoreByType(kBestScoreAllTime, 300.0f);
    data()->setGameBestScoreByType(kBestScoreAllTime, 250.0f);
    EXPECT_TRUE(store()->writes().empty());
    EXPECT_FALSE(userProperties().best_point.isPending);
    EXPECT_EQ(superPushes(R"({"best_point":300.0})"), 1u);

    // The legacy all-time key follows only scores above the period best.
    data()->setBestScore(200);
    // Asking for the type tells an absent key from a stored zero. 200 is below the all-time best
    // of 300, so nothing is written, while 301 passes.
    EXPECT_FALSE(store()->typeOf("BEST_SCORE").has_value());
    data()->setBestScore(301);
    EXPECT_EQ(store()->getInt("BEST_SCORE"), 301);
}

TEST_F(Periods, ABestOutsideItsRangeOrARealThatIsNotFiniteIsNeverStored) {
    data()->setGameBestScoreByType(kBestScoreAllTime, 300.0f);
    data()->setTotalGameTime(60.0f);
    store()->clearWrites();
    const float inf = std::numeric_limits<float>::infinity();
    // Scores must be finite, not negative and small enough for the int that getBestScore returns.
    // 3e9 is finite but larger than 2147483647. A plain greater-than check would let infinity
    // through, and it could never be beaten again.
    for (float bad : {inf, -inf, std::nanf(""), -1.0f, 3e9f}) {
        SCOPED_TRACE(bad);
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            data()->setGameBestScoreByType(type, bad);
        }
        // The time setters get the non-finite values alone. For -1 and 3e9 this test makes no
        // claim about them.
        if (!std::isfinite(bad)) {
            data()->setTotalGameTime(bad);
            data()->addTotalGameTime(bad);
            data()->setServerTimerOffset(static_cast<double>(bad));
        }
    }
    EXPECT_TRUE(store()->writes().empty());
    EXPECT_EQ(data()->getGameBestScoreByType(kBestScoreAllTime), 300.0f);
    EXPECT_EQ(data()->getGameBestScoreByType(kBestScoreToday), 0.0f);
    EXPECT_EQ(data()->getTotalGameTime(), 60.0f);
    // The top of the range is a best like any other.
    data()->setGameBestScoreByType(kBestScoreAllTime, 2147483520.0f);
    // 2147483520 is 2^31 - 128, the largest float below 2^31. The next float is 2^31 itself, which
    // no longer fits an int.
    EXPECT_EQ(data()->getBestScore(), 2147483520);
}

TEST_F(Periods, TheStageBestTimeKeepsTheShortestTime) {
    data()->setStageBestTimeByType(kBestScoreToday, -1.0);
    // The time shares the break-best key of its period and adds a suffix, so changing that key
    // also moves the stored times.
    EXPECT_FALSE(store()->typeOf("0_2024_44_GAME_BREAK_BEST_BY_TYPE_time").has_value());
    // Here the smaller value wins, the reverse of the scores. The first time must be accepted
    // although there is none to beat; then 40 is ignored and 20 replaces 30.
    data()->setStageBestTimeByType(kBestScoreToday, 30.0);
    data()->setStageBestTimeByType(kBestScoreToday, 40.0);
    EXPECT_EQ(data()->getStageBestTimeByType(kBestScoreToday), 30.0);
    data()->setStageBestTimeByType(kBestScoreToday, 20.0);
    EXPECT_EQ(data()->getStageBestTimeByType(kBestScoreToday), 20.0);
}

using DailyCounters = GameFixture;

TEST_F(DailyCounters, MergedDigitsSendTheDailyTasksAtExactly100And200) {
    sendAnalytics();
    // The event depends on the value written being equal to 100 or 200, not on crossing it or on
    // having been sent before. Writing 100 twice sends task 0 twice; 101 and 198 send nothing; 198
    // + 2 sends task 1; 202 sends nothing.
    data()->setTodayMergeNumberCount(100);
    data()->setTodayMergeNumberCount(100);
    data()->addTodayMergeNumberCount(1);
    data()->setTodayMergeNumberCount(198);
    data()->addTodayMergeNumberCount(2);
    data()->addTodayMergeNumberCount(2);

    const std::string task0 = R"({"level":1,"task_id":"0","task_day":"2024-02-14 12:00:00"})";
    const std::string task1 = R"({"level":1,"task_id":"1","task_day":"2024-02-14 12:00:00"})";
    EXPECT_EQ(sentEvents("daily_task"), std::vector<std::string>({task0, task0, task1}));
    EXPECT_EQ(data()->getTodayMergeNumberCount(), 202);

    // The day is part of the counter's key, so a new day reads 0 without anything being reset.
    advanceClock(86400);
    EXPECT_EQ(data()->getTodayMergeNumberCount(), 0);
}

TEST_F(DailyCounters, StartsCountADayOnlyOnItsFirstStart) {
    struct Start {
        double when;
        int times;
        int days;
    };
    startAnalytics();
    // The third start is the first on a new day and raises the days to 2. The fourth, a minute
    // later, adds to the starts alone.
    for (const Start& s : std::vector<Start>{{kValentine, 1, 1},
                                             {kValentine + 3600, 2, 1},
                                             {kValentine + 86400, 3, 2},
                                             {kValentine + 86400 + 60, 4, 2}}) {
        setClock(s.when);
        // A start updates the total, the day count and the day's own counter, yet they must reach
        // the file in one flush.
        uint64_t flushes = store()->flushCount();
        data()->setTodayLoadGame();
        EXPECT_EQ(store()->flushCount(), flushes + 1) << "one flush per start";
        EXPECT_EQ(data()->getTotalLoadTimes(), s.times);
        EXPECT_EQ(data()->getTotalLoadDays(), s.days);
        EXPECT_EQ(userProperties().total_login.getValue(), s.times);
    }
    EXPECT_EQ(superProperties().play_days.getValue(), 2);
    EXPECT_EQ(store()->getInt("TODAY_LOAD_TIMES_2024_2_14"), 2);
    EXPECT_EQ(store()->getInt("TODAY_LOAD_TIMES_2024_2_15"), 2);
}

using BadInput = GameFixture;

TEST_F(BadInput, AValueOfAnotherTypeReadsAsTheDefaultAndIsReportedOnce) {
    // The planting and reading lambdas capture nothing and can be stored in a table because
    // store() and data() are static in the fixture.
    struct Case {
        const char* key;
        std::function<void()> plant;
        std::function<bool()> readsDefault;
    };
    std::vector<Case> cases = {
        {"My_Coins", [] { store()->setString("My_Coins", "lots"); },
         [] { return data()->getCurrentCoins() == 0; }},
        {"PLAY_TIMES", [] { store()->setFloat("PLAY_TIMES", 3.0f); },
         [] { return data()->getPlayTimes() == 0; }},
        {"GAME_PROP_TIPS_NUM", [] { store()->setBool("GAME_PROP_TIPS_NUM", true); },
         [] { return data()->getGamePropTipsNum() == 5; }},
        {"LastVersion", [] { store()->setInt("LastVersion", 3); },
         [] { return data()->GetLastVersion() == "0"; }},
        {"GAME_GUIDED", [] { store()->setInt("GAME_GUIDED", 1); }, [] { return data()->ShouldGuide(); }},
    };
    for (const Case& c : cases) {
        c.plant();
        size_t errors = errorLines();
        EXPECT_TRUE(c.readsDefault()) << c.key;
        // The repeated read is deliberate: the default must come back again, but the error line
        // must not.
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_EQ(errorLines(), errors + 1) << c.key << " is reported once";
    }

    // The next write stores the key's own type again.
    data()->setPlayTimes(4);
    // The key held a float before this write, so the type shows that the setter replaced it and
    // did not keep the old one.
    EXPECT_EQ(store()->typeOf("PLAY_TIMES"), engine::StoreType::Int);
    EXPECT_EQ(data()->getPlayTimes(), 4);
}

TEST_F(BadInput, ADamagedStoreFileGivesDefaultsAndTheStoreKeepsWorking) {
    std::string garbage(4096, '\0');
    for (size_t i = 0; i < garbage.size(); ++i) {
        // Computed from the index, so the bytes are the same on each run and a failure can be
        // repeated.
        garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    // This has to come before the test's first data() call, so that the reads below can meet the
    // garbage.
    writable().write(engine::KeyValueStore::kFileName, garbage);

    EXPECT_EQ(data()->getPlayTimes(), 0);
    EXPECT_EQ(data()->getGamePropTipsNum(), 5);
    EXPECT_TRUE(data()->ShouldGuide());
    data()->setPlayTimes(3);
    data()->setGameBestScoreByType(kBestScoreAllTime, 120.0f);
    // The values are read again after the reload, so memory alone cannot satisfy the checks.
    store()->reloadAfterKill();
    EXPECT_EQ(data()->getPlayTimes(), 3);
    EXPECT_EQ(data()->getBestScore(), 120);
}

using Progress = GameFixture;

TEST_F(Progress, TheFirstRoundRatioNeedsBothCounts) {
    // The property is add-times divided by starts. With 0 starts there is no ratio and nothing is
    // pushed. Either setter can complete the pair: 1 / 4 gives 0.25, then 2 / 4 gives 0.5, both
    // exact in a float.
    data()->setStartStageLevelTimes(0);
    data()->setInitStageUseAddTimes(1);
    EXPECT_FALSE(userProperties().start_round_1.isPending);

    data()->setStartStageLevelTimes(4);
    EXPECT_EQ(userProperties().start_round_1.getValue(), 0.25f);
    data()->addInitStageUseAddTimes();
    EXPECT_EQ(userProperties().start_round_1.getValue(), 0.5f);
}

TEST_F(Progress, PropertiesFollowOnlyTheWritesThatHappen) {
    data()->setMaxStageLevel(5);
    data()->setGameNormalMapLibOffset(3);
    EXPECT_EQ(userProperties().round_history_max.getValue(), 5);
    EXPECT_EQ(userProperties().difficulty.getValue(), 3);
    userProperties().round_history_max.isPending = false;
    userProperties().difficulty.isPending = false;

    // The two calls are dropped for different reasons: 3 is below the maximum of 5, while the
    // offset is merely unchanged.
    data()->setMaxStageLevel(3);
    data()->setGameNormalMapLibOffset(3);
    EXPECT_FALSE(userProperties().round_history_max.isPending);
    EXPECT_FALSE(userProperties().difficulty.isPending);

    data()->setTotalGameTime(100.0f);
    data()->addTotalGameTime(12.7f);
    EXPECT_FLOAT_EQ(data()->getTotalGameTime(), 112.7f);
    // The property is a whole number and loses the fraction: 112.7 is reported as 112.
    EXPECT_EQ(userProperties().total_time.getValue(), 112);

    data()->setPlayTimes(12);
    EXPECT_EQ(userProperties().total_num.getValue(), 12);
    EXPECT_EQ(superPushes(R"({"stage":12})"), 1u);
}

TEST_F(Progress, TargetIndexesAreValidOnlyForZeroAndOne) {
    // The setters store bad values as they are; the validity check alone judges them. As 2 follows
    // a valid 1, a setter that refused it would leave 1 behind and fail the last case.
    for (auto [stored, valid] :
         std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {1, true}, {2, false}}) {
        data()->setScoreTargetIndex(stored);
        data()->setStageTargetIndex(stored);
        EXPECT_EQ(data()->isScoreTargetVilid(), valid) << stored;
        EXPECT_EQ(data()->isStageTargetVilid(), valid) << stored;
    }
}

TEST_F(Progress, ALevelUpIsReportedWithTheNewLevel) {
    sendAnalytics();
    data()->setPlayerLevel(6);
    EXPECT_EQ(userProperties().current_level.getValue(), 6);
    // The common level field is already 6 here, so the level must be stored before the event is
    // built.
    EXPECT_EQ(sentEvents("levelup"), std::vector<std::string>({R"({"level":6,"after_level":6})"}));
}

TEST_F(Progress, WatchedVideosCountTowardAchievementNineFromLevelSix) {
    std::vector<std::vector<int>> changes;
    const engine::Subscription listening =
        listenCustom("EVENT_ACHIEVE_VALUE_CHANGED", [&](engine::CustomEvent* event) {
            // The event carries three ints: the achievement, its old value and its new one. They
            // are copied during the callback, so nothing depends on how long the sender's array
            // lives.
            const int* values = static_cast<const int*>(event->getUserData());
            changes.push_back({values[0], values[1], values[2]});
        });
    // Level 5 is the last one at which videos do not count, so neither the value nor the event may
    // move.
    data()->setPlayerLevel(5);
    data()->addWatchVideoNum();
    EXPECT_EQ(data()->getComboNum(9), 0);
    EXPECT_TRUE(changes.empty());

    data()->setPlayerLevel(6);
    data()->setComboNum(9, 4);
    // Setting the starting value of 4 can raise events of its own, so both records are emptied
    // before the video is added.
    changes.clear();
    engine::NotificationCenter::getInstance()->clearLog();
    data()->addWatchVideoNum();
    EXPECT_EQ(data()->getComboNum(9), 5);
    EXPECT_EQ(changes, std::vector<std::vector<int>>({{9, 4, 5}}));
    EXPECT_EQ(notificationCount("NOTIFICATION_ACHIEVEMENTCOMPLETE"), 1u);
}

using DailyGoals = GameFixture;

TEST_F(DailyGoals, TodaysPrizeNumbersRestartOnANewDay) {
    struct Case {
        const char* stamp;
        double stampTime;  // 0: no stamp stored
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {"none", 0, 1},
             {"today", kValentine - 3600, 3},
             {"yesterday", kValentine - 86400, 1},
             // Only a later day restarts them: a stamp of tomorrow (the clock was set back) does not.
             {"tomorrow", kValentine + 86400, 3}}) {
        // Both stamps go first, or the "none" case could meet one left from elsewhere and later
        // cases the one before them.
        store()->remove("BONUS_GOT_TIME_STAMP");
        store()->remove("BONUS_OPEN_TIME_STAMP");
        if (c.stampTime != 0) {
            store()->setDouble("BONUS_GOT_TIME_STAMP", c.stampTime);
            store()->setDouble("BONUS_OPEN_TIME_STAMP", c.stampTime);
        }
        // The numbers are set after the stamps, and yet yesterday's case still reads 1: these
        // setters do not renew the stamp, so a caller has to keep the two in step.
        data()->setTodayBonusGotNO(3);
        data()->setTodayBonusOpenNO(3);
        EXPECT_EQ(data()->getTodayBonusGotNO(), c.expected) << c.stamp;
        EXPECT_EQ(data()->getTodayBonusOpenNO(), c.expected) << c.stamp;
        EXPECT_EQ(store()->getInt("TODAY_GOT_BONUS_NO"), 3) << "the getter rewrites nothing";
    }
}

TEST_F(DailyGoals, SavingTheCountDownBoxNeverRaisesTheStoredTime) {
    struct Case {
        double stored;
        float running;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{120, 300, 120}, {600, 250, 250}}) {
        data()->setCountBoxRemainTime(static_cast<float>(c.stored));
        GameDelegate::countBoxRemainTime = c.running;
        // Without an argument the setter takes the running time from GameDelegate and keeps the
        // smaller of the two. 300 against a stored 120 leaves 120, and 250 against 600 stores 250.
        data()->setCountBoxRemainTime();
        EXPECT_EQ(data()->getCountBoxRemainTime(), c.expected);
    }
    data()->resetCountBoxRemainTime();
    EXPECT_EQ(data()->getCountBoxRemainTime(), 600.0f);
}

TEST_F(DailyGoals, AWatchedVideoRestartsTheAdCoolDowns) {
    sendAnalytics();
    data()->setGameStartTimes(7);
    // An old stamp, so that finding the current time below proves the restart.
    data()->setFinishADLatestLoadTime(5.0);
    // The cool-downs restart at a count of 2 as well, whereas the daily task is sent at 1. The
    // level for the next interstitial takes the number of game starts, 7.
    data()->setDailyGoalsPlayVideoTimes(2);
    EXPECT_TRUE(sentEvents("daily_task").empty());
    EXPECT_EQ(data()->getFinishADLatestLoadTime(), kValentine);
    EXPECT_EQ(data()->getUseToolsADLatestLoadTime(), kValentine);
    EXPECT_EQ(data()->getShowInterLevel(), 7);

    data()->setDailyGoalsPlayVideoTimes(1);
    data()->setDailyGoalsPlayChallengeTimes(1);
    EXPECT_EQ(sentEvents("daily_task"),
              std::vector<std::string>({R"({"level":1,"task_id":"3","task_day":"2024-02-14 12:00:00"})",
                                        R"({"level":1,"task_id":"2","task_day":"2024-02-14 12:00:00"})"}));
}

TEST_F(DailyGoals, ANegativeStarCountIsRefusedWithOneAssertionLine) {
    data()->setStarPreNum(4);
    data()->setStarPreNum(-1);
    EXPECT_EQ(data()->getStarPreNum(), 4);
    EXPECT_EQ(logCount("GameDataService: setStarPreNum"), 1u);
}

using Ads = GameFixture;

TEST_F(Ads, EachBonusVideoFailureLowersTheGradeDownToOne) {
    struct Case {
        int grade;
        int failures;
        int gradeAfter;
        int countAfter;
    };
    // One call lowers the grade by one step however many failures it brings: grade 2 with 5
    // failures ends at 1, not below. Lowering clears the count. At grade 1 nothing is lowered, so
    // the count stays.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 1}, {3, 0, 3, 0}, {3, 1, 2, 0}, {2, 5, 1, 0}}) {
        // The grade goes in first because the failure setter does the lowering.
        data()->setcurrentBounsVideoType(c.grade);
        data()->setCurrentBounsVideoFailTimes(c.failures);
        EXPECT_EQ(data()->getcurrentBounsVideoType(), c.gradeAfter) << c.grade << "/" << c.failures;
        EXPECT_EQ(data()->getCurrentBounsVideoFailTimes(), c.countAfter) << c.grade << "/" << c.failures;
    }
}

TEST_F(Ads, FlipCardFailuresLowerTheGradeAtTheRemoteThreshold) {
    struct Case {
        int grade;
        int failures;
        int gradeAfter;
        int countAfter;
    };
    // The remote threshold is absent: its default is one failure.
    for (const Case& c : std::vector<Case>{{2, 1, 1, 0}, {2, 0, 2, 0}, {1, 3, 1, 3}}) {
        data()->setcurrentFlipInterType(c.grade);
        data()->setCurrentFlipInterFailTimes(c.failures);
        EXPECT_EQ(data()->getcurrentFlipInterType(), c.gradeAfter) << c.grade << "/" << c.failures;
        EXPECT_EQ(data()->getCurrentFlipInterFailTimes(), c.countAfter) << c.grade << "/" << c.failures;
    }
}

TEST_F(Ads, TheTwoAdStampsMoveTogetherAndTheRewardListHoldsTheLastTool) {
    data()->setFinishADLatestLoadTime(10.0);
    EXPECT_EQ(data()->getUseToolsADLatestLoadTime(), 10.0);
    data()->setUseToolsADLatestLoadTime(20.0);
    EXPECT_EQ(data()->getFinishADLatestLoadTime(), 20.0);
    EXPECT_TRUE(data()->getCurrentLevelFlipLoadFailed());

    data()->addRewardTool(5);
    data()->addRewardTool(9);
    // The second tool replaces the first, so the list holds at most one after these calls.
    EXPECT_EQ(data()->getRewardVector(), std::vector<BrPropId>({9}));
    data()->removeRewardTool();
    EXPECT_TRUE(data()->getRewardVector().empty());
}

using Settings = GameFixture;

TEST_F(Settings, FlagsThatHoldWithoutAnyStoredValue) {
    EXPECT_TRUE(data()->ShouldGuide());
    // Item 0 of each kind belongs to the player from the start. For material 0 that covers its
    // blocks up to index 14, the last one.
    EXPECT_TRUE(data()->getShopBgPurchased(0));
    EXPECT_TRUE(data()->getAnimationIdUnlock(0));
    EXPECT_TRUE(data()->getMaterialBlocksIdUnlock(0, 14));
    EXPECT_TRUE(data()->getChallengeGameOpen());
    EXPECT_FALSE(data()->ShouldShowVibrate());
    data()->setMapSize(10);
    EXPECT_EQ(data()->getMapSize(), 8) << "the stored size needs the test switch";
    data()->SetGuided(true);
    EXPECT_FALSE(data()->ShouldGuide());
}

TEST_F(Settings, ProgressBoxesCountFromTheFirstAndGiveAtMostFourCups) {
    for (int box : {0, 1, 3}) {
        data()->setOpenedProgressBox(box);
    }
    // Counting stops at the first gap: boxes 0 and 1 are open and 2 is not, so box 3 does not
    // count.
    EXPECT_EQ(data()->getTodayProgressBoxNum(), 2);
    // Two boxes are too few for a cup. The month is given from 1, and the day before has its own
    // count, still 0.
    EXPECT_EQ(data()->getProgressCupNum(2024, 2, 14), 0);
    EXPECT_EQ(data()->getProgressBoxNum(2024, 2, 13), 0);
    for (int box = 0; box < 14; ++box) {
        data()->setOpenedProgressBox(box);
    }
    EXPECT_EQ(data()->getTodayProgressBoxNum(), 14);
    EXPECT_EQ(data()->getProgressCupNum(2024, 2, 14), 4);
}

TEST_F(Settings, ShopChangesRaiseTheirSigns) {
    data()->setShopBgPurchased(3, true);
    EXPECT_TRUE(data()->getShopBgSign(3));
    // One purchase posts this twice, so a listener must cope with running twice.
    EXPECT_EQ(notificationCount("NOTIFICATION_SHOPBGPURCHASED"), 2u);

    data()->setMaterialBlocksIdUnlock(2, 0, true);
    EXPECT_TRUE(data()->getShopMaterialSign(2)) << "the first block makes the material new";
    // Lowered by hand, so that the next unlock shows whether a later block raises it again.
    data()->setShopMaterialSign(2, false);
    data()->setMaterialBlocksIdUnlock(2, 1, true);
    EXPECT_FALSE(data()->getShopMaterialSign(2));

    data()->setAnimationIdUnlock(4, true);
    EXPECT_TRUE(data()->getShopAnimationSign());

    data()->setShopMaterialSign(5, true);
    data()->setBlockMatID(5);
    EXPECT_FALSE(data()->getShopMaterialSign(5)) << "choosing a material clears its sign";
}

TEST_F(Settings, TheShopOpensWhenTheCoinsReachAPrice) {
    data()->setCurrentCoins(99, false, 0, 0);
    EXPECT_FALSE(data()->checkShopCanOpen());
    data()->setCurrentCoins(100, false, 0, 0);
    EXPECT_TRUE(data()->checkShopCanOpen());
    // Buying these four takes them out of the comparison. The cheapest background left then costs
    // 1500, so 1499 is not enough. A balance equal to the price is.
    for (int background = 1; background <= 4; ++background) {
        data()->setShopBgPurchased(background, true);
    }
    data()->setCurrentCoins(1499, false, 0, 0);
    EXPECT_FALSE(data()->checkShopCanOpen());
    data()->setCurrentCoins(1500, false, 0, 0);
    EXPECT_TRUE(data()->checkShopCanOpen());

    data()->setCurrentCoins(19, false, 0, 0);
    EXPECT_FALSE(data()->checkSkinCanOpen());
    data()->setCurrentCoins(20, false, 0, 0);
    EXPECT_TRUE(data()->checkSkinCanOpen());
}

TEST_F(Settings, MiniGameCoinsAreCreditedThroughTheCoinSetter) {
    sendAnalytics();
    data()->setCurrentCoins(10, false, 0, 0);
    data()->setCurrentMiniGameGetCoins(40);
    data()->levelUpInMiniGameUpLoadData();
    EXPECT_EQ(data()->getCurrentCoins(), 50);
    // The first credit of 10 has sent an event too, so the last one is checked. 10 + 40 gives 50,
    // and both reason fields carry 99.
    EXPECT_EQ(sentEvents("money_flow").back(), R"({"level":1,"coin_type":1,"action":0,"change_num":40,)"
                                               R"("after_num":50,"reason":99,"sub_reason":99})");
}

TEST_F(Settings, TheDailyLevelOpensOnTheNextLocalDay) {
    data()->setPlayedDaily();
    // Six seconds are enough under the PlayDaily5Sec switch, so this also shows that the switch is
    // off by default.
    advanceClock(6);
    EXPECT_FALSE(data()->canPlayDaily());
    // About twelve hours after noon, not a full day: the change of date counts, not the time
    // elapsed.
    setClock(utc(2024, 2, 15, 0, 0, 1));
    EXPECT_TRUE(data()->canPlayDaily());
}

// The developer switches of "test.json"; the file is read once per process, so each case runs alone.
struct SwitchCase {
    // Becomes part of the gtest test name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* file;
    // Receives the service as an argument because these lambdas are written outside a fixture and
    // cannot call data() unqualified.
    std::function<void(GameDataService*)> check;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SwitchCase.
// Without it, failures would print the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class TestSwitches : public GameFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TestSwitches, ChangeWhatThePlayerDataAnswers) {
    // Written before data() is first called here; once the switches have been read, a later file
    // would change nothing.
    writeAsset("test.json", GetParam().file);
    GetParam().check(data());
}

INSTANTIATE_TEST_SUITE_P(
    PlayerData, TestSwitches,
    ::testing::Values(SwitchCase{"VideoTest", R"({"VideoTest": true})",
                                 [](GameDataService* d) {
                                     EXPECT_FALSE(d->ShouldGuide());
                                     EXPECT_FALSE(d->ShouldGuideUI());
                                     EXPECT_TRUE(d->getShopBgPurchased(5));
                                     EXPECT_TRUE(d->getShopBgSign(5));
                                     EXPECT_TRUE(d->getShopMaterialSign(5));
                                     EXPECT_TRUE(d->getShopAnimationSign());
                                     EXPECT_TRUE(d->getMaterialBlocksIdUnlock(3, 4));
                                 }},
                      SwitchCase{"Publicity", R"({"Publicity": true})",
                                 [](GameDataService* d) {
                                     // This switch opens the material blocks but leaves the guide
                                     // and the shop backgrounds as they were.
                                     EXPECT_TRUE(d->getMaterialBlocksIdUnlock(3, 4));
                                     EXPECT_TRUE(d->ShouldGuide());
                                     EXPECT_FALSE(d->getShopBgPurchased(5));
                                 }},
                      SwitchCase{"FaceShop", R"({"FaceShop": true})",
                                 [](GameDataService* d) {
                                     EXPECT_TRUE(d->getMaterialBlocksIdUnlock(3, 4));
                                     EXPECT_TRUE(d->getUIToolTipDone(8));
                                     EXPECT_FALSE(d->getUIToolTipDone(7));
                                 }},
                      SwitchCase{"ChangeMapSize", R"({"ChangeMapSize": true})",
                                 [](GameDataService* d) {
                                     // The switch does not change the default of 8; it lets a
                                     // stored size take effect.
                                     EXPECT_EQ(d->getMapSize(), 8);
                                     d->setMapSize(10);
                                     EXPECT_EQ(d->getMapSize(), 10);
                                 }},
                      SwitchCase{"PlayDaily5Sec", R"({"PlayDaily5Sec": true})",
                                 [](GameDataService* d) {
                                     d->setPlayedDaily();
                                     GameFixture::advanceClock(5);
                                     // The wait must be longer than five seconds: at exactly 5 the
                                     // level is still closed, at 6 it opens.
                                     EXPECT_FALSE(d->canPlayDaily());
                                     GameFixture::advanceClock(1);
                                     EXPECT_TRUE(d->canPlayDaily());
                                 }},
                      SwitchCase{"NotABoolean", R"({"VideoTest": "true", "FaceShop": 1})",
                                 [](GameDataService* d) {
                                     // The text "true" and the number 1 are not JSON booleans, so
                                     // both switches stay off.
                                     EXPECT_TRUE(d->ShouldGuide());
                                     EXPECT_FALSE(d->getUIToolTipDone(8));
                                 }},
                      SwitchCase{"NotAnObject", R"([{"VideoTest": true}])",
                                 [](GameDataService* d) { EXPECT_TRUE(d->ShouldGuide()); }}),
    [](const ::testing::TestParamInfo<SwitchCase>& c) { return std::string(c.param.name); });

}  // namespace
// Outside the unnamed namespace, Settings is still visible and still names GameFixture, so gtest
// counts this test in the same suite.
TEST_F(Settings, MaterialZeroCountsAsComplete) {
    EXPECT_EQ(data()->getMaterUnlockBlocksNum(0), 15);
    EXPECT_EQ(data()->getMaterUnlockBlocksNum(4), 0);
    data()->setMaterialBlocksIdUnlock(4, 0, true);
    data()->setMaterialBlocksIdUnlock(4, 14, true);
    // A material has blocks 0 to 14. Index 15 lies past them and must not raise the count, which
    // stays at 2.
    data()->setMaterialBlocksIdUnlock(4, 15, true);
    EXPECT_EQ(data()->getMaterUnlockBlocksNum(4), 2);
}

}  // namespace apptest
