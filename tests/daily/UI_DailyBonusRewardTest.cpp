// The sign-in reward as a player meets it without an ad: the reward taken, the sign-in recorded, and
// the one-time guide's free double.

#include "daily/UI_DailyBonusReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DailyBonusRules.h"
#include "app/GameDataService.h"
#include "daily/UI_DailyBonusRewardDelegate.h"
#include "sdk/core/network/HttpResponse.h"
#include "sdk/stats/TimeServer.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Opens the sign-in reward with no ad ready, takes it, and checks what is added, what is recorded
// and when the delegate hears of the close. The claim time comes from the server clock when one is
// valid and from the local clock otherwise, and the result is fed to the day rules to see which
// day follows. The guide's double is tested with its tip still open, a state that ends with the
// first tap. Waits matter throughout, since the buttons come after the reward has flown in and a
// doubled number has to count up.
struct SignIn : UI_DailyBonusRewardDelegate {
    virtual ~SignIn() = default;
    void RemoveBonusRewarCall() override { ++calls; }
    int calls = 0;
};

class DailyBonusReward : public GameFixture {};

TEST_F(DailyBonusReward, Day1WithoutAnAdGivesTwoHintsAndRecordsTheSignIn) {
    sendAnalytics();
    // One hint to begin with, so the reward of 2 makes 3; paying on both OK taps would make 5.
    data()->setGamePropTipsNum(1);
    SignIn signIn;
    UI_DailyBonusReward* reward =
        show<UI_DailyBonusReward>(8, 2, 1, engine::Vec2(300, 700), engine::Vec2(), engine::Vec2());
    ASSERT_TRUE(reward);
    reward->setDelagate(&signIn);
    step(0.3);
    EXPECT_FALSE(screenShows("OK")) << "the reward is still flying in";
    step(1.2);
    EXPECT_TRUE(screenShows("+2")) << screen();
    EXPECT_FALSE(screenShows("x2")) << "no ad: no double";
    ASSERT_TRUE(tap("OK"));
    tap("OK");
    EXPECT_EQ(data()->getGamePropTipsNum(), 3);
    EXPECT_EQ(data()->getDBLoadDayCount(), 1);
    EXPECT_EQ(data()->getDBLatestLoadTime(), kValentine) << "no server time: the local clock";
    EXPECT_EQ(sentEvents("sign").size(), 1u);
    EXPECT_NE(sentEvents("sign").back().find("1"), std::string::npos) << sentEvents("sign").back();
    step(0.35);
    // Coins need more than 0.85 s for their flight, as the guide's test shows, but hints have none
    // to wait for.
    EXPECT_EQ(signIn.calls, 1) << "props close at once";
}

TEST_F(DailyBonusReward, TheClaimIsStampedWithTheServersTimeAndCountsForTheServersDay) {
    // The server's clock is 13 hours ahead of the device's: already 15 February there.
    const double server = kValentine + 13 * 3600.0;
    auto response = std::make_shared<nimbo::network::HttpResponse>(nullptr);
    response->setSucceed(true);
    response->setResponseCode(200);
    const std::string header = "HTTP/1.1 200 OK\r\nDate: Thu, 15 Feb 2024 01:00:00 GMT\r\n\r\n";
    // The server time is taken from the Date header of an answer, so a hand-built one sets the
    // clock without a network.
    response->getResponseHeader().assign(header.begin(), header.end());
    nimbo::TimeServer* time = nimbo::TimeServer::getInstance();
    time->onResponse(response);
    ASSERT_TRUE(time->isValid());
    show<UI_DailyBonusReward>(8, 2, 1, engine::Vec2(300, 700), engine::Vec2(), engine::Vec2());
    step(1.5);
    ASSERT_TRUE(tap("OK"));
    const double stamped = data()->getDBLatestLoadTime();
    // The server clock may run on between the answer and the tap, so a minute is allowed.
    EXPECT_NEAR(stamped, server, 60.0);
    // One claim per server day: the rest of the 15th is done, the 16th brings day 2.
    EXPECT_TRUE(dailybonus::dayDue(stamped, 1, server + 3600.0, false).claimedToday);
    // 24 hours on it is 01:00 on the 16th by the server, the day right after the claim, so day 1
    // leads to day 2.
    const dailybonus::DayDue next = dailybonus::dayDue(stamped, 1, server + 86400.0, false);
    EXPECT_FALSE(next.claimedToday);
    EXPECT_EQ(next.day, 2);
    step(0.35);
    // The time server is a singleton; left valid, it would stamp later tests' claims with this
    // server's date.
    time->invalidate(false);
}

TEST_F(DailyBonusReward, TheGuideDoublesForFreeOnce) {
    // Five games played, with tip 4 not yet done, is a state in which the guide comes up.
    data()->setPlayTimes(5);
    data()->setCurrentCoins(0, false, 0, 0);
    SignIn signIn;
    UI_DailyBonusReward* reward =
        show<UI_DailyBonusReward>(1, 100, 2, engine::Vec2(300, 700), engine::Vec2(), engine::Vec2());
    ASSERT_TRUE(reward);
    reward->setDelagate(&signIn);
    step(1.6);
    EXPECT_TRUE(screenShows("x2")) << "the guide shows the double";
    EXPECT_NE(screen().find("ColorLayer"), std::string::npos) << "under the guide's cover";
    ASSERT_TRUE(tap("x2"));
    // Marked at the tap and not at the payout, so the free double cannot be had twice.
    EXPECT_TRUE(data()->getUIToolTipDone(4));
    step(0.3);
    // The button is there and takes the tap, but pays nothing until the number has reached 200.
    ASSERT_TRUE(tap("OK"));
    EXPECT_EQ(data()->getCurrentCoins(), 0) << "taps wait for the doubled number";
    step(1.0);
    EXPECT_TRUE(screenShows("+200")) << screen();
    EXPECT_FALSE(screenShows("x2"));
    ASSERT_TRUE(tap("OK"));
    EXPECT_EQ(data()->getCurrentCoins(), 200);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0) << "the guide's double is no video";
    // The delegate is called once the coins have flown, between 0.85 and 1.25 s after the tap.
    step(0.85);
    EXPECT_EQ(signIn.calls, 0);
    step(0.4);
    EXPECT_EQ(signIn.calls, 1);
}

}  // namespace
