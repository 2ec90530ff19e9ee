// The settings dialog over a running game and in the hall, where its buttons start games: a replay
// of the game of the same kind, and the tutorial.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamescene/GameScene.h"
#include "hall/UI_SettingDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Starts games from the settings dialog and checks that the right kind comes in. The kind is
// chosen through static fields of GameDelegate before the first game opens, and read back from the
// model after the new game has replaced it. Scene changes fade, so the helpers step past the fade
// before they hand back a scene. Analytics events, sounds and notifications add up over a test,
// which is why the cases compare them with a count taken earlier or with the row number.
class SettingDialogGames : public GameFixture {
protected:
    // The captions tapped below are English. The player is marked as past the tutorial, so a
    // tutorial that appears later comes from the button and not from a first launch.
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        data()->SetGuided(true);
    }
    // A game scene on screen, its fade over.
    GameScene* runGame() {
        GameScene* game = openGame();
        step(0.4);
        return game;
    }
    // The settings dialog on the running scene, as the game's buttons and the hall open it.
    UI_SettingDialog* openSettings(bool inGame) {
        UI_SettingDialog* dialog = UI_SettingDialog::create(inGame, 3.0f);
        engine::Director::getInstance()->getRunningScene()->addChild(dialog, kDialogZ);
        step(0.3);
        return dialog;
    }
    // The game scene that came in after a start, once its fade is over.
    GameScene* nextGame() {
        step(0.45);
        // Null when the scene now running is not a game, which the callers assert on before they
        // use it.
        return dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(SettingDialogGames, ReplayRestartsAGameOfTheSameKind) {
    enum Kind { kNormal, kChallenge, kActivity };
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"normal", kNormal}, {"daily challenge", kChallenge}, {"postcard", kActivity}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == kChallenge) {
            GameDelegate::challengeYear = 2024;
            GameDelegate::challengeMonth = 2;
            GameDelegate::challengeDay = 9;
        } else if (c.kind == kActivity) {
            runActivity(R"("type": 0, "levels": [1, 2, 3, 4, 5])");
            GameDelegate::isActivityGameMode = true;
            GameDelegate::activityLevelId = 4;
        }
        // The replay replaces this scene, so it is held weakly and can still be compared after it
        // is gone.
        engine::WeakPtr<GameScene> first(runGame());
        ASSERT_TRUE(first.get());
        // Stored only once the game runs, so that finding it empty later is the work of the replay
        // and not of the start.
        store()->setString(SavedGame::kKey, R"({"score":10.0})");
        // Sends what has gathered so far, so the count below covers it and the replay alone has to
        // add the next game_finish.
        sendAnalytics();
        const size_t finishes = sentEvents("game_finish").size();
        const size_t closes = notificationCount(EVENT_DIALOG_CLOSE);
        openSettings(true);
        ASSERT_TRUE(tap("Replay"));
        // A quick second tap must not finish the game twice: the count of game_finish still rises
        // by one, and the button sounds once.
        tap("Replay");
        EXPECT_EQ(store()->getString(SavedGame::kKey), "") << "the saved game goes at once";
        ASSERT_EQ(sentEvents("game_finish").size(), finishes + 1);
        EXPECT_NE(sentEvents("game_finish").back().find("\"retry\""), std::string::npos)
            << sentEvents("game_finish").back();
        GameScene* next = nextGame();
        ASSERT_TRUE(next);
        EXPECT_NE(next, first.get());
        EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), closes) << "the replay's close posts nothing";
        EXPECT_EQ(model()->getGameStartType(), "Restart");
        EXPECT_EQ(model()->getIsChallenge(), c.kind == kChallenge);
        if (c.kind == kChallenge) {
            EXPECT_EQ(model()->getChallengeYear(), 2024);
            EXPECT_EQ(model()->getChallengeMonth(), 2);
            EXPECT_EQ(model()->getChallengeDay(), 9);
        }
        EXPECT_EQ(model()->getIsActivityMode(), c.kind == kActivity);
        if (c.kind == kActivity) {
            EXPECT_EQ(model()->getActivityLevelId(), 4);
        }
        // The row's number, counted from 1: sounds add up over the loop, so one click for each
        // replay makes 1, 2 and 3.
        EXPECT_EQ(sounds("sound/button.mp3"), static_cast<size_t>(&c - cases + 1));
        // An empty scene takes the game away, so the next row opens its own game from a plain
        // start.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
    }
}

TEST_F(SettingDialogGames, HowToPlayInTheHallStartsTheTutorialAtOnce) {
    openSettings(false);
    ASSERT_TRUE(tap("View"));
    GameScene* tutorial = nextGame();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(model()->getShouldGuide());
    EXPECT_TRUE(screenShows("Skip")) << screen();
    // The default is false, so a missing key fails the check. The model still guides while the
    // stored mark is already set, so replaying the tutorial does not turn the player back into a
    // new one.
    EXPECT_TRUE(store()->getBool("GAME_GUIDED", false)) << "marked done again once the game has started";
}

TEST_F(SettingDialogGames, HowToPlayInAGameExplainsItFirstAndItsPlayStartsTheTutorial) {
    // Held weakly, as the tutorial's scene takes the place of this one.
    engine::WeakPtr<GameScene> game(runGame());
    openSettings(true);
    ASSERT_TRUE(tap("View"));
    step(0.3);
    EXPECT_TRUE(screenShows("Tap equal numbers"));
    EXPECT_TRUE(screenShows("Paused")) << "the settings stay beneath";
    ASSERT_TRUE(tap("Play"));
    step(0.3);  // the tip's own close comes first
    GameScene* tutorial = nextGame();
    ASSERT_TRUE(tutorial);
    EXPECT_NE(tutorial, game.get());
    EXPECT_TRUE(model()->getShouldGuide());
    EXPECT_TRUE(store()->getBool("GAME_GUIDED", false));
}

}  // namespace
