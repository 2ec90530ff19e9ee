// The sign-in reward's double against the Java side's ads sandbox.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "daily/UI_DailyBonusReward.h"
#include "daily/UI_DailyBonusRewardDelegate.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

// Opens the sign-in reward over the ads sandbox, taps its double button and plays the callbacks a
// rewarded video would send from Java. Whether the completed callback comes before the dismissed
// one decides if the coins double. The ad's readiness has to be set before open(), because the
// button is left out when nothing is ready. SignIn counts the call that follows the close.
struct SignIn : UI_DailyBonusRewardDelegate {
    virtual ~SignIn() = default;
    void RemoveBonusRewarCall() override { ++calls; }
    int calls = 0;
};

class DailyBonusDouble : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->setPlayTimes(3);
        // With tip 4 still open, the guide could give the double for free and no video would be
        // asked for.
        data()->setUIToolTipDone(4, true);
        data()->setCurrentCoins(0, false, 0, 0);
    }
    UI_DailyBonusReward* open() {
        UI_DailyBonusReward* reward =
            show<UI_DailyBonusReward>(1, 100, 2, engine::Vec2(300, 700), engine::Vec2(), engine::Vec2());
        if (reward) {
            reward->setDelagate(&signIn_);
        }
        // Lets the reward finish flying in, as its buttons come after that.
        step(1.6);
        return reward;
    }
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        // Java's pending work runs first and a frame follows, so the game has taken in the
        // callback before the next check.
        jvm::drainJava();
        step();
    }
    SignIn signIn_;
};

TEST_F(DailyBonusDouble, AWatchedVideoDoublesTheCoinsAndCountsForTheDailyGoal) {
    sendAnalytics();
    adssandbox::ready("video", 1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(tap("x2")) << screen();
    step(0.5);
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    // The tap is made while the number is still counting up to 200, and must not pay out 100 on
    // the way.
    tap("OK");
    EXPECT_EQ(data()->getCurrentCoins(), 0) << "taps wait for the doubled number";
    step(1.2);
    EXPECT_TRUE(screenShows("+200")) << screen();
    ASSERT_TRUE(tap("OK"));
    EXPECT_EQ(data()->getCurrentCoins(), 200);
    EXPECT_NE(sentEvents("money_flow").back().find(R"("reason":3,"sub_reason":99)"), std::string::npos)
        << sentEvents("money_flow").back();
    // Coins fly before the dialog closes: nothing is told at 0.85 s, and the call has come by 1.25
    // s.
    step(0.85);
    EXPECT_EQ(signIn_.calls, 0);
    step(0.4);
    EXPECT_EQ(signIn_.calls, 1);
}

TEST_F(DailyBonusDouble, AVideoClosedEarlyLeavesTheSingleReward) {
    adssandbox::ready("video", 1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(tap("x2"));
    step(0.5);
    fire("onRewardedVideoShownN");
    // Dismissed without a completed callback before it, so the video earns nothing and does not
    // count for the daily goal.
    fire("onRewardedVideoDismissedN");
    step(1.5);
    EXPECT_TRUE(screenShows("+100"));
    EXPECT_TRUE(screenShows("x2")) << "the double can be tried again";
    ASSERT_TRUE(tap("OK"));
    EXPECT_EQ(data()->getCurrentCoins(), 100);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

TEST_F(DailyBonusDouble, WithoutAnAdTheButtonIsLeftOut) {
    adssandbox::ready("video", 0);
    // Both kinds are set to not ready, so that neither can bring the button.
    adssandbox::ready("interstitial", 0);
    ASSERT_TRUE(open());
    EXPECT_FALSE(screenShows("x2"));
    EXPECT_TRUE(screenShows("+100"));
}

}  // namespace
