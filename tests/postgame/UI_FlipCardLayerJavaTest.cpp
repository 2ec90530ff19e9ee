// The flip-card prize's interstitial on done, against the desktop host's ads sandbox: only when
// interstitials are allowed and one is ready, once however often done is tapped.

#include "postgame/UI_FlipCardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using engine::ScreenText;
using jvm::JavaCall;
using testsupport::GameFixture;

class FlipCardAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        adssandbox::install();
    }
    // Picks the first card once the swirl has ended and waits for the done button.
    void pick() {
        show<UI_FlipCardLayer>();
        step(UI_FlipCardLayer::kSwirlStart + 0.2 * 9 + 0.05);
        auto* card =
            dynamic_cast<engine::ControlButton*>(ScreenText::findByPicture("UI/flipcard/card_empty.png"));
        ASSERT_TRUE(card);
        const engine::Size size = card->getContentSize();
        ASSERT_TRUE(
            tap(card->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f))).claimed);
        step(3.5);
    }
};

TEST_F(FlipCardAds, DoneShowsTheInterstitialOnlyWhenAllowedAndReady) {
    const struct {
        const char* what;
        int played;
        int ready;
        bool shown;
    } cases[] = {
        {"allowed and ready", 3, 1, true},
        {"not ready", 3, 0, false},
        {"before the first game", 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setPlayTimes(c.played);
        adssandbox::ready("interstitial", c.ready);
        pick();
        jvm::take();
        ASSERT_TRUE(tap("OK")) << screen();
        tap("OK");
        step(0.8);  // the interstitial shows behind the ads' overlay
        const std::vector<JavaCall> shown = jvm::callsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly");
        AdMgr::showAdLoading(false);
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(shown[0].args[0].text(), "{\"id\":23,\"level\":" + std::to_string(c.played + 2) + "}");
        }
        EXPECT_FALSE(onRunningScene<UI_FlipCardLayer>());
    }
    EXPECT_EQ(notificationCount(UI_FlipCardLayer::kPlayedNotification), 3u);
}

}  // namespace
