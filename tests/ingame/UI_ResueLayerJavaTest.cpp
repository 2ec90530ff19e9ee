// The timed revive offer's ad way against the Java side's ads sandbox: a watched video, one closed
// early (the clock runs again), an interstitial in the video's place, no ad (the clock waits for the
// tip), and answers of another kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/UI_ResueLayer.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

// Opens the revive offer over a running game, taps its free button and then plays the Java side by
// firing ad events back. The clock stops at the tap, and what comes next depends on the events: a
// finished ad revives, an early close lets the clock run on, and a missing ad brings up a tip. A
// case sets readiness before it opens the layer, and the tap needs a short wait before events are
// fired.
class RescueAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        // Three finished games make the level 5 in the token expected later.
        data()->setPlayTimes(3);
        // Marking tip 7 as done switches the free first revive off; otherwise the free button
        // would revive without an ad.
        data()->setUIToolTipDone(7, true);
    }
    UI_ResueLayer* open() {
        startNormalGame();
        openGame();
        step(1.0);
        board()->clearAllCubes();
        fill({"123", "4"});
        settle();
        engine::Node* made = UI_Creator::createResueLayerLayer();
        engine::Director::getInstance()->getRunningScene()->addChild(made, 198);
        // Waits for the pop-in to end, so that the buttons can be tapped.
        step(0.35);
        return dynamic_cast<UI_ResueLayer*>(made);
    }
    // Sends one event as Java would, lets the queued Java work run, then steps a frame so that the
    // game's side has acted before the case looks.
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"rewardedvideo_0", ""});
        jvm::drainJava();
        step();
    }
    // Collects the first argument of each call to the method, which is where the token stands.
    static std::vector<std::string> tokensOf(const std::vector<jvm::JavaCall>& calls, const char* method) {
        std::vector<std::string> tokens;
        for (const jvm::JavaCall& call : jvm::callsOf(calls, "QXJni", method)) {
            tokens.push_back(call.args[0].text());
        }
        return tokens;
    }
};

TEST_F(RescueAds, AWatchedVideoStopsTheClockAndRevives) {
    adssandbox::ready("video", 1);
    UI_ResueLayer* layer = open();
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->offersVideo());
    // The coins stand under the video, 240 below the ring.
    const engine::Node* ring = engine::ScreenText::findByPicture("UI/rescue/tiao13.png");
    const engine::Node* price = engine::ScreenText::findByText("200");
    ASSERT_TRUE(ring && price);
    // The price is a text inside a button inside the plaque, hence two parents up.
    const engine::Node* plaque = price->getParent()->getParent();
    EXPECT_NEAR((ring->getPositionY() - ring->getContentSize().height / 2.0f) -
                    (plaque->getPositionY() + plaque->getContentSize().height / 2.0f),
                240.0f, 0.5f);
    jvm::take();
    ASSERT_TRUE(tap("Free")) << screen();
    step(0.7);
    EXPECT_EQ(tokensOf(jvm::take(), "showVideoOnly"), std::vector<std::string>{R"({"id":12,"level":5})"});
    const float remaining = layer->getRemaining();
    // Twelve seconds are more than the clock's ten, so a clock still running would have ended the
    // game here.
    step(12.0);
    EXPECT_FLOAT_EQ(layer->getRemaining(), remaining) << "the clock waits for the video";
    fire("onRewardedVideoShownN");
    // This event separates a watched video from one closed early; the next case leaves it out and
    // gets no revive.
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(model()->getBuyRebornVideo(), 1);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    step(0.5);
    EXPECT_FALSE(onRunningScene<UI_ResueLayer>());
    EXPECT_FALSE(model()->getIsGameOver());
}

TEST_F(RescueAds, AVideoClosedEarlyLetsTheClockRunOnToTheGamesEnd) {
    adssandbox::ready("video", 1);
    UI_ResueLayer* layer = open();
    ASSERT_TRUE(layer);
    ASSERT_TRUE(tap("Free"));
    step(0.7);
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoDismissedN");
    EXPECT_TRUE(layer->isTimerRunning());
    EXPECT_EQ(model()->getBuyRebornVideo(), 0);
    // Longer than a full clock, so the game must end whatever was left when the video was closed.
    step(10.5);
    EXPECT_TRUE(model()->getIsGameOver());
}

TEST_F(RescueAds, ARewardOfAnyKindCountsAndAnotherKindsCloseOnlyDropsItsListener) {
    adssandbox::ready("video", 1);
    UI_ResueLayer* layer = open();
    ASSERT_TRUE(layer);
    ASSERT_TRUE(tap("Free"));
    step(0.7);
    // The events are raised on AdMgr directly, which lets their kind differ from the video that
    // was asked for.
    AdMgr::sEventAdDidReward.onTrigger(AdTypes::Interstitial, std::string(), std::string());
    AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, std::string(), std::string());
    EXPECT_TRUE(onRunningScene<UI_ResueLayer>());
    EXPECT_FALSE(layer->isTimerRunning());
    // The video's own close is no longer heard: the clock stays stopped.
    fire("onRewardedVideoDismissedN");
    step(0.5);
    EXPECT_TRUE(onRunningScene<UI_ResueLayer>());
    // The reward alone doesn't revive: that would take a close the layer still listens to.
    EXPECT_EQ(model()->getBuyRebornVideo(), 0);
}

TEST_F(RescueAds, AnInterstitialInTheVideosPlaceRevivesTheSame) {
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 1);
    ASSERT_TRUE(open());
    jvm::take();
    ASSERT_TRUE(tap("Free")) << screen();
    step(0.7);
    // The dismissal is enough for an interstitial; it needs no completed event as a video does.
    fire("onInterstitialDismissedN");
    EXPECT_EQ(model()->getBuyRebornVideo(), 1);
    step(0.5);
    EXPECT_FALSE(onRunningScene<UI_ResueLayer>());
    EXPECT_FALSE(model()->getIsGameOver());
}

TEST_F(RescueAds, NoAdShowsTheTipAndTheClockWaitsForItsClose) {
    adssandbox::ready("video", 1);
    UI_ResueLayer* layer = open();
    ASSERT_TRUE(layer);
    // The ads are withdrawn after the layer has opened, so the free button is there but the tap
    // finds nothing to play.
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 0);
    ASSERT_TRUE(tap("Free")) << screen();
    step();
    EXPECT_FALSE(jvm::callsOf(jvm::take(), "QXJni", "enablePlacementSubs").empty());
    ASSERT_TRUE(screenShows("No video available right now")) << screen();
    const float remaining = layer->getRemaining();
    step(12.0);
    EXPECT_FLOAT_EQ(layer->getRemaining(), remaining);
    ASSERT_TRUE(tap("OK")) << screen();
    step(1.0);
    // One second passes but half a second of run is enough, which leaves room for the tip to close
    // before the clock resumes.
    EXPECT_LT(layer->getRemaining(), remaining - 0.5f);
}

}  // namespace
