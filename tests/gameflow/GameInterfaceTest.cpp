// The game's façade as the screens outside the game use it: starting a game, asking the running game
// (or nobody), the next game's parameters it carries, clearing the saved game, and the score percents.

#include "gameflow/GameInterface.h"

#include <gtest/gtest.h>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/GameUILayer.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// The tests write to the store under this key directly, so it has to be the same key that
// ClearGameData empties.
constexpr const char* kSavedGameKey = "GAME_DATA";

class GameInterfaceTest : public GameFixture {
protected:
    static GameInterface* game() { return GameInterface::GetInstance(); }
};

TEST_F(GameInterfaceTest, WithoutAGameEveryQuestionHasItsOwnAnswer) {
    EXPECT_FALSE(game()->IsInGame());
    EXPECT_EQ(game()->GetTopGemIconPos(), engine::Vec2());
    EXPECT_EQ(game()->GetBonusIconPos(), engine::Vec2());
    EXPECT_EQ(game()->getBagWorldPos(), engine::Vec2());
    EXPECT_EQ(game()->AddWatchVideoNum(), 0);
    EXPECT_FLOAT_EQ(game()->GetProgressPercent(true), 0.0f);
    // These five return nothing to compare; the test is that each can be called while no game
    // exists.
    game()->SaveGameData();
    game()->DoReborn();
    game()->DoGameOver();
    game()->HideBonus();
    game()->SetVanishedBox(true);
    // The count is taken first and only the difference is checked, so language notifications
    // posted earlier do not matter.
    const size_t before = notificationCount(EVENT_CHANGE_LANGUAGE);
    game()->refreshLanguage();
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), before + 1);
}

