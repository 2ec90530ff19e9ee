// The testers' overlay: its lines, and the play time kept current while it is on screen.

#include "board/GameModel.h"
#include "gamescene/GameTestInfoLayer.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class GameTestInfoLayerTest : public GameFixture {};

TEST_F(GameTestInfoLayerTest, ItPrintsTheDealAndKeepsThePlayTimeCurrent) {
    startNormalGame();
    model()->setMapLibId(4);
    model()->setInitTableId(17);
    GameTestInfoLayer* overlay = show<GameTestInfoLayer>();
    ASSERT_TRUE(overlay);
    step();
    for (const char* line : {"Ver: ", "AB: ", "Lib: 4", "TableId: 17", "Time: 00:00"}) {
        EXPECT_TRUE(screenShows(line)) << line << "\n" << screen();
    }
    model()->setPlayTime(75.4f);
    step();
    EXPECT_TRUE(screenShows("Time: 01:15")) << screen();
    model()->setMapLibId(9);
    overlay->updateMapLib();
    EXPECT_TRUE(screenShows("Lib: 9"));

    // Off the screen it is no longer refreshed.
    overlay->retain();
    overlay->removeFromParentAndCleanup(false);
    model()->setPlayTime(200.0f);
    step();
    scene()->addChild(overlay, kDialogZ);
    overlay->release();
    EXPECT_TRUE(screenShows("Time: 01:15")) << screen();
    step();
    EXPECT_TRUE(screenShows("Time: 03:20"));
}

}  // namespace
