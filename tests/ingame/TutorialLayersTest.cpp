// The tutorial's layers as a player meets them.

#include <gtest/gtest.h>

#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/NineSliceSprite.h"
#include "gamescene/GameScene.h"
#include "hall/UI_HallScene.h"
#include "ingame/GameGuideSkipTipsDialog.h"
#include "ingame/GuideFinishLayer.h"
#include "ingame/GuidePraiseDelegate.h"
#include "ingame/GuidePraiseLayer.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// The tutorial counts as not yet done and the game data is fresh, but no game scene is opened; the
// tests show the layers on their own.
class TutorialLayers : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        data()->SetGuided(false);
        model()->initGameData();
        model()->setGuideStep(3);
    }
};

TEST_F(TutorialLayers, SkipEndsTheTutorialOnceItsDialogHasClosedAndTheOtherButtonIsDeadByThen) {
    show<GameGuideSkipTipsDialog>();
    step(0.3);
    EXPECT_TRUE(screenShows("Skip the tutorial?")) << screen();
    EXPECT_TRUE(screenShows("You can play it again from Settings."));
    ASSERT_TRUE(tap("Skip"));
    // The first tap decides: the dialog is already closing, so this one must not turn the skip
    // into a continue.
    tap("Continue");
    // The skip is announced only when the dialog has closed, so whoever ends the tutorial on it
    // does not find the dialog still open.
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 0u);
    step(0.35);
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 1u);
    EXPECT_FALSE(screenShows("Skip the tutorial?"));
    // The whole list is compared, so the skip is reported once and nothing else with it.
    EXPECT_EQ(sentEvents("game_guide"),
              std::vector<std::string>({R"({"level":1,"step_id":"5","guide_state":3})"}));
}

TEST_F(TutorialLayers, ContinueOnlyClosesTheSkipDialog) {
    show<GameGuideSkipTipsDialog>();
    step(0.3);
    ASSERT_TRUE(tap("Continue"));
    // The same rule the other way round: once Continue is taken, Skip is dead, and neither the
    // notification nor the event follows.
    tap("Skip");
    step(0.35);
    EXPECT_FALSE(screenShows("Skip the tutorial?"));
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 0u);
    EXPECT_TRUE(sentEvents("game_guide").empty());
}

// The tutorial game on screen with its board done, and the finish layer over it as the game scene puts it.
class FinishLayer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        // Has to come before the game opens, since the game decides at its start whether it is the
        // tutorial. The assertion below makes sure that it did; a fatal failure in SetUp keeps the
        // test body from running.
        data()->SetGuided(false);
        game_ = openGame();
        ASSERT_TRUE(game_);
        step(0.4);
        ASSERT_TRUE(model()->getShouldGuide());
        model()->setGuideStep(9);
        game_->addChild(GuideFinishLayer::create(), 99);
        step(0.5);
    }
    static std::string runningKind() {
        return engine::Director::getInstance()->getRunningScene()->kindName();
    }
    GameScene* game_ = nullptr;
};

TEST_F(FinishLayer, ContinueEndsTheTutorialGameAndOpensTheHall) {
    EXPECT_TRUE(screenShows("Tutorial complete!")) << screen();
    EXPECT_EQ(sounds("sound/guide_finish.mp3"), 1u);
    // Opening the tutorial may already have sent guide events, so only the growth from here on is
    // checked.
    const size_t guideEvents = sentEvents("game_guide").size();
    ASSERT_TRUE(tap("Continue"));
    tap("Continue");
    // Neither a second tap nor the other button counts any more: the event count rises by one and
    // the replay button's clicks stay at 0.
    tap("Play the tutorial again");
    // Marked at the tap, before the change of scene has run.
    EXPECT_FALSE(data()->ShouldGuide()) << "the tutorial game is over, and counts as done";
    EXPECT_EQ(sentEvents("game_guide").size(), guideEvents + 1);
    EXPECT_EQ(sentEvents("game_guide").back(), R"({"level":1,"step_id":"11","guide_state":2})");
    EXPECT_EQ(data()->getTaButtonClickTimes(static_cast<int>(TaEventBtnType::GuideContinue)), 1);
    EXPECT_EQ(data()->getTaButtonClickTimes(static_cast<int>(TaEventBtnType::GuideReplay)), 0);
    step(0.5);
    ASSERT_TRUE(UI_HallScene::instance);
    // The hall has to hang in the scene that is running now; that an instance exists would not
    // prove that it is shown.
    EXPECT_EQ(UI_HallScene::instance->getParent(), engine::Director::getInstance()->getRunningScene());
}

