// Rounds as a player lives them: the move that empties the board, the congratulation with its coins,
// the coins' flight, the round banner and the tests that wait for it, with the board locked
// throughout; and the kinds of game that go on to their next board without any of it.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/events/NotificationCenter.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ScoreProgressBar.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";

class GameSceneRound : public GameFixture {
protected:
    // A game whose board holds one pair only, once its start is over.
    GameScene* openWithLastPair(double startSeconds = 1.0) {
        GameScene* game = openGame();
        step(startSeconds);
        board()->clearAllCubes();
        fill({"55"});
        settle();
        return game;
    }

    // Takes the last pair and steps until the next round has begun; the frames it took.
    void takeLastPair() {
        const int round = model()->getStageLevel();
        ASSERT_TRUE(tapCell(0, 0));
        ASSERT_TRUE(tapCell(0, 1));
        for (int frame = 0; frame < 120 && model()->getStageLevel() == round; ++frame) {
            step();
        }
        ASSERT_EQ(model()->getStageLevel(), round + 1) << screen();
    }

    static bool locked() { return !model()->canOperator(); }
};

TEST_F(GameSceneRound, EmptyingANormalBoardPaysTheRoundAndBannersTheNextOne) {
    startNormalGame();
    GameScene* game = openWithLastPair();
    model()->setLeftAddCnt(2);
    model()->setComboShow(1, 1);
    const int coinsBefore = data()->getCurrentCoins();
    const size_t coinPostsBefore = notificationCount(kCoinsChanged);

    takeLastPair();  // the move's aftermath has just run
    EXPECT_EQ(model()->getLeftAddCnt(), 5);
    EXPECT_EQ(model()->getComboShow(), std::vector<int>(4, 0));
    EXPECT_FALSE(board()->checkMapEmpty()) << "the next board is dealt at once";
    EXPECT_TRUE(screenShows("Round 1")) << "the title waits for the banner";
    EXPECT_TRUE(locked());

    double t = 0.0;
    auto until = [this, &t](double at) {
        for (; t < at - 1e-9; t += kFrame) {
            step();
            if (!locked()) {
                ADD_FAILURE() << "the board took input at " << t << " s";
                return;
            }
        }
    };
    until(1.25);
    EXPECT_FALSE(screenShows("Congratulations!"));
    until(1.35);
    EXPECT_TRUE(screenShows("Congratulations!")) << screen();
    EXPECT_TRUE(screenShows("Round 1 cleared!"));
    EXPECT_TRUE(screenShows("+5"));
    EXPECT_EQ(data()->getCurrentCoins(), coinsBefore + 5) << "credited at once";
    EXPECT_EQ(sounds("sound/congratulate.mp3"), 1u);

    until(3.35);
    EXPECT_EQ(notificationCount(kCoinsChanged), coinPostsBefore) << "no coin has landed yet";
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 0u);
    until(5.05);
    EXPECT_EQ(notificationCount(kCoinsChanged), coinPostsBefore + 15) << "each of 15 coins as it lands";
    EXPECT_FALSE(screenShows("Congratulations!"));
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 0u);
    until(5.15);
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 1u);
    EXPECT_EQ(sounds("sound/new_level.mp3"), 1u);
    until(5.6);
    EXPECT_TRUE(screenShows("Round 2")) << "the banner: " << screen();
    EXPECT_TRUE(screenShows("Round 1"));
    until(6.35);
    for (int frame = 0; frame < 12; ++frame) {
        step();
    }
    // The banner has reached the title; the new board's cells come in, and then the board is free.
    engine::Node* title = engine::ScreenText::findByText("Round 2");
    ASSERT_TRUE(title) << screen();
    EXPECT_FALSE(screenShows("Round 1"));
    EXPECT_EQ(title->getParent(), game->getProgressBar());
    settle();
    EXPECT_FALSE(locked());
    for (NumberCube* cube : board()->getAllCubes(1)) {
        EXPECT_TRUE(cube->isVisible());
    }
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(data()->getCurrentCoins(), coinsBefore + 5);
}

TEST_F(GameSceneRound, FromTheNinthRoundOnARoundPays25) {
    for (int finished : {8, 9, 14}) {
        SCOPED_TRACE(finished);
        startNormalGame();
        openWithLastPair();
        model()->setStageLevel(finished);
        const int coinsBefore = data()->getCurrentCoins();
        takeLastPair();
        step(1.4);
        EXPECT_TRUE(screenShows("Round " + std::to_string(finished) + " cleared!")) << screen();
        const int paid = finished >= 9 ? 25 : 20;
        EXPECT_TRUE(screenShows("+" + std::to_string(paid)));
        EXPECT_EQ(data()->getCurrentCoins(), coinsBefore + paid);
        step(6.0);
    }
}

TEST_F(GameSceneRound, ChallengesAndCollectBoardsGoOnWithoutTheCongratulation) {
    const struct {
        const char* name;
        int collectEntry;  // -1: the daily challenge of 1 January
        int additions;
    } games[] = {{"daily challenge", -1, 5}, {"leaf postcard", 0, 0}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.name);
        if (g.collectEntry < 0) {
            nextChallenge(2024, 1, 1);
        } else {
            nextCollectGame(g.collectEntry);
        }
        openWithLastPair(3.0);
        const int coinsBefore = data()->getCurrentCoins();
        takeLastPair();
        EXPECT_EQ(model()->getLeftAddCnt(), g.additions);
        EXPECT_FALSE(board()->checkMapEmpty());
        // The next board comes in half a second later, and no congratulation shows.
        step(0.45);
        EXPECT_FALSE(board()->getAllCubes(1).front()->isVisible());
        step(1.5);
        EXPECT_TRUE(board()->getAllCubes(1).front()->isVisible());
        EXPECT_FALSE(screenShows("Congratulations!"));
        EXPECT_EQ(data()->getCurrentCoins(), coinsBefore);
        settle();
        EXPECT_FALSE(locked());
        GameDelegate::isActivityGameMode = false;
    }
}

TEST_F(GameSceneRound, TheTestersNextRoundIsQuiet) {
    writeAsset("test.json", R"({"GameTest": true})");
    startNormalGame();
    openGame();
    step(1.0);
    EXPECT_TRUE(screenShows("Lib: ")) << "the testers' overlay";
    const int coinsBefore = data()->getCurrentCoins();
    ASSERT_TRUE(tap("NextLevel"));
    EXPECT_EQ(model()->getStageLevel(), 2);
    EXPECT_FLOAT_EQ(model()->getScore(), 300.0f);
    step(0.1);
    EXPECT_TRUE(screenShows("Round 2")) << screen();
    step(2.0);
    EXPECT_FALSE(screenShows("Congratulations!"));
    EXPECT_EQ(data()->getCurrentCoins(), coinsBefore);
}

}  // namespace
