// The postcard dialog with the Java side: the interstitial offered as its start button begins a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/UI_PostcardDialog.h"
#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Runs the dialog against a recorded Java side: the test readies an ad, moves the clock and
// compares the interstitial calls that a press of Start makes. SetUp marks the guide as seen, so
// it does not come up over the button.
class PostcardsWithJava : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        runActivity(R"("type": 0, "levels": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])");
        data()->SetGuided(true);
        data()->setFirstShowActionGuide(0, true);
        data()->setPlayTimes(3);
    }
    // Opens the dialog, presses Start and gives the ad its show delay; the interstitial tokens shown.
    std::vector<std::string> startInterstitials() {
        // Start leads on to a game, so each call begins again on a fresh scene.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        EXPECT_TRUE(ZTUtilities::addToRunningScene(UI_PostcardDialog::create(false, false)));
        step(0.35);
        // Drops the calls made while the dialog opened, so the list returned below holds those
        // from Start on.
        jvm::take();
        EXPECT_TRUE(tap("Start"));
        step(0.7);
        return jvm::firstArgsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly");
    }
};

TEST_F(PostcardsWithJava, StartOffersTheInterstitialOnceItsGapHasPassed) {
    adssandbox::ready("interstitial", 1);
    ZTUtilities::ClearDailyData();
    advanceClock(119);
    // Set to true first, so that the false expected below must come from the held start.
    ZTUtilities::setShowInterAD(true);
    EXPECT_TRUE(startInterstitials().empty()) << "a day's first start holds it 120 s";
    EXPECT_FALSE(ZTUtilities::showInterAd) << "recorded when none was shown too";
    advanceClock(1);
    EXPECT_EQ(startInterstitials(), std::vector<std::string>{R"({"id":18,"level":5})"});
    EXPECT_TRUE(ZTUtilities::showInterAd);
    // The two clock advances, 119 + 1, make up the 120.
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine + 120);
}

}  // namespace
