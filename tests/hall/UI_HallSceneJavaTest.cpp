// What the hall asks of the ad bridge: its bottom banner and the interstitial after "New Game", each
// with its statistics token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

class HallAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
        data()->setPlayTimes(3);
    }
    // The string arguments of the calls of that method since the last look.
    static std::vector<std::string> texts(const std::string& method, size_t argument) {
        std::vector<std::string> found;
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "QXJni", method)) {
            if (call.args.size() > argument) {
                found.push_back(call.args[argument].text());
            }
        }
        return found;
    }
    // Opens the hall, taps "New Game" and gives the ad its show delay; the interstitial tokens shown.
    std::vector<std::string> newGameInterstitials() {
        engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
        step(0.5);
        jvm::take();
        EXPECT_TRUE(tap("New Game"));
        step(0.7);
        return texts("showADMobInterstitialOnly", 0);
    }
};

TEST_F(HallAds, TheBottomBannerCarriesTheHallsToken) {
    jvm::take();
    engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
    step();
    const std::vector<std::string> banners = texts("showAD", 3);
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), R"({"id":3,"level":5})");
}

TEST_F(HallAds, NewGameShowsTheHallsInterstitialOnceTheGapSinceTheLastFullScreenAdHasPassed) {
    adssandbox::ready("interstitial", 1);
    // The day's first start resets the daily video count, which stamps the ad clocks: the hall waits
    // out the gap from there.
    ZTUtilities::ClearDailyData();
    ASSERT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine);
    advanceClock(119);
    EXPECT_TRUE(newGameInterstitials().empty());
    EXPECT_FALSE(ZTUtilities::showInterAd);

    advanceClock(1);
    EXPECT_EQ(newGameInterstitials(), std::vector<std::string>{R"({"id":18,"level":5})"});
    EXPECT_TRUE(ZTUtilities::showInterAd);
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine + 120);
    EXPECT_EQ(data()->getShowInterLevel(), data()->getGameStartTimes() - 1)
        << "the games started when it was tapped, before the new one counted";
    EXPECT_TRUE(newGameInterstitials().empty()) << "the next one waits its gap again";
}

TEST_F(HallAds, NewGameShowsNoInterstitialWithoutOne) {
    EXPECT_TRUE(newGameInterstitials().empty());
    EXPECT_FALSE(ZTUtilities::showInterAd);
}

}  // namespace
