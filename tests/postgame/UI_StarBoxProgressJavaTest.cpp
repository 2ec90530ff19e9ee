// The star box's progress view over the hall, against the desktop host's ads sandbox: play shows the
// hall's interstitial with its token before the new game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "hall/UI_HallScene.h"
#include "postgame/UI_StarBoxDialog.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

class StarBoxProgressAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        adssandbox::install();
        data()->SetGuided(true);
        data()->setPlayTimes(3);
    }
};

TEST_F(StarBoxProgressAds, PlayShowsTheHallsInterstitial) {
    adssandbox::ready("interstitial", 1);
    engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
    step(0.5);
    ASSERT_TRUE(ZTUtilities::addToRunningScene(UI_StarBoxDialog::create(nullptr, false)));
    step(0.3);
    jvm::take();
    ASSERT_TRUE(tap("Play"));
    step(0.7);
    EXPECT_EQ(jvm::firstArgsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly"),
              std::vector<std::string>{R"({"id":18,"level":5})"});
    AdMgr::showAdLoading(false);
}

}  // namespace
