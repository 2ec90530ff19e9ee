// What the ranking match dialog's OK asks of the ad bridge: the interstitial after the game it starts,
// with its statistics token, when the gap since the last full-screen ad has passed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/UI_MatchDialog.h"
#include "tests/activity/ActivityTestSupport.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using activitytest::ActivityFixture;

// Match 12 runs from 12 March 08:00 UTC to 15 March 00:00.
const char* const kCalendar =
    R"({"12": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99}})";

class MatchAds : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
        data()->setPlayTimes(3);
        data()->setFirstShowActionGuide(1, true);
        installCalendar(kCalendar);
        stored(12, true, false);
        setClock(utc(2024, 3, 13));
        manager()->initData();
    }
    // Opens the dialog on the running scene (the game an earlier OK started), taps OK and gives the ad
    // its show delay; the interstitial tokens shown.
    std::vector<std::string> okInterstitials() {
        ZTUtilities::addToRunningScene(UI_MatchDialog::create());
        step(0.5);
        jvm::take();
        EXPECT_TRUE(tap("OK"));
        step(0.7);
        return jvm::firstArgsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly");
    }
};

TEST_F(MatchAds, OKShowsTheActivityInterstitialOnceItsGapHasPassedAndStampsIt) {
    adssandbox::ready("interstitial", 1);
    ZTUtilities::ClearDailyData();
    const double stamped = data()->getFinishADLatestLoadTime();
    advanceClock(119);
    EXPECT_TRUE(okInterstitials().empty());
    EXPECT_FALSE(ZTUtilities::showInterAd);

    advanceClock(1);
    ZTUtilities::setShowInterAD(false);
    EXPECT_EQ(okInterstitials(), std::vector<std::string>{R"({"id":18,"level":5})"});
    EXPECT_TRUE(ZTUtilities::showInterAd);
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), stamped + 120);
}

TEST_F(MatchAds, OKShowsNoInterstitialWithoutOne) {
    ZTUtilities::setShowInterAD(true);
    EXPECT_TRUE(okInterstitials().empty());
    EXPECT_FALSE(ZTUtilities::showInterAd);
}

}  // namespace
