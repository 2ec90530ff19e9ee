// The calendar with the Java side: the interstitial as a day's game starts, gated as the hall's is, and
// a statistics file that does not read.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameModel.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Runs the calendar against the ads sandbox and the statistics file on disk. One test starts a
// day's game on both sides of the interstitial's waiting time and reads the call made to Java. The
// other puts a broken file in place before the calendar is opened and checks that the month still
// builds with no wins. The fixture marks the guide as seen, so that it does not cover the buttons.
class CalendarWithJava : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
        data()->setIsFirstChallenge(true);
        data()->setPlayTimes(3);
    }
    // Opens the calendar, starts the chosen day and gives the ad its show delay; the interstitial
    // tokens shown.
    std::vector<std::string> startInterstitials() {
        // The last start left a game running, so each try begins on an empty scene.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        EXPECT_TRUE(ZTUtilities::addToRunningScene(UI_DailyChallengeScene::create()));
        step(0.35);
        // Drops the Java calls recorded so far, leaving those made by Go.
        jvm::take();
        EXPECT_TRUE(tap("Go"));
        step(0.7);
        return jvm::firstArgsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly");
    }
};

TEST_F(CalendarWithJava, GoShowsTheStartInterstitialOnlyOnceItsGapHasPassed) {
    adssandbox::ready("interstitial", 1);
    ZTUtilities::ClearDailyData();
    // One second short of the 120 s. Frames do not move this clock, so the next advance of 1 lands
    // right on the limit, and the show time stored below is exactly 120 s after the start.
    advanceClock(119);
    EXPECT_TRUE(startInterstitials().empty()) << "a day's first start holds it 120 s";
    EXPECT_FALSE(ZTUtilities::showInterAd);
    advanceClock(1);
    EXPECT_EQ(startInterstitials(), std::vector<std::string>{R"({"id":18,"level":5})"});
    EXPECT_TRUE(ZTUtilities::showInterAd);
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine + 120);
}

TEST_F(CalendarWithJava, UnreadableStatisticsAreKeptAsideAndLeaveEveryDayPlayable) {
    const std::string file = jvm::writableDir() + "/" + StatisticsMgr::kFileName;
    // The text breaks off after a key, so it cannot be read as JSON.
    std::ofstream(file, std::ios::binary) << "{\"2024\": {\"2\": {\"challengeCount\": ";
    UI_DailyChallengeScene* calendar = must(show<UI_DailyChallengeScene>());
    step(0.35);
    // No win could be read, and February 2024 has 29 days.
    EXPECT_TRUE(screenShows("0/29")) << screen();
    EXPECT_TRUE(screenShows("February 14"));
    ASSERT_EQ(calendar->getDayButtons().size(), 29u);
    // The 14th is today, so these are the days that can be played. Buttons are stored from 0,
    // which puts day 1 at index 0.
    for (int day = 1; day <= 14; ++day) {
        engine::ControlButton* button = must(calendar->getDayButtons().at(static_cast<size_t>(day - 1)));
        EXPECT_TRUE(button->isEnabled()) << day;
        EXPECT_FALSE(engine::ScreenText::findByPicture("hglogo1.png", button)) << day;
    }
    EXPECT_TRUE(testsupport::TempDir::exists(file + ".damaged-1")) << "kept aside, not written over";
}

}  // namespace
