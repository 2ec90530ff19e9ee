/*
 * Drives the game model through its start routine and checks what a fresh game holds. A start
 * takes its requests (challenge date, start type, activity level) from static fields of
 * GameDelegate and clears them, so a test writes them just before initGameData, and a second call
 * without them starts a normal game. Other parts of the state depend on saved player data, such as
 * the games played and whether the tutorial is done. The remaining tests cover the input lock, the
 * combo flags and the board geometry, which follows from the kind of game and the round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"

// A player past the tutorial at the start of a normal game.
class GameModelTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
    }
};

namespace {

struct DateCase {
    int year;
    int month;
    int day;
    bool challenge;
};

}  // namespace

TEST_F(GameModelTest, OnlyACalendarDateStartsADailyChallenge) {
    // What counts is a month from 1 to 12 and a day from 1 to 31: 0, 13 and 32 are refused, while
    // the years -7 and 0 pass and day 30 of month 2 still starts a challenge.
    const DateCase cases[] = {{2024, 0, 5, false},  {2024, 13, 5, false}, {2024, 2, 0, false},
                              {2024, 2, 32, false}, {2024, 1, 1, true},   {2024, 12, 31, true},
                              {-7, 6, 15, true},    {0, 2, 30, true}};
    for (const DateCase& c : cases) {
        GameDelegate::challengeYear = c.year;
        GameDelegate::challengeMonth = c.month;
        GameDelegate::challengeDay = c.day;
        model()->initGameData();
        EXPECT_EQ(model()->getIsChallenge(), c.challenge) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(model()->isNormalGameMode(), !c.challenge);
        // The month is kept even when the date is refused, for instance 13.
        EXPECT_EQ(model()->getChallengeMonth(), c.month);
        // The start has used up the request. The sum is enough to show it, because none of the
        // cases adds up to 0 by itself.
        EXPECT_EQ(GameDelegate::challengeYear + GameDelegate::challengeMonth + GameDelegate::challengeDay, 0);
    }
    // The tutorial is never a challenge.
    data()->SetGuided(false);
    // 3 March is in range and the year 0 left by the last start passes too, so it is the open
    // tutorial alone that keeps the challenge off.
    GameDelegate::challengeMonth = 3;
    GameDelegate::challengeDay = 3;
    model()->initGameData();
    EXPECT_TRUE(model()->getShouldGuide());
    EXPECT_FALSE(model()->getIsChallenge());
}

TEST_F(GameModelTest, AChallengeKnowsWhetherItsDayWasWonBefore) {
    // Writes all three fields every time, since each start clears them.
    auto start = [](int month, int day) {
        GameDelegate::challengeYear = 2024;
        GameDelegate::challengeMonth = month;
        GameDelegate::challengeDay = day;
        model()->initGameData();
    };
    StatisticsMgr::getInstance()->setChallengeData(2024, 3, 14, false);
    start(3, 14);
    EXPECT_TRUE(model()->getDayHaveCrow());
    // The next day has no entry, which shows that the flag belongs to the exact date and is not
    // kept from the start before.
    start(3, 15);
    EXPECT_FALSE(model()->getDayHaveCrow());
    model()->initGameData();  // a normal game is never crowned
    EXPECT_FALSE(model()->getDayHaveCrow());
}

TEST_F(GameModelTest, TheStartTypeIsTakenOnceAndDefaultsToANewDeal) {
    EXPECT_EQ(model()->getGameStartType(), "NewDeal");
    GameDelegate::gameStartType = "Restart";
    model()->initGameData();
    EXPECT_EQ(model()->getGameStartType(), "Restart");
    // Clearing the field is what lets the next start fall back to NewDeal.
    EXPECT_TRUE(GameDelegate::gameStartType.empty());
    model()->initGameData();
    EXPECT_EQ(model()->getGameStartType(), "NewDeal");
}

TEST_F(GameModelTest, AnActivityGameTakesItsLevelOnce) {
    GameDelegate::isActivityGameMode = true;
    GameDelegate::activityLevelId = 12;
    model()->initGameData();
    EXPECT_TRUE(model()->getIsActivityMode());
    EXPECT_EQ(model()->getActivityLevelId(), 12);
    // Flag and level are cleared together; if the flag stayed, the next start would be an activity
    // game again.
    EXPECT_FALSE(GameDelegate::isActivityGameMode);
    EXPECT_EQ(GameDelegate::activityLevelId, 0);
    EXPECT_TRUE(model()->isPostCardActivity());
    EXPECT_FALSE(model()->isNormalGameMode());
    EXPECT_FALSE(model()->getNeedTaCommonData());
    // The background level of a postcard game folds the level back.
    const int levels[][2] = {{5, 5}, {9, 9}, {12, 3}, {20, 2}, {30, 12}, {45, 11}};
    // The fold does not keep the order of levels: 12 shows 3, 20 shows 2 and 30 shows 12. The
    // result follows the level set last, with no new start needed.
    for (const auto& level : levels) {
        model()->setActivityLevelId(level[0]);
        EXPECT_EQ(model()->getActivityShowLevel(), level[1]) << level[0];
    }
    model()->initGameData();
    EXPECT_FALSE(model()->getIsActivityMode());
}

TEST_F(GameModelTest, ANewGameStartsFromACleanSlate) {
    // Indexes 0 and 1 stand for a target in play. The start moves both to 2, which the stage
    // checks below read as no target.
    data()->setScoreTargetIndex(0);
    data()->setStageTargetIndex(1);
    // These values differ from those of a fresh game, because a field that already held its start
    // value would pass without being reset.
    model()->setScore(120.0f);
    model()->setStageLevel(4);
    model()->setBreakTouchCount(3);
    model()->setIsGameOver(true);
    model()->setLeftAddCnt(1);
    model()->setIsTiping(true);
    model()->setMergeCount(40);
    model()->setComboShow(2, 1);
    model()->setCollectType(kCollectLeaves);
    // A purchase of the last game is not this game's.
    model()->setBuyRebornFree(1);
    model()->setBuyRebornVideo(1);
    model()->setBuyRebornCoin(1);
    model()->setBuyPropTipsVideo(1);
    model()->setBuyPropTipsCoin(1);
    model()->setBreakHistoryBest(true);
    model()->setBreakDailyBest(true);
    model()->initGameData();

    EXPECT_EQ(data()->getScoreTargetIndex(), 2);
    EXPECT_EQ(data()->getStageTargetIndex(), 2);
    EXPECT_FALSE(model()->getIsScoreTargetStage());
    EXPECT_FALSE(model()->getIsStageTargetStage());
    EXPECT_EQ(model()->getScore(), 0.0f);
    EXPECT_EQ(model()->getStageLevel(), 1);
    EXPECT_EQ(model()->getBreakTouchCount(), 0);
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(model()->getLeftAddCnt(), 5);
    EXPECT_FALSE(model()->getIsTiping());
    EXPECT_EQ(model()->getMergeCount(), 0);
    EXPECT_EQ(model()->getComboShow(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(model()->getCollectType(), kCollectNone);
    EXPECT_EQ(model()->getRemindCD(), 3.0f);
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreAllTime);
    EXPECT_EQ(model()->getBreakBestScoreType(), -1);
    // The five purchase counters are added up: each was set to 1, so a single one left over lifts
    // the sum above 0.
    EXPECT_EQ(model()->getBuyRebornFree() + model()->getBuyRebornVideo() + model()->getBuyRebornCoin() +
                  model()->getBuyPropTipsVideo() + model()->getBuyPropTipsCoin(),
              0);
    EXPECT_FALSE(model()->getBreakHistoryBest());
    EXPECT_FALSE(model()->getBreakDailyBest());
    // Depends on two of the resets above, since a finished game or a held touch count would each
    // block input.
    EXPECT_TRUE(model()->canOperator());
}

TEST_F(GameModelTest, PrizeRoundIsDrawnFromTheFourthGameOn) {
    engine::Random* random = engine::Random::getInstance();
    // 2 and 3 lie on either side of the limit: the prize round is drawn once three games have been
    // played.
    for (int played : {0, 1, 2, 3, 7}) {
        data()->setPlayTimes(played);
        // 35 + 3 for the star round; 10 + 7 mod 6 for the prize round.
        random->script({3, 7});
        // Read just before the start so that the difference holds that start's draws alone: 1 for
        // 0 games played, 2 for 1 or 2 games, and 3 for 3 or 7.
        const uint64_t before = random->outputsDrawn();
        model()->initGameData();
        EXPECT_EQ(model()->getStarRound(), 38) << played;
        EXPECT_EQ(model()->getPrizeShowRound(), played > 2 ? 11 : -1) << played;
        // The library of the first board takes one more, except in the player's first game.
        EXPECT_EQ(random->outputsDrawn() - before, (played > 2 ? 2u : 1u) + (played > 0 ? 1u : 0u)) << played;
        // With 0 games played a single draw is made and the scripted 7 stays unused; clearing
        // keeps it out of later draws.
        random->clearScript();
    }
}

TEST_F(GameModelTest, TheInputLockCountsDownAndKeepsItsTimeWhileHeld) {
    // Two holds are taken. Releasing the first must neither free the input nor touch the timer;
    // releasing the second does both.
    model()->addBreakTouchCount();
    model()->addBreakTouchCount();
    EXPECT_EQ(model()->getBreakTouchTimer(), kValentine);
    model()->subBreakTouchCount();
    EXPECT_EQ(model()->getBreakTouchCount(), 1);
    EXPECT_FALSE(model()->canOperator());
    EXPECT_EQ(model()->getBreakTouchTimer(), kValentine);
    model()->subBreakTouchCount();
    EXPECT_EQ(model()->getBreakTouchCount(), 0);
    EXPECT_EQ(model()->getBreakTouchTimer(), 0.0);
    // A release too many is ignored. If the count went to -1, the next hold would only bring it
    // back to 0 and would not lock the input.
    model()->subBreakTouchCount();
    EXPECT_EQ(model()->getBreakTouchCount(), 0);
    EXPECT_TRUE(model()->canOperator());
    // A finished game blocks input by itself, with the hold count at 0.
    model()->setIsGameOver(true);
    EXPECT_FALSE(model()->canOperator());
}

TEST_F(GameModelTest, ComboFlagsTakeOnlyZeroOrOneAtTheFourKinds) {
    // Indexes 4 and -1 lie outside the four kinds and 2 is not a flag value, so these three calls
    // change nothing.
    model()->setComboShow(4, 1);
    model()->setComboShow(-1, 1);
    model()->setComboShow(0, 2);
    EXPECT_EQ(model()->getComboShow(), (std::vector<int>{0, 0, 0, 0}));
    model()->setComboShow(3, 1);
    model()->setComboShow(1, 1);
    // Index 1 is set and cleared again, which leaves the flag at index 3 as the only one standing.
    model()->setComboShow(1, 0);
    EXPECT_EQ(model()->getComboShow(), (std::vector<int>{0, 0, 0, 1}));
}

namespace {

// One kind of game with the sizes expected of it. A resizePageRow of 0 means no override, and
// width and height are those of one page, not of all the rows.
struct GeometryCase {
    const char* name;
    bool tutorial;
    int resizePageRow;
    GameCollectType collect;
    int round;
    int rows, columns, pageRows, initRows;
    float width, height;
};

}  // namespace

TEST_F(GameModelTest, BoardGeometryByKindOfGame) {
    const GeometryCase cases[] = {
        {"normal game", false, 0, kCollectNone, 1, 96, 9, 12, 3, 654.0f, 870.0f},
        {"tutorial", true, 0, kCollectNone, 1, 3, 5, 3, 3, 363.33334f, 217.5f},
        {"resized page", false, 5, kCollectNone, 1, 96, 9, 5, 3, 654.0f, 362.5f},
        {"leaf game, round 1", false, 0, kCollectLeaves, 1, 96, 9, 12, 9, 654.0f, 870.0f},
        {"leaf game, round 2", false, 0, kCollectLeaves, 2, 96, 9, 12, 3, 654.0f, 870.0f},
        {"flower game, round 1", false, 0, kCollectFlowers, 1, 96, 9, 12, 9, 654.0f, 870.0f},
        {"target-score game, round 1", false, 0, kCollectTargetScore, 1, 96, 9, 12, 3, 654.0f, 870.0f},
    };
    for (const GeometryCase& c : cases) {
        data()->SetGuided(!c.tutorial);
        model()->initGameData();
        model()->setResizePageRow(c.resizePageRow);
        // Collect type and round are set after the start, because a start puts them back to none
        // and 1.
        model()->setCollectType(c.collect);
        model()->setStageLevel(c.round);
        EXPECT_EQ(model()->getRowCfg(), c.rows) << c.name;
        EXPECT_EQ(model()->getColCfg(), c.columns) << c.name;
        EXPECT_EQ(model()->getMapPageRowCfg(), c.pageRows) << c.name;
        // A leaf game deals nine rows in round 1 but three in round 2, so the answer depends on
        // the round as well as on the type.
        EXPECT_EQ(model()->getMapInitRowCfg(), c.initRows) << c.name;
        // The size is the page's columns and rows times the cube size: nine columns of 72.67 give
        // 654, and a page of five rows of 72.5 gives 362.5.
        EXPECT_FLOAT_EQ(model()->getMapSize().width, c.width) << c.name;
        EXPECT_FLOAT_EQ(model()->getMapSize().height, c.height) << c.name;
        EXPECT_EQ(model()->isModeHaveAddProp(), c.collect == kCollectNone || c.collect == kCollectTargetScore)
            << c.name;
    }
    EXPECT_FLOAT_EQ(model()->getNumberCubeSize().width, 72.666664f);
    EXPECT_FLOAT_EQ(model()->getNumberCubeSize().height, 72.5f);
}
