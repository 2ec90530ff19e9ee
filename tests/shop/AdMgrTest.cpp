// The full-screen half of the ad manager as a screen meets it, without a JVM (the bridge answers that
// no ad is ready): the loading overlay, its taps and what they fire; the slots, the style text and the
// consent answer.

#include "shop/AdMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/widgets/Sprite.h"
#include "shop/AdLoading.h"
#include "tests/support/AdEventLog.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::AdEventLog;
using testsupport::GameFixture;

// Fixture for the loading overlay. The tests show an ad, let time pass with step(), tap, and
// compare the lines an AdEventLog collected. A line reads event(kind) token|second, with "
// watched" at its end while the watched flag is set; an interstitial's kind is 8 and a video's 16.
class AdOverlay : public GameFixture {
protected:
    // Taps the middle of the window, where the overlay's caption is.
    void tapOverlay() { tap(engine::Vec2(300.0f, 500.0f)); }
    // Counts overlays among the running scene's direct children. It looks at the scene rather than
    // at AdLoading::instance, because a single pointer could not reveal a second overlay left
    // underneath.
    static size_t overlays() {
        size_t count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            count += dynamic_cast<AdLoading*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
};

// Follows one interstitial from show to close. The paused flag is set at once by the show itself,
// while the overlay is looked for only after a step. The close must carry the token exactly as it
// was handed in, JSON text included.
TEST_F(AdOverlay, AnInterstitialBehindTheOverlayClosesOnlyOnATapAfterItsFirstSecondsWithItsToken) {
    AdEventLog heard;
    QXAD::setIsPausedByApp(false);
    AdMgr::showInterstitialOnly("{\"id\":16,\"level\":4}", 0.0f);
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    step();
    EXPECT_TRUE(screenShows("Loading..."));
    EXPECT_EQ(AdLoading::instance->getLocalZOrder(), AdLoading::kZOrder);

    // Taps during the first 1.6 s are swallowed and do nothing.
    for (double seconds : {0.1, 0.7, 0.7}) {
        // The steps add up to 0.1 + 0.7 + 0.7 = 1.5 s, so the last of these taps still falls
        // inside the dead time. The 0.15 s after the loop brings the sum to 1.65 s, just past the
        // 1.6 s limit, and the next tap counts.
        step(seconds);
        tapOverlay();
    }
    EXPECT_TRUE(heard.lines.empty());
    EXPECT_TRUE(screenShows("Loading..."));
    step(0.15);
    tapOverlay();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"DidClose(8) {\"id\":16,\"level\":4}|"}));
    step();
    EXPECT_FALSE(screenShows("Loading..."));
    EXPECT_EQ(AdLoading::instance, nullptr);
    // A later tap reaches nothing of the ad.
    tapOverlay();
    EXPECT_EQ(heard.lines.size(), 1u);
}

// The tap stands in for a host that never answered: it sends the reward first and the close
// second. Both counters, the saved number of watched videos and the analytics total, rise by one
// from that reward, so the order and the flag matter to whoever listens.
TEST_F(AdOverlay, ATapOnAVideosOverlayPaysItAsAWatchedVideoAndCountsIt) {
    AdEventLog heard;
    AdMgr::showRewardedVideo("{\"id\":8,\"level\":3}");
    step(1.7);
    tapOverlay();
    // The reward with the flag set, then the close with it cleared, both with (token, "").
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"DidReward(16) {\"id\":8,\"level\":3}| watched",
                                                     "DidClose(16) {\"id\":8,\"level\":3}|"}));
    EXPECT_EQ(data()->getWatchRewardVideos(), 1);
    EXPECT_EQ(TAData::getInstance()->user.setGroup.total_rv_ad_time.value(), 1);
    EXPECT_EQ(AdLoading::instance, nullptr) << "the close takes the overlay down";
}

// A second show while the overlay is up reuses it and swaps in its own callback and token. The tap
// therefore reports kind 8 with "second", and nothing of the video is left to be paid.
TEST_F(AdOverlay, ASecondShowKeepsTheOneOverlayWithTheNewestCallbackAndToken) {
    AdEventLog heard;
    AdMgr::showRewardedVideo("first");
    step();
    AdMgr::showInterstitialOnly("second", 0.0f);
    step();
    EXPECT_EQ(overlays(), 1u);
    step(1.7);
    tapOverlay();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"DidClose(8) second|"}));
    EXPECT_EQ(data()->getWatchRewardVideos(), 0) << "the video's callback was replaced";
    EXPECT_EQ(overlays(), 0u);
}

