// The back key and restart: a press toggles the exit layer 0.1 s later, whatever scene runs and also
// after a restart; a press while the app has put an ad in front of itself does nothing.

#include "frame/VoAppMgr.h"

#include <gtest/gtest.h>

#include "bridge/QXAD.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_ExitLayer.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class BackKey : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // As start-up hands it to the engine.
        engine::Director::getInstance()->setNotificationNode(VoAppMgr::getInstance());
    }
    // The static instance pointer stands for "the layer is open", so these checks depend on it
    // going back to null when the layer is removed.
    static bool exitShown() { return UI_ExitLayer::instance != nullptr; }
    // Read afresh on each call, because a restart replaces the running scene.
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
};

TEST_F(BackKey, APressOpensTheExitLayerATenthOfASecondLaterAndTheNextClosesIt) {
    ASSERT_TRUE(pressBack());
    // 0.08 s is still inside the 0.1 s delay and the next 0.02 s completes it, so the two checks
    // bracket the moment of the toggle.
    step(0.08);
    EXPECT_FALSE(exitShown());
    step(0.02);
    ASSERT_TRUE(exitShown());
    EXPECT_EQ(UI_ExitLayer::instance->getParent(), running());
    EXPECT_EQ(UI_ExitLayer::instance->getLocalZOrder(), VoAppMgr::kExitLayerZ);
    EXPECT_TRUE(screenShows("Exit the game?")) << screen();
    EXPECT_TRUE(screenShows("Continue"));

    pressBack();
    step(0.08);
    EXPECT_TRUE(exitShown());
    step(0.02);
    EXPECT_FALSE(exitShown());
    EXPECT_FALSE(screenShows("Exit the game?"));
    EXPECT_EQ(sounds("sound/button.mp3"), 0u) << "the key makes no click";
}

TEST_F(BackKey, PressesWithinTheDelayToggleOnce) {
    // A second press 0.05 s after the first falls inside its delay, so both make one toggle and
    // the layer ends open. At 0.15 s the first toggle has already opened the layer at 0.1 s, and
    // the second press closes it.
    const struct {
        double apart;
        bool shown;
    } cases[] = {{0.05, true}, {0.15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart);
        pressBack();
        step(c.apart);
        pressBack();
        step(0.2);
        EXPECT_EQ(exitShown(), c.shown);
        // The first case leaves the layer open. Without this removal the next case's two toggles
        // would close and reopen it, and it would end shown.
        if (exitShown()) {
            UI_ExitLayer::instance->removeLayer();
        }
    }
}

TEST_F(BackKey, TheJavaPathAndTheEngineKeyReachTheSameToggleButOtherKeysDoNothing) {
    // The Java side's press arrives as the back key with no event.
    VoAppMgr::getInstance()->onKeyReleased(engine::KeyCode::Back, nullptr);
    step(0.12);
    EXPECT_TRUE(exitShown());
    for (engine::KeyCode other : {engine::KeyCode::Menu, engine::KeyCode::Enter, engine::KeyCode::Escape}) {
        engine::Input::keyPressed(other);
        engine::Input::keyReleased(other);
    }
    // Twice the delay: a toggle started by one of the other keys would have closed the open layer
    // by now.
    step(0.2);
    EXPECT_TRUE(exitShown());
}

TEST_F(BackKey, IgnoredWhileTheAppHasPutAnAdInFrontOfItself) {
    QXAD::setIsPausedByApp(true);
    pressBack();
    step(0.2);
    EXPECT_FALSE(exitShown());
    // The flag is not consumed by the key.
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    QXAD::setIsPausedByApp(false);
    pressBack();
    step(0.2);
    EXPECT_TRUE(exitShown());
}

TEST_F(BackKey, RestartCrossFadesToTheLoadingSceneAndTheKeyStillWorks) {
    // Kept only to compare addresses; it is not dereferenced once the restart has replaced the
    // scene.
    engine::Scene* before = running();
    VoAppMgr::getInstance()->Restart();
    step();
    // Required here, since the later check that no transition runs would also pass if no fade had
    // ever started.
    ASSERT_TRUE(engine::Director::getInstance()->isInTransition());
    stepFor(0.3);
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
    EXPECT_NE(running(), before);
    EXPECT_TRUE(screenShows("Loading...")) << screen();

    pressBack();
    step(0.12);
    ASSERT_TRUE(exitShown());
    EXPECT_EQ(UI_ExitLayer::instance->getParent(), running());
}

TEST_F(BackKey, TheMemberToggleDoesWhatTheKeyDoesAtOnce) {
    // A direct call skips the key's delay, so the layer is open before a single frame is stepped.
    VoAppMgr::getInstance()->HandleExitLayer();
    EXPECT_TRUE(exitShown());
    VoAppMgr::getInstance()->HandleExitLayer();
    step();
    EXPECT_FALSE(exitShown());
}

// A plain TEST runs no fixture set-up, which leaves the director without a scene; the ASSERT stops
// the test if one is running after all. Twelve frames of 1/60 s make 0.2 s, long enough for the
// delayed toggle to come due.
TEST(BackKeyBeforeTheFirstScene, DoesNothing) {
    engine::Director* director = engine::Director::getInstance();
    director->setNotificationNode(VoAppMgr::getInstance());
    ASSERT_EQ(director->getRunningScene(), nullptr);
    engine::Input::pressBack();
    for (int i = 0; i < 12; ++i) {
        director->step(1.0f / 60.0f);
    }
    EXPECT_EQ(UI_ExitLayer::instance, nullptr);
}

}  // namespace
