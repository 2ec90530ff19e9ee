// The progress rules over the player's stored counters, with the game clock set and TZ=UTC: new days
// and their resets, experience and levels, the star box, the daily gift, red dots, achievements and
// the daily-challenge calendar's own pop-up.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/BrProp.h"
#include "app/GameDataService.h"
#include "app/PopupTaskFlags.h"
#include "app/ProgressRules.h"
#include "app/StatisticsMgr.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class ProgressRules : public GameFixture {
protected:
    // The start of a local day at noon, n days after 14 February 2024.
    static void goToDay(int n) { setClock(kValentine + n * 86400.0); }
};

TEST_F(ProgressRules, ExperienceCostsFiveMorePerLevelUpTo21) {
    const struct {
        int level;
        int need;
    } cases[] = {{1, 0}, {2, 5}, {8, 35}, {21, 100}, {22, 100}, {500, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(progress::getUpgradeNeedEx(c.level), c.need) << c.level;
    }
    data()->setPlayerLevel(7);
    EXPECT_EQ(progress::getUpgradeNeedEx(0), 35) << "the next level's cost";
    EXPECT_EQ(progress::getUpgradeNeedEx(-3), 35);
}

TEST_F(ProgressRules, OneLevelPerCallAndASurplusCoveringTheNextIsDropped) {
    const struct {
        int level, experience;
        int toLevel, left;
    } cases[] = {
        {3, 30, 4, 15},          // level 4 costs 15; level 5 costs 20, more than the 15 left
        {3, 40, 4, 0},           // 25 left would cover level 5 as well: dropped
        {3, 14, 3, 14},          // not enough
        {799, 5000, 800, 4900},  // the top level is reached
        {800, 5000, 800, 5000},  // and never passed
    };
    for (const auto& c : cases) {
        data()->setPlayerLevel(c.level);
        data()->setExperUpdateNum(c.experience);
        progress::aotuoLevelUp();
        EXPECT_EQ(data()->getPlayerLevel(), c.toLevel) << c.level << " with " << c.experience;
        EXPECT_EQ(data()->getExperUpdateNum(), c.left) << c.level << " with " << c.experience;
    }
}

TEST_F(ProgressRules, TestButtonGrantsEveryLevelTheExperienceCovers) {
    writeAsset("test.json", R"({"testButton": true})");
    data()->setPlayerLevel(3);
    data()->setExperUpdateNum(40);
    progress::aotuoLevelUp();
    EXPECT_EQ(data()->getPlayerLevel(), 5);
    EXPECT_EQ(data()->getExperUpdateNum(), 5);
    data()->setPlayerLevel(790);
    data()->setExperUpdateNum(100000);
    progress::aotuoLevelUp();
    EXPECT_EQ(data()->getPlayerLevel(), 800);
}

TEST_F(ProgressRules, StarBoxOpensWithTwoStarsFirstThenFour) {
    const struct {
        int opened;
        int stars;
    } cases[] = {{-3, 2}, {0, 2}, {1, 4}, {9, 4}};
    for (const auto& c : cases) {
        data()->setOpenStarBoxTimes(c.opened);
        EXPECT_EQ(progress::getOpenBoxFullStar(), c.stars) << c.opened;
    }
}

// Before each game the gift rule runs, then the game is played to its end. A new day starts with the
// daily reset, as the loading scene runs it.
TEST_F(ProgressRules, DailyGiftScheduleOfANewAndThenAnEstablishedPlayer) {
    std::vector<std::string> gifts;
    auto play = [&](int games) {
        for (int i = 0; i < games; ++i) {
            // The game takes the pending reward prop.
            data()->removeRewardTool();
            // The finish-layer task of the last game is over once the next game's gift has run.
            PopupTaskFlags::haveFinish = true;
            progress::sendGiftPreGoGame();
            EXPECT_FALSE(PopupTaskFlags::haveFinish);
            const int game = data()->getPlayTimes() + 1;
            for (BrPropId prop : data()->getRewardVector()) {
                gifts.push_back("game " + std::to_string(game) + ": prop " + std::to_string(prop));
            }
            data()->setPlayTimes(game);
        }
    };
    progress::ClearDailyData();
    play(12);
    goToDay(1);
    progress::ClearDailyData();
    play(6);
    goToDay(2);
    progress::ClearDailyData();
    play(4);
    goToDay(3);
    progress::ClearDailyData();
    play(5);
    EXPECT_EQ(gifts, (std::vector<std::string>{"game 3: prop 9", "game 9: prop 5", "game 17: prop 5",
                                               "game 27: prop 5"}));
    int day = 0;
    int game = 0;
    progress::DailyGiftGetDayTimes(day, game);
    EXPECT_EQ(day, 2);
    EXPECT_EQ(game, 6);
    EXPECT_EQ(progress::getTodayPlayTimes(), 6);
}

TEST_F(ProgressRules, NewDayResetsTheDailyGoalsOnce) {
    EXPECT_TRUE(progress::DailyGoalGetIsNewday()) << "never shown";
    data()->setFirstPlayTime(kValentine - 3 * 86400.0);
    data()->setGameBestScoreByType(kBestScoreAllTime, 350.0f);
    data()->setStarNum(4);
    data()->setCollectBlockNum(7);
    data()->setDailyGoalsScores(900);
    data()->setPass3LevelsClaimed(true);
    data()->setDailyGoalsBoxOpened(2, true);
    data()->setIsTodayChallenge(true);
    data()->setPlayTimes(20);

    progress::ClearDailyData();
    EXPECT_FALSE(progress::DailyGoalGetIsNewday());
    EXPECT_EQ(data()->GetDailyGoalsLastShowTime(), kValentine);
    EXPECT_EQ(data()->getNewDayStartPlayTimes(), 20);
    EXPECT_EQ(store()->getInt("BEST_SCORE_TODAY", -1), 100) << "the all-time best, at most 100";
    EXPECT_EQ(store()->getInt("BEST_SCORE", -1), -1);
    EXPECT_EQ(data()->getStarNum(), 0);
    EXPECT_EQ(data()->getCollectBlockNum(), 0);
    EXPECT_EQ(data()->getDailyGoalsScores(), 0);
    EXPECT_FALSE(data()->getPass3LevelsClaimed());
    EXPECT_FALSE(data()->getDailyGoalsBoxOpened(2));
    EXPECT_FALSE(data()->getIsTodayChallenge());

    // Later the same day nothing is reset.
    data()->setStarNum(2);
    setClock(kValentine + 11 * 3600);  // 23:00
    progress::ClearDailyData();
    EXPECT_EQ(data()->getStarNum(), 2);

    // A clock set back to an earlier day is a new day for the goals too.
    setClock(kValentine - 2 * 86400.0);
    EXPECT_TRUE(progress::DailyGoalGetIsNewday());
}

// The daily and all-time best written here are keys of their own, which nothing reads.
TEST_F(ProgressRules, DailyBestIsTheAllTimeBestUpToOneHundredOrOneHundredOnTheFirstDay) {
    const struct {
        double firstPlayed;
        float best;
        int daily;
        int allTime;  // -1: not written
    } cases[] = {
        {kValentine - 3600, 60.0f, 100, 100},
        // First played on 10 March: the clock was set back. Its day of month is not what decides.
        {kValentine + 25 * 86400, 60.0f, 100, 100},
        {kValentine - 86400, 60.0f, 60, -1},
        {kValentine - 86400, 350.0f, 100, -1},
    };
    for (const auto& c : cases) {
        store()->remove("BEST_SCORE");
        data()->setFirstPlayTime(c.firstPlayed);
        data()->setGameBestScoreByType(kBestScoreAllTime, c.best);
        progress::DailyGoalClearData();
        EXPECT_EQ(store()->getInt("BEST_SCORE_TODAY", -1), c.daily) << c.firstPlayed << " " << c.best;
        EXPECT_EQ(store()->getInt("BEST_SCORE", -1), c.allTime) << c.firstPlayed << " " << c.best;
    }
}

TEST_F(ProgressRules, InterstitialAllowancesRefillOnANewDay) {
    data()->setFlipInterTodayLastTimes(0);
    data()->setOcbInterTodayLastTimes(1);
    progress::ClearDailyData();
    EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 3) << "never played: a new day";
    EXPECT_EQ(data()->getOcbInterTodayLastTimes(), 3);

    data()->setFlipInterPlayTime(kValentine - 60);
    data()->setFlipInterTodayLastTimes(1);
    progress::ClearDailyData();
    EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 1) << "played today";
    goToDay(1);
    progress::ClearDailyData();
    EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 3);
}