// Here the host answers, so its own second argument appears after the bar instead of an empty one.
// Show and close without a reward between them leave both counters at 0: the close alone never
// counts as a watched video.
TEST_F(AdOverlay, TheHostsCloseTakesTheOverlayDownAndAVideoClosedBeforeItsRewardCountsNothing) {
    AdEventLog heard;
    AdMgr::showRewardedVideo("v");
    step();
    AdMgr::onRewardedVideoDidShow("v", "host");
    AdMgr::onRewardedVideoDidClose("v", "host");
    step();
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"DidShow(16) v|host", "DidClose(16) v|host"}));
    EXPECT_EQ(data()->getWatchRewardVideos(), 0);
    EXPECT_EQ(TAData::getInstance()->user.setGroup.total_rv_ad_time.value(), 0);
}

TEST_F(AdOverlay, WithoutAReadyVideoTheCheckedShowStartsNothing) {
    // Cleared first, so that the check at the end would notice a refused show that had set the
    // flag anyway.
    QXAD::setIsPausedByApp(false);
    EXPECT_FALSE(AdMgr::showRewardedVideoOnly("v"));
    step(1.0);
    EXPECT_EQ(AdLoading::instance, nullptr);
    EXPECT_FALSE(QXAD::getIsPausedByApp());
}

// Covers the overlay without an ad behind it: a repeated show adds no second one, and both a late
// tap and an explicit false remove it. The show after the tap proves that a removed overlay does
// not block the next.
TEST_F(AdOverlay, TheOverlayAloneComesAndGoes) {
    AdMgr::showAdLoading(true);
    AdMgr::showAdLoading(true);
    step();
    EXPECT_EQ(overlays(), 1u);
    // Without a callback a late tap takes it down by itself.
    step(1.7);
    tapOverlay();
    step();
    EXPECT_EQ(overlays(), 0u);
    AdMgr::showAdLoading(true);
    step();
    AdMgr::showAdLoading(false);
    step();
    EXPECT_EQ(overlays(), 0u);
}

class AdSlots : public GameFixture {};

