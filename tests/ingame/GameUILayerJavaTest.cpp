// The bars' free-coin video against the Java side's ads sandbox: what a watched, an abandoned and a
// substitute ad pay, what no ad at all leads to, and that a result arriving late finds nothing to call.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "ingame/GameUILayer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

class FreeCoinVideo : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        // From two finished games on an interstitial may stand in for the video.
        data()->setPlayTimes(3);
        startNormalGame();
        bars_ = show<GameUILayer>();
        step();
    }
    // The free-coin button lies in a holder that stays hidden in every flow: its handler stands for it.
    void tapFreeCoins() {
        bars_->onFreeCoinBtnClick(nullptr, engine::ControlEvent::TouchUpInside);
        step(1.0);
    }
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        jvm::drainJava();
        step();
    }
    static bool rewardShown() { return screen().find("UI_VideoReward") != std::string::npos; }

    GameUILayer* bars_ = nullptr;
};

TEST_F(FreeCoinVideo, AWatchedVideoPaysOnceAndAnAbandonedOneNothing) {
    adssandbox::ready("video", 1);
    tapFreeCoins();
    tapFreeCoins();  // a second tap while the ad is pending subscribes nothing twice
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoDismissedN");
    EXPECT_FALSE(rewardShown()) << "closed before its reward";
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);

    tapFreeCoins();
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_TRUE(rewardShown()) << screen();
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    // The handlers went with their events: a second close pays nothing more.
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
}

TEST_F(FreeCoinVideo, AnInterstitialInTheVideosPlacePaysTheSame) {
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 1);
    tapFreeCoins();
    fire("onRewardedVideoDismissedN");  // another kind's close leaves the interstitial's handler
    EXPECT_FALSE(rewardShown());
    fire("onInterstitialDismissedN");
    EXPECT_TRUE(rewardShown()) << screen();
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
}

TEST_F(FreeCoinVideo, NoAdGivesTheNoVideoTip) {
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 0);
    tapFreeCoins();
    EXPECT_TRUE(screenShows("No video available right now. Please try again later.")) << screen();
    EXPECT_FALSE(rewardShown());
}

TEST_F(FreeCoinVideo, AResultAfterTheBarsHaveGoneFindsNothing) {
    adssandbox::ready("video", 1);
    tapFreeCoins();
    bars_->removeFromParent();
    step();
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

}  // namespace
