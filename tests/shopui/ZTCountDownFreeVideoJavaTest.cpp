// The free-video button's badge against the Java side's ads sandbox: it follows the readiness of a
// reward ad within a second, and a resting button shows none even with a video ready.

#include <gtest/gtest.h>

#include "engine/textview/ScreenText.h"
#include "shopui/ZTCountDownFreeVideo.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

class FreeVideoBadge : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        adssandbox::ready("video", 0);
        adssandbox::ready("interstitial", 0);
    }
    static bool badgeShown(ZTCountDownFreeVideo* button) {
        engine::Node* badge = engine::ScreenText::findByPicture("merge/hong1.png", button);
        return badge && badge->isVisible();
    }
};

TEST_F(FreeVideoBadge, AVideoBecomingReadyLightsTheBadgeWithinASecondUnlessTheButtonRests) {
    auto* button = static_cast<ZTCountDownFreeVideo*>(
        UI_Creator::createCountDownFreeVideo(nullptr, nullptr, engine::ControlEvent::TouchUpInside, true));
    scene()->addChild(button);
    step();
    EXPECT_FALSE(badgeShown(button));
    adssandbox::ready("video", 1);
    step(1.05);
    EXPECT_TRUE(badgeShown(button));
    button->playVideoFinsh();
    EXPECT_FALSE(badgeShown(button));
    step(1.05);
    EXPECT_FALSE(badgeShown(button)) << "resting, even with a video ready";
    EXPECT_FALSE(button->isButtonEnable());
}

}  // namespace