TEST_F(FinishLayer, ReplayStartsTheTutorialOnceMoreAndLeavesItMarkedDoneOnceItHasStarted) {
    const size_t guideEvents = sentEvents("game_guide").size();
    ASSERT_TRUE(tap("Play the tutorial again"));
    tap("Play the tutorial again");
    tap("Continue");
    // Continue marks the tutorial as done, while replay does the opposite: the mark is taken away
    // so that the game opened next starts as the tutorial.
    EXPECT_TRUE(data()->ShouldGuide()) << "cleared so that the next game is the tutorial";
    EXPECT_EQ(sentEvents("game_guide").size(), guideEvents + 1);
    EXPECT_EQ(sentEvents("game_guide").back(), R"({"level":1,"step_id":"12","guide_state":2})");
    EXPECT_EQ(data()->getTaButtonClickTimes(static_cast<int>(TaEventBtnType::GuideReplay)), 1);
    EXPECT_EQ(data()->getTaButtonClickTimes(static_cast<int>(TaEventBtnType::GuideContinue)), 0);
    step();
    step();
    // Two frames later the new game has started and the mark is set again. A player who leaves the
    // replay halfway is therefore not sent back into the tutorial.
    EXPECT_FALSE(data()->ShouldGuide());
    step(0.5);
    EXPECT_EQ(runningKind(), "GameScene");
    // The kind of scene is the same before and after, so only the address tells the new game from
    // the old one. The old game is compared and not used.
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), game_);
    // The model's flag speaks of the game now running, the data's flag of the next one. That is
    // why one is true here while the other is already false.
    EXPECT_TRUE(model()->getShouldGuide()) << "the new game is the tutorial";
    EXPECT_TRUE(screenShows("Skip")) << screen();
}

TEST_F(FinishLayer, TheScenesPraiseGoesOverTheBoardAndItsClosingTouchEndsTheTutorialGame) {
    game_->showGuidePraiseLayer(GuidePraiseLayer::kPraise1);
    GuidePraiseLayer* praise = nullptr;
    for (engine::Node* child : game_->getChildren()) {
        // Keeps the first praise found; the children after it leave the pointer as it is.
        praise = praise ? praise : dynamic_cast<GuidePraiseLayer*>(child);
    }
    ASSERT_TRUE(praise);
    // The same order as the finish layer, but added later, so the praise lies on top and is
    // offered the touch first.
    EXPECT_EQ(praise->getLocalZOrder(), 99);
    // The praise takes no closing touch in its first second, so the tap comes just after it.
    step(1.1);
    tap(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    EXPECT_FALSE(data()->ShouldGuide()) << "the tutorial game is over";
    EXPECT_EQ(data()->getTaButtonClickTimes(static_cast<int>(TaEventBtnType::GuideContinue)), 0)
        << "the praise took the touch, not the finish layer beneath";
    step(0.5);
    EXPECT_TRUE(UI_HallScene::instance);
}

// Counts the calls to the opener, so the test can tell a touch that was swallowed from one that
// closed the praise.
struct PraiseCounter : GuidePraiseDelegate {
    virtual ~PraiseCounter() = default;
    void onGuidePraiseClosed() override { ++calls; }
    int calls = 0;
};

TEST_F(TutorialLayers, ThePraiseSwallowsTouchesForASecondThenOneTouchTellsTheOpenerOnce) {
    const struct {
        GuidePraiseLayer::PraiseType type;
        const char* picture;
        const char* sound;
    } types[] = {{GuidePraiseLayer::kPraise0, "kolibo/guide/hua0.png", "sound/guide0.mp3"},
                 {GuidePraiseLayer::kPraise1, "kolibo/guide/hua1.png", "sound/guide1.mp3"}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.picture);
        // A button behind the praise, where the player touches.
        int behind = 0;
        engine::ControlButton* button =
            engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_GREEN));
        // The button fills the whole screen, so a touch that the praise lets through is counted
        // wherever it lands.
        button->setPreferredSize(kSizeDevice);
        button->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [&behind](engine::Ref*, engine::ControlEvent) { ++behind; });
        scene()->addChild(button, 1);

        PraiseCounter opener;
        GuidePraiseLayer* praise = show<GuidePraiseLayer>(t.type);
        ASSERT_TRUE(praise);
        praise->setDelegate(&opener);
        step();
        // Each kind has a sound of its own, so the count is 1 in both rounds.
        EXPECT_EQ(sounds(t.sound), 1u);
        EXPECT_TRUE(screen().find(t.picture) != std::string::npos) << screen();

        const engine::Vec2 middle(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
        for (double at : {0.1, 0.9}) {
            // The values are times since the opening and the step covers the difference: 0.1 s
            // first, then 0.9 - 0.1 = 0.8 s. With the frame stepped before, the second tap comes
            // at about 0.92 s, still inside the locked second.
            step(at - (at > 0.5 ? 0.1 : 0.0));
            tap(middle);
            EXPECT_EQ(opener.calls, 0) << at;
            EXPECT_EQ(behind, 0) << at;
            EXPECT_TRUE(praise->getParent()) << at;
        }
        // Brings the time to about 1.02 s, just past the second.
        step(0.1);
        EXPECT_TRUE(praise->isCloseEnabled());
        tap(middle);
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(behind, 0) << "the closing touch is the praise's too";
        step();
        // The praise has gone a frame after its closing touch, so this tap reaches the button and
        // the opener is not told again.
        tap(middle);
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(behind, 1) << "gone: touches reach the screen again";
        // The next round puts up its own button with its own counter. This one's handler refers to
        // a local that ends with the round.
        button->removeFromParent();
        step();
    }
}

}  // namespace