// The rectangle's y is frame height - (window height - node's top edge) * scale y. For the bottom
// case the top edge is at 0 + 250, so with a window 1334 high y is the frame's height less 1084 *
// sy. Width and height are the content size times the view's scale.
TEST_F(AdSlots, ThePlaceholdersRectangleInFrameBufferPixels) {
    engine::View* view = engine::Director::getInstance()->getView();
    // Pixels differ from design units in both directions.
    view->setDesignResolutionSize(750.0f, 1334.0f, engine::View::Policy::ShowAll);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size frame = view->getFrameSize();
    const float sx = view->getScaleX();
    const float sy = view->getScaleY();
    const struct {
        const char* where;
        engine::Vec2 bottomLeft;
        engine::Rect expected;
    } cases[] = {
        // Touching the top edge: y is the frame's height.
        {"top left", {0.0f, window.height - 250.0f}, {0.0f, frame.height, 300.0f * sx, 250.0f * sy}},
        // y is measured up to the node's top edge.
        {"bottom",
         {100.0f, 0.0f},
         {100.0f * sx, frame.height - (window.height - 250.0f) * sy, 300.0f * sx, 250.0f * sy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        engine::Node* holder = engine::Node::create();
        // The holder is shifted by (-10, -20) and the placeholder sits at (10, 20) inside it, so
        // the two add up to the wanted corner: (90, -20) + (10, 20) = (100, 0). A rectangle taken
        // from the node's own position alone would start at 10 * sx in both cases and fail.
        holder->setPosition(c.bottomLeft - engine::Vec2(10.0f, 20.0f));
        engine::Node* placeholder = engine::Node::create();
        placeholder->setContentSize(engine::Size(300.0f, 250.0f));
        // The node's scale is not applied, its parent's place is.
        placeholder->setScale(2.0f);
        placeholder->setPosition(engine::Vec2(10.0f, 20.0f));
        holder->addChild(placeholder);
        scene()->addChild(holder);
        const engine::Rect rect = AdMgr::getBBannerRect(placeholder);
        // The values are products of float scales, so they are compared with a tolerance of a few
        // rounding steps rather than bit for bit.
        EXPECT_FLOAT_EQ(rect.origin.x, c.expected.origin.x);
        EXPECT_FLOAT_EQ(rect.origin.y, c.expected.origin.y);
        EXPECT_FLOAT_EQ(rect.size.width, c.expected.size.width);
        EXPECT_FLOAT_EQ(rect.size.height, c.expected.size.height);
    }
}

// The first start would be due at 0.2 s and is replaced at 0.1 s; the second is then due at 0.1 +
// 0.5 = 0.6 s. At 0.55 s nothing may have run, which rules out the first, and at 0.65 s the second
// has. The last second of waiting shows that the start does not repeat.
TEST_F(AdSlots, AReplacedDelayedStartRunsOnceWithTheSecondCallbackAfterTheSecondDelay) {
    std::vector<std::string> ran;
    AdMgr::showBBNativewithDelay([&ran] { ran.push_back("first"); }, 0.2f);
    step(0.1);
    AdMgr::showBBNativewithDelay([&ran] { ran.push_back("second"); }, 0.5f);
    step(0.45);
    EXPECT_TRUE(ran.empty());
    step(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    step(1.0);
    EXPECT_EQ(ran.size(), 1u);
}

// Only a hide with true clears the slot flag, and with it the pending start is dropped. The 0.5 s
// wait goes well beyond the 0.2 s delay, so a start that had survived would have raised the
// counter.
TEST_F(AdSlots, AHideThatRemovesTheSlotCancelsAPendingDelayedStart) {
    int ran = 0;
    AdMgr::showBBanner(0, 0, 300, 250, "b");
    AdMgr::showBBNativewithDelay([&ran] { ++ran; }, 0.2f);
    AdMgr::hideBBanner(false);
    EXPECT_TRUE(AdMgr::bHaveBigBanner) << "a hide without remove keeps the slot up";
    AdMgr::hideBBanner(true);
    EXPECT_FALSE(AdMgr::bHaveBigBanner);
    step(0.5);
    EXPECT_EQ(ran, 0);
}

TEST_F(AdSlots, TheNativeStyleIsCompactJsonInTheHostsOrder) {
    // Adjacent literals are joined into one string, so the commas at the ends of the pieces belong
    // to the JSON. The comparison is by character: a reordered key or an added space fails even
    // though the JSON would mean the same.
    EXPECT_STREQ(
        AdMgr::kNativeStyle,
        R"({"color":{"bg":16777215,"title":0,"content":9145227,"cta":0,"cta_bg":15264494,"margin":12632256},)"
        R"("font":{"title":11,"content":9,"cta":15},)"
        R"("layout":{"cta":1,"sx":5,"sy":5,"margin":2,"header":0.16,"middle":0.68,"tails":0.16,"model":0}})");
}

TEST_F(AdSlots, AConsentAnswerStaysAcrossAnUpdateWhileAnUnansweredOneCountsAsGranted) {
    const struct {
        int stored;  // -1: never answered
        int afterUpdate;
    } cases[] = {{-1, 1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        // Each case begins without an answer, since the update of the case before has left one in
        // the store.
        store()->remove("ad_gdpr");
        if (c.stored != -1) {
            AdMgr::onConsentDismissWithResult(c.stored == 1);
        }
        AdMgr::onAppUpdate();
        // The default of -1 separates a missing answer from a stored refusal, which is 0. An
        // unanswered consent must come out as 1, while a refusal given before the update must
        // still read 0.
        EXPECT_EQ(store()->getInt("ad_gdpr", -1), c.afterUpdate) << c.stored;
        EXPECT_FALSE(AdMgr::needConsent());
    }
}

// The splash reports under its own kind, 64, with no token and no second argument, and from then
// on nothing has to wait for it.
TEST_F(AdSlots, TheSplashFinishIsAnEventOfItsOwn) {
    AdEventLog heard;
    AdMgr::onSplashDidFinish();
    EXPECT_FALSE(AdMgr::isNeedWaitSplashAd());
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"DidFinish(64) |"}));
}

}  // namespace
