// The pause dialog as a player meets it: "Paused" over the title; its continue button closes it with
// a click and tells the settings dialog.

#include "ingame/UI_PauseLayer.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class PauseLayer : public GameFixture {};

TEST_F(PauseLayer, ContinueClosesIt) {
    UI_PauseLayer* layer = show<UI_PauseLayer>(true);
    ASSERT_EQ(UI_PauseLayer::instance, layer);
    EXPECT_TRUE(layer->getWithInterstitial());
    step();
    EXPECT_TRUE(screenShows("Paused")) << screen();
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);

    ASSERT_TRUE(tapPicture("PAUSE.png"));
    step();
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    EXPECT_FALSE(screenShows("Paused"));
    EXPECT_EQ(notificationCount(UI_PauseLayer::kClosedNotification), 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(PauseLayer, TheProgramClosingItMakesNoClick) {
    UI_PauseLayer* layer = show<UI_PauseLayer>(false);
    step();
    layer->toContinueMenuItem(nullptr, engine::ControlEvent::TouchUpInside);
    step();
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
}

}  // namespace