TEST_F(GameInterfaceTest, AGameStartsWithACrossFadeAndAnswersWhileItRuns) {
    data()->SetGuided(true);
    game()->GotoGame();
    // After one frame the running scene is the transition itself, not yet the game scene, which is
    // why the cast below asks for a fade.
    step();
    auto* fade = dynamic_cast<engine::FadeTransition*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    // The game scene is taken from the fade while it is still incoming, then compared with the
    // running scene once the 0.3 s are over.
    auto* scene = dynamic_cast<GameScene*>(fade->getIncomingScene());
    ASSERT_TRUE(scene);
    EXPECT_TRUE(game()->IsInGame()) << "from the fade's first frame";
    step(0.3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    const engine::Vec2 coin = game()->GetTopGemIconPos();
    EXPECT_EQ(coin, scene->getUILayer()->getCoinIconWorldPos());
    // The equality above would also hold if both sides returned a zero vector; this bound rules
    // that out.
    EXPECT_GT(coin.y, 1000.0f) << "on the top bar";
    EXPECT_EQ(game()->GetBonusIconPos(), scene->getUILayer()->getBonusBtnWorldPos());
    EXPECT_EQ(game()->getBagWorldPos(), scene->getUILayer()->getBagWorldPos());
}

TEST_F(GameInterfaceTest, TheNextGamesParametersAreTakenByTheGameThatStarts) {
    // What a replay writes: a challenge's date and "Restart"; or an activity's flag and level.
    data()->SetGuided(true);
    // GotoGame takes no arguments, so these static fields carry the choice. The starting game
    // copies them into the model and resets them; left in place, they would turn the next plain
    // game into a challenge as well.
    GameDelegate::challengeYear = 2024;
    GameDelegate::challengeMonth = 2;
    GameDelegate::challengeDay = 2;
    GameDelegate::gameStartType = "Restart";
    game()->GotoGame();
    // Longer than the 0.3 s fade, so the new game is the running scene before the model is read.
    step(0.4);
    EXPECT_TRUE(model()->getIsChallenge());
    EXPECT_EQ(model()->getChallengeMonth(), 2);
    EXPECT_EQ(model()->getChallengeDay(), 2);
    EXPECT_EQ(model()->getChallengeTarget(), 650);
    EXPECT_EQ(model()->getGameStartType(), "Restart");
    // One sum covers the three fields: a year, month or day left over would make it positive.
    EXPECT_EQ(GameDelegate::challengeYear + GameDelegate::challengeMonth + GameDelegate::challengeDay, 0);
    EXPECT_EQ(GameDelegate::gameStartType, "");

    // The helper is given 61 and the model reports level 62, one higher than the argument.
    nextCollectGame(61);
    game()->GotoGame();
    step(0.4);
    EXPECT_TRUE(model()->getIsActivityMode());
    EXPECT_EQ(model()->getActivityLevelId(), 62);
    EXPECT_TRUE(model()->isCollectFlower());
    EXPECT_FALSE(GameDelegate::isActivityGameMode);

    // Nothing is set before this start, so it shows that neither the challenge nor the activity
    // before it left parameters behind.
    game()->GotoGame();
    step(0.4);
    EXPECT_FALSE(model()->getIsActivityMode()) << "a plain new game";
    EXPECT_FALSE(model()->getIsChallenge());
}

TEST_F(GameInterfaceTest, TheSavedGameIsClearedUnlessAChallengeOrPostcardRuns) {
    // Unforced, only the normal game's save is cleared; with force it is cleared in a challenge or
    // postcard game too.
    const struct {
        const char* name;
        int kind;  // 0 normal, 1 challenge, 2 postcard
        bool force;
        bool cleared;
    } cases[] = {
        {"normal", 0, false, true},           {"challenge", 1, false, false},
        {"challenge, forced", 1, true, true}, {"postcard", 2, false, false},
        {"postcard, forced", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == 1) {
            startChallenge(2024, 3, 3);
        } else if (c.kind == 2) {
            startCollectGame(3);
        } else {
            startNormalGame();
        }
        // Written after the game has started, so that nothing the start does to the key can decide
        // the result. The check looks only at whether the string is empty.
        store()->setString(kSavedGameKey, "{\"score\":5.0}");
        game()->ClearGameData(c.force);
        EXPECT_EQ(store()->getString(kSavedGameKey).empty(), c.cleared);
    }
}

TEST_F(GameInterfaceTest, EveryButtonThatStartsAGameGivesTheDaysGiftFirst) {
    data()->SetGuided(true);
    // Two games played make the coming one the third, the one the gift belongs to.
    data()->setPlayTimes(2);
    ZTUtilities::GoToGame();
    // Checked before any frame is stepped: the gift is recorded within the call itself, not when
    // the game scene appears.
    EXPECT_TRUE(data()->getDailyGiftbSend(9)) << "the third game's gift";
    step(0.4);
    EXPECT_TRUE(game()->IsInGame());
}

TEST_F(GameInterfaceTest, AScoreReadsAsTheShareOfPlayersItBeats) {
    // The rows sit at the bends of the curve. Between 1000 and 2500 a point is worth 0.01: 1001
    // gives 25.01, and 25 + 1500 × 0.01 = 40. From 199999 upwards the value stays at 99.9, so even
    // 5000000 never reads 100%. The text shows whole percents up to the 75 row and one decimal
    // from the 90 row, so 25.01 reads "25%" but 90 reads "90.0%".
    const struct {
        int score;
        float percent;
        const char* text;
    } cases[] = {
        {0, 0.0f, "0%"},          {1, 0.01f, "0%"},          {1000, 25.0f, "25%"},
        {1001, 25.01f, "25%"},    {2500, 40.0f, "40%"},      {5500, 75.0f, "75%"},
        {12000, 90.0f, "90.0%"},  {20000, 95.0f, "95.0%"},   {199999, 99.9f, "99.9%"},
        {200000, 99.9f, "99.9%"}, {5000000, 99.9f, "99.9%"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GameInterface::GetPercentNum(c.score), c.percent, 0.001f) << c.score;
        EXPECT_EQ(GameInterface::GetPercentString(c.score), c.text) << c.score;
    }
}

}  // namespace
