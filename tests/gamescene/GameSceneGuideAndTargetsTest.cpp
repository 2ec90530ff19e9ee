// The game scene's remaining flows as a player meets them: the tutorial's skip, a target challenge's
// opening tip and what its close starts, and a change of language while a game is on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// The scene is driven here mostly by notifications and time, not by taps on the board. A skip
// notice is posted twice to show that the tutorial ends once, a target challenge is watched in
// small steps until its ribbon has gone, and a change of language is posted to a running game.
// Expected texts come from the string table where the language changes, so setLanguage has to come
// before they are read. The language is shared with other tests and is set back to English at the
// end of each one.
class GameSceneGuideAndTargets : public GameFixture {
protected:
    void TearDown() override {
        setLanguage("en");
        GameFixture::TearDown();
    }

    // The nodes of that kind on the running scene.
    static int shownOfKind(const std::string& kind) {
        int count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            // Compares the text of the kind name, and counts direct children of the scene only.
            count += kind == child->kindName() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameSceneGuideAndTargets, TwoSkipNoticesStoreTheTutorialsBestsAndOpenTheHallOnce) {
    // Turned on before the game opens, so that the finish event can be counted further down.
    sendAnalytics();
    data()->SetGuided(false);
    GameDelegate::isActivityGameMode = false;
    openGame();
    step(1.0);
    ASSERT_TRUE(model()->getShouldGuide());
    const size_t clicks = sounds("sound/button.mp3");
    const size_t finishes = sentEvents("game_finish").size();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(NOTICE_GAME_GUIDE_SKIP);
    // Follows at once, before the test has let a frame pass: the first notice is handled but the
    // scene has not yet changed.
    centre->postNotification(NOTICE_GAME_GUIDE_SKIP);
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    // Read from the store itself, so the 45 has been written and is not just held in memory.
    EXPECT_EQ(store()->getInt("BEST_SCORE"), 45);
    EXPECT_EQ(store()->getInt("BEST_SCORE_TODAY"), 45);
    EXPECT_EQ(sentEvents("game_finish").size(), finishes + 1) << "the tutorial ends once";
    step(1.0);
    // A count and not a search, since a second hall opened by the second notice would otherwise go
    // unseen.
    EXPECT_EQ(shownOfKind("UI_HallScene"), 1) << screen();
    EXPECT_EQ(data()->getPlayTimes(), 0) << "the tutorial counts no game";
}

TEST_F(GameSceneGuideAndTargets, ATargetTipsCloseSlidesThePanelInAndThenTheCellsCome) {
    nextChallenge(2024, 1, 1);
    GameScene* game = openGame();
    ASSERT_TRUE(game);
    step(1.0);
    ASSERT_TRUE(model()->isCollectTargetScore());
    NumberCube* cell = board()->getCube(0, 0);
    ASSERT_TRUE(cell);
    // Remembered because the cells wait at a scale other than their final 1; while it is unchanged
    // they have not begun to come in.
    const float waitingScale = cell->getScale();
    // The tip's ribbon shows while the cells wait; the panel's own title sits below its frame.
    std::vector<engine::Node*> titles;
    // While the ribbon is up, both it and the panel carry the title. The loop goes on until one of
    // them is left, and gives up after 4 seconds. The list is built anew in every round, so it
    // holds no node from an earlier frame.
    for (double t = 0.0; t < 4.0 && titles.size() != 1; t += 0.05) {
        step(0.05);
        titles.clear();
        for (engine::Node* child : game->getChildren()) {
            if (engine::Node* title = engine::ScreenText::findByText("Target Score", child)) {
                titles.push_back(title);
            }
        }
    }
    ASSERT_EQ(titles.size(), 1u) << "the ribbon has gone\n" << screen();
    const float startY = titles[0]->getWorldPosition().y;
    EXPECT_FLOAT_EQ(cell->getScale(), waitingScale) << "the cells wait for the ribbon";
    // Long enough for the panel to have moved, and well before the cells are looked at again.
    step(0.35);
    EXPECT_GT(titles[0]->getWorldPosition().y, startY + 1.0f) << "the panel slides up into its frame";
    EXPECT_TRUE(screenShows("550"));
    step(1.0);
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f) << "then the cells come in";
    // The player may move only now, with the cells at full size.
    EXPECT_TRUE(model()->canOperator());
}

TEST_F(GameSceneGuideAndTargets, ALanguageChangeReTextsTheScenesLabels) {
    startNormalGame();
    GameScene* game = openGame();
    step(1.0);
    settle();
    ASSERT_TRUE(screenShows("Round 1")) << screen();
    setLanguage("de");
    // Labels already on screen keep their text until this notice tells them to read it again.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
    step();
    const std::string round = LocalizedMgr::getLocalizedString("round_title") + " 1";
    // If both languages had the same title, the checks below could not tell a change from none.
    ASSERT_NE(round, "Round 1") << "German has its own round title";
    EXPECT_TRUE(screenShows(round)) << screen();
    EXPECT_FALSE(screenShows("Round 1"));
    EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString("game_score"))) << "the bars follow";
    EXPECT_FALSE(screenShows("Score")) << screen();
    // The add tip's sign, shown later, speaks German too.
    engine::ScreenText::Options hidden;
    // The sign is not showing yet, so a plain dump would leave it out.
    hidden.includeHidden = true;
    const std::string all = engine::ScreenText::dumpScreen(hidden);
    EXPECT_NE(all.find(LocalizedMgr::getLocalizedString("help_tips")), std::string::npos);
    EXPECT_EQ(all.find("No pairs? Tap + to add numbers"), std::string::npos);
    EXPECT_TRUE(game->getUILayer());
}

}  // namespace