TEST_F(ProgressRules, ShopDotForAnOwnedBackgroundStillNew) {
    EXPECT_FALSE(progress::isShowShopSign());
    data()->setShopBgSign(3, true);
    EXPECT_FALSE(progress::isShowShopSign()) << "new but not owned";
    data()->setShopBgPurchased(3, true);
    EXPECT_TRUE(progress::isShowShopSign());
}

TEST_F(ProgressRules, AchievementGoalsAreCumulative) {
    const struct {
        int index, completed;
        int goal;
    } cases[] = {
        {9, 0, 5},   {9, 1, 10}, {9, 6, 80}, {9, 8, 120}, {9, -1, 0},
        {0, 7, 600}, {8, 3, 12}, {10, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        if (c.index >= 0 && c.index < 10) {
            data()->setAchievementComplete(c.index, c.completed);
        }
        EXPECT_EQ(progress::getAchievementNum(c.index), c.goal) << c.index << " after " << c.completed;
    }
    for (int index = 0; index < 10; ++index) {
        data()->setAchievementComplete(index, 0);
    }
    EXPECT_FALSE(progress::isShowAchievementSign());
    data()->setComboNum(8, 2);
    EXPECT_TRUE(progress::isShowAchievementSign());
}

TEST_F(ProgressRules, TestAchieveDividesEveryThresholdByTenRoundingUp) {
    writeAsset("test.json", R"({"TestAchieve": true})");
    data()->setAchievementComplete(9, 0);
    EXPECT_EQ(progress::getAchievementNum(9), 1);
    data()->setAchievementComplete(2, 1);
    EXPECT_EQ(progress::getAchievementNum(2), 5 + 6);
}

TEST_F(ProgressRules, NeverRecordedVersionIsNoUpdate) {
    EXPECT_EQ(data()->GetLastVersion(), "0");
    EXPECT_FALSE(progress::bUpdateUser());
}

// The calendar opens by itself while a challenge of this month up to today, or of the month before,
// is unwon.
TEST_F(ProgressRules, CalendarPopsUpWhileAChallengeIsUnwon) {
    setClock(1709294400.0);  // 1 March 2024, noon
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    stats->setChallengeData(2024, 3, 1, false);
    for (int day = 1; day <= 28; ++day) {
        stats->setChallengeData(2024, 2, day, false);
    }
    EXPECT_TRUE(progress::bNeedAutoPopDaily()) << "29 February is unwon";
    stats->setChallengeData(2024, 2, 29, false);
    EXPECT_FALSE(progress::bNeedAutoPopDaily());

    setClock(1709294400.0 + 86400.0);  // 2 March
    EXPECT_TRUE(progress::bNeedAutoPopDaily());
    stats->setChallengeData(2024, 3, 2, false);
    EXPECT_FALSE(progress::bNeedAutoPopDaily()) << "later days of March do not count yet";
}

TEST_F(ProgressRules, CalendarInJanuaryLooksAtDecemberOfTheYearBefore) {
    setClock(1704110400.0);  // 1 January 2024, noon
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    stats->setChallengeData(2024, 1, 1, false);
    for (int day = 1; day <= 30; ++day) {
        stats->setChallengeData(2023, 12, day, false);
    }
    EXPECT_TRUE(progress::bNeedAutoPopDaily());
    stats->setChallengeData(2023, 12, 31, false);
    EXPECT_FALSE(progress::bNeedAutoPopDaily());
}

TEST(ProgressVersions, VersionNumbers) {
    const struct {
        const char* version;
        int number;
    } cases[] = {
        {"1.2.3", 10203},
        {"2.10.5", 21005},
        {"1.2", 0},
        {"1.2.3.4", 0},
        {"", 0},
        {"1..3", 10003},
        {"1.2.3-beta", 10203},  // the suffix is not a number
        {"1.100.0", 20000},     // parts of 100 or more run into the next part
        {"99999999999.0.0", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progress::ConvertVersionStringToNumber(c.version), c.number) << c.version;
    }
}

// 16 levels: stage 1 has levels 1 and 2, stage 2 levels 3 to 5, every later stage one level; each
// postcard piece takes two levels.
TEST_F(ProgressRules, StagesAndPostcardPiecesFollowTheLevelTable) {
    std::string table = "[";
    for (int level = 1; level <= 16; ++level) {
        const int stage = level <= 2 ? 1 : level <= 5 ? 2 : level - 3;
        table += (level > 1 ? "," : "") + std::string("{\"levelId\": ") + std::to_string(level) +
                 ", \"stage\": " + std::to_string(stage) +
                 ", \"guanka\": \"1\", \"jigsaw\": " + std::to_string((level + 1) / 2) + "}";
    }
    writeAsset("Data/LevelBaseData.json", table + "]");
    const struct {
        int unlocked;
        int stage;
    } stages[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {16, 13}, {17, 13}};
    for (const auto& c : stages) {
        data()->setPlayTimes(c.unlocked);
        EXPECT_EQ(progress::getMaxUnlockStage(), c.stage) << c.unlocked;
    }
    // A piece is complete where the next level belongs to another one, and at the last level.
    EXPECT_EQ(progress::GetCollectPuzzleNumInLevels(1, 5), 2);
    EXPECT_EQ(progress::GetCollectPuzzleNumInLevels(15, 16), 1);
    EXPECT_EQ(progress::GetCollectPuzzleNumInLevels(4, 3), 0);
}

}  // namespace
