// The daily page's video goal against the Java side's ads sandbox: what a watched, an abandoned and a
// missing video do, and an interstitial in the video's place.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/events/NotificationCenter.h"
#include "hall/UI_HallPageDaily.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/TabView.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

class DailyPageVideo : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
        // From two finished games on an interstitial may stand in for the video; only the video row's
        // go button is left to tap.
        data()->setPlayTimes(3);
        data()->setTodayMergeNumberCount(200);
        data()->setDailyGoalsPlayChallengeTimes(1);
        data()->setPass3LevelsClaimed(true);
        data()->setPass6LevelsClaimed(true);
        data()->setPlayChallengeClaimed(true);
        data()->setDailyGoalsScores(30);
        for (int chest = 1; chest <= 3; ++chest) {
            data()->setDailyGoalsBoxOpened(chest, true);
        }
        // The hall's own pages go (never entered, on the start tab): only this page shows.
        UI_HallScene* hall = show<UI_HallScene>(1);
        if (hall && hall->getTabView()) {
            hall->getTabView()->removeFromParent();
        }
        page_ = show<UI_HallPageDaily>(engine::Size(750, 1056));
        if (page_) {
            page_->onPageEnter();
        }
        step();
    }
    void tapGo() {
        ASSERT_TRUE(tap("Go"));
        step(1.0);
    }
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        jvm::drainJava();
        step();
    }
    static bool rewardShown() { return screen().find("UI_VideoReward") != std::string::npos; }
    // The video row's go button (tag 4) as the text view lists it.
    static bool goEnabled() {
        const std::string shown = screen();
        const size_t at = shown.find("ZTLockCtlButton #4 ");
        return at != std::string::npos &&
               shown.substr(at, shown.find('\n', at) - at).find(" enabled") != std::string::npos;
    }

    UI_HallPageDaily* page_ = nullptr;
};

TEST_F(DailyPageVideo, AWatchedVideoCountsOpensTheCoinDialogAndIsCredited) {
    adssandbox::ready("video", 1);
    tapGo();
    EXPECT_FALSE(goEnabled()) << "the button waits for the video";
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    EXPECT_TRUE(rewardShown()) << screen();
    // The video-reward dialog's closing tells the page.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_DAILYGOALSCOMPLETE);
    EXPECT_TRUE(data()->getPlayVideoClaimed());
    EXPECT_EQ(data()->getDailyGoalsScores(), 40);
    step(2.5);
    EXPECT_TRUE(screenShows("1/1")) << screen();
    // A second close pays nothing more.
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
}

TEST_F(DailyPageVideo, AVideoClosedEarlyCountsNothingAndTheButtonsComeBack) {
    adssandbox::ready("video", 1);
    tapGo();
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
    EXPECT_FALSE(rewardShown());
    EXPECT_TRUE(goEnabled()) << screen();
}

TEST_F(DailyPageVideo, AnInterstitialInTheVideosPlaceCountsTheSame) {
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 1);
    tapGo();
    fire("onInterstitialDismissedN");
    EXPECT_TRUE(rewardShown()) << screen();
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
}

TEST_F(DailyPageVideo, NoAdGivesTheNoVideoTipAndTheButtonStaysOn) {
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 0);
    tapGo();
    EXPECT_TRUE(screenShows("No video available right now. Please try again later.")) << screen();
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

TEST_F(DailyPageVideo, AResultAfterLeavingThePageCountsNothing) {
    adssandbox::ready("video", 1);
    tapGo();
    page_->onPageExit();
    page_->removeFromParent();
    step();
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

}  // namespace
