// The bonus chest's ad against the Java side's ads sandbox: a watched video and an interstitial in its
// place pay 180 coins once, a video closed early pays nothing and gives the button back, no ad at all
// gives the no-video tip and reports the missed chance.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "bridge/AdTypes.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_EndShowRewardDelegate.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

class ChestAds : public GameFixture, public UI_EndShowRewardDelegate {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        adssandbox::install();
        adssandbox::ready("video", 0);
        adssandbox::ready("interstitial", 0);
        UITaskStarMove::bCollectGens = false;
        data()->setPlayTimes(4);
        data()->setCurrentCoins(10, false, 0, 0);
        chest_ = show<UI_EndShowReward>();
        if (chest_) {
            chest_->setDelegate(this);
        }
        // The chest opens and counts to x36; then its buttons.
        step(5.0);
        jvm::take();
    }
    void RewardEndShow() override { ++ends_; }
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        jvm::drainJava();
        step();
    }
    void watch() {
        ASSERT_TRUE(tap("OK")) << screen();
        step(1.0);
    }
    static bool claimShown() { return screenShows("Claim"); }
    static bool watchEnabled() {
        return screen().find("z=2 tex=\"UI/common/anniu3.png\" enabled") != std::string::npos;
    }
    UI_EndShowReward* chest_ = nullptr;
    int ends_ = 0;
};

TEST_F(ChestAds, AWatchedVideoPays180OnceAndLeavesOnlyTheClaim) {
    adssandbox::ready("video", 1);
    watch();
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getCurrentCoins(), 190);
    EXPECT_NE(
        sentEvents("money_flow").back().find(R"("change_num":180,"after_num":190,"reason":1,"sub_reason":4)"),
        std::string::npos)
        << sentEvents("money_flow").back();
    EXPECT_TRUE(UITaskStarMove::bCollectGens);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    EXPECT_EQ(data()->getShowBounsVideoLevel(), 4);
    EXPECT_TRUE(claimShown()) << screen();
    EXPECT_FALSE(screenShows("OK")) << "only the claim is left";
    fire("onRewardedVideoDismissedN");
    ASSERT_TRUE(tap("Claim"));
    tap("Claim");
    EXPECT_EQ(data()->getCurrentCoins(), 190);
    EXPECT_EQ(data()->getEndShowRewardTimes(), 4);
    EXPECT_EQ(ends_, 1);
}

// The chest asks for a video only; an interstitial that closes on its behalf pays the same, once.
TEST_F(ChestAds, AnInterstitialClosingInTheVideosPlacePaysTheSame) {
    ASSERT_TRUE(chest_);
    chest_->OnInterstitialDidClose(AdTypes::RewardedVideo, "", "");
    EXPECT_EQ(data()->getCurrentCoins(), 10) << "another kind's close pays nothing";
    chest_->OnInterstitialDidClose(AdTypes::Interstitial, "", "");
    EXPECT_EQ(data()->getCurrentCoins(), 190) << screen();
    EXPECT_TRUE(claimShown());
    EXPECT_TRUE(UITaskStarMove::bCollectGens);
}

TEST_F(ChestAds, AVideoClosedEarlyPaysNothingAndTheButtonWorksAgain) {
    adssandbox::ready("video", 1);
    watch();
    EXPECT_FALSE(watchEnabled());
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getCurrentCoins(), 10);
    EXPECT_FALSE(claimShown());
    EXPECT_FALSE(UITaskStarMove::bCollectGens);
    EXPECT_TRUE(watchEnabled()) << screen();
    watch();
    EXPECT_FALSE(watchEnabled()) << "a second video is on its way";
}

TEST_F(ChestAds, NoAdGivesTheNoVideoTipAndReportsTheMissedVideo) {
    watch();
    EXPECT_TRUE(screenShows("No video available right now")) << screen();
    EXPECT_EQ(data()->getCurrentCoins(), 10);
    EXPECT_FALSE(jvm::callsOf(jvm::take(), "QXJni", "enablePlacementSubs").empty()) << "a video is asked for";
    EXPECT_TRUE(watchEnabled());
}

}  // namespace
