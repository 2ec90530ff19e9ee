// The hall as a player leaves it for a game: "New Game" throws the saved game away and starts a fresh
// one; the button takes one tap.

#include "hall/UI_HallScene.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "gamescene/GameScene.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class UI_HallSceneTest : public GameFixture {};

TEST_F(UI_HallSceneTest, NewGameDeletesTheSavedGameAndDealsAFreshOne) {
    data()->SetGuided(true);
    store()->setString("GAME_DATA", R"({"score":1234})");
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(UI_HallScene::scene(1));
    step();
    ASSERT_TRUE(UI_HallScene::instance);
    const size_t clicks = sounds("sound/button.mp3");
    ASSERT_TRUE(tap("New Game"));
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    EXPECT_FALSE(store()->typeOf("GAME_DATA").has_value()) << "the saved game is deleted";
    EXPECT_FALSE(UI_HallScene::instance->getNewGameButton()->isEnabled()) << "one tap starts one game";
    step();
    auto* fade = dynamic_cast<engine::FadeTransition*>(director->getRunningScene());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    auto* game = dynamic_cast<GameScene*>(fade->getIncomingScene());
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->isRestored());
    step(0.5);
    EXPECT_EQ(director->getRunningScene(), game);
    EXPECT_FALSE(UI_HallScene::instance) << "the hall has gone";
}

}  // namespace
