// The exit layer as a player meets it: its question and two buttons; continue closes it, exit keeps
// what going away keeps and ends the app a tenth of a second later.

#include "hall/UI_ExitLayer.h"

#include <gtest/gtest.h>

#include "board/GameDelegate.h"
#include "engine/scene/Director.h"
#include "services/VoPush.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

class ExitLayer : public GameFixture {
protected:
    // As the back key opens it.
    UI_ExitLayer* open() {
        engine::Node* layer = UI_Creator::createExitLayer();
        scene()->addChild(layer, 594);
        return dynamic_cast<UI_ExitLayer*>(layer);
    }
};

TEST_F(ExitLayer, AsksInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* question;
        const char* goOn;
        const char* leave;
    } languages[] = {{"en", "Exit the game?", "Continue", "Exit"},
                     {"de", "Spiel beenden?", "Weiter", "Beenden"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        setLanguage(language.language);
        UI_ExitLayer* layer = open();
        step();
        EXPECT_TRUE(screenShows(language.question)) << screen();
        EXPECT_TRUE(screenShows(language.goOn));
        EXPECT_TRUE(screenShows(language.leave));
        layer->removeLayer();
    }
}

TEST_F(ExitLayer, ContinueClosesItAndOpeningAndClosingAreTold) {
    const size_t pops = notificationCount(EVENT_DIALOG_POP);
    open();
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), pops + 1);
    step();
    ASSERT_TRUE(tap("Continue"));
    step();
    EXPECT_EQ(UI_ExitLayer::instance, nullptr);
    EXPECT_FALSE(screenShows("Exit the game?"));
    EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(ExitLayer, ExitKeepsTheBoxTimeAndTheNotificationsThenEndsTheApp) {
    data()->setCountBoxRemainTime(500.0f);
    GameDelegate::countBoxRemainTime = 321.0f;
    open();
    step();
    ASSERT_TRUE(tap("Exit"));
    EXPECT_FLOAT_EQ(data()->getCountBoxRemainTime(), 321.0f);
    EXPECT_EQ(VoPush::getGameInstance()->GetPauseTimes(), 1);
    // Frames, not seconds: once the engine has ended, time stands still.
    stepFrames(5);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    stepFrames(2);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

}  // namespace
