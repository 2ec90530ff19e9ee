// The ads and purchases façades against the Java stand-ins: the banner memory, the paused-by-app
// flag, and the banner height in design units.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "bridge/QXSpread.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;

// Taking the calls also empties the record, so each use sees only what happened since the last
// take.
std::vector<JavaArgs> showAdCalls() {
    std::vector<JavaArgs> out;
    for (const jvm::JavaCall& c : jvm::callsOf(jvm::take(), "QXJni", "showAD")) {
        out.push_back(c.args);
    }
    return out;
}

// The arguments of a showAD call that hides the banner. In a showing call the first is true, the
// second is the flag passed in, the third is 0 for showBanner or 1 for showHBanner, and the last
// is the text.
const JavaArgs kHide{false, false, 0, ""};

TEST(AdsFacade, BannerMemoryShowsTheRememberedRequestAgainOnlyWhileABannerIsWanted) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        std::vector<JavaArgs> expected;
    };
    // Pausing hides the banner but keeps the request, whereas hiding forgets it, so neither a
    // resume nor a pause after a hide reaches Java. A resume needs no pause before it: in the last
    // case it simply sends the newest request again.
    const std::vector<Case> cases = {
        {"pause and resume",
         [] {
             QXAD::showBanner(false, "hall");
             QXAD::pauseBanner();
             QXAD::resumeBanner();
         },
         {{true, false, 0, "hall"}, kHide, {true, false, 0, "hall"}}},
        {"the kind-1 banner comes back as kind 1",
         [] {
             QXAD::showHBanner(true, "game");
             QXAD::pauseBanner();
             QXAD::resumeBanner();
         },
         {{true, true, 1, "game"}, kHide, {true, true, 1, "game"}}},
        {"a hidden banner is not resumed",
         [] {
             QXAD::showBanner(false, "hall");
             QXAD::hideBanner();
             QXAD::resumeBanner();
             QXAD::pauseBanner();
         },
         {{true, false, 0, "hall"}, kHide}},
        {"nothing shown yet",
         [] {
             QXAD::pauseBanner();
             QXAD::resumeBanner();
         },
         {}},
        {"the last show wins",
         [] {
             QXAD::showHBanner(false, "a");
             QXAD::showBanner(true, "b");
             QXAD::resumeBanner();
         },
         {{true, false, 1, "a"}, {true, true, 0, "b"}, {true, true, 0, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The remembered request is static and would otherwise carry over from case to case,
        // giving "nothing shown yet" a banner to pause.
        QXAD::sBannerData = BannerData{};
        jvm::take();
        c.steps();
        EXPECT_EQ(showAdCalls(), c.expected);
    }
}

TEST(AdsFacade, FullScreenOperationsSetThePausedByAppFlagAndTheOthersLeaveIt) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        bool sets;
    };
    // The overloads of showInterstitialOnly differ: a lone text or a second string sets the flag,
    // while the unsigned argument 3u picks the one that leaves it alone.
    const std::vector<Case> cases = {
        {"rewarded video", [] { QXAD::showRewardedVideoOnly("rv"); }, true},
        {"interstitial", [] { QXAD::showInterstitialOnly("fs"); }, true},
        {"interstitial with a second text", [] { QXAD::showInterstitialOnly("fs", std::string("x")); }, true},
        {"interstitial by platforms", [] { QXAD::showInterstitialOnly("fs", 3u); }, false},
        {"cross-promotion interstitial", [] { QXAD::ocbShowInterstitial(); }, true},
        {"purchase", [] { QXIAP::startPurchase("kolibo.coin1"); }, true},
        {"restore", [] { QXIAP::restoreAll(); }, true},
        {"declare no-ads", [] { QXIAP::setNoAd("kolibo.noad", true); }, false},
        {"declare non-consumable", [] { QXIAP::setNonConsumableSku("kolibo.noad"); }, false},
        {"price query", [] { QXIAP::validateProductIdentifiers("kolibo.coin1|kolibo.coin2"); }, false},
        {"forget no-ads", [] { QXIAP::testClearNoAd(); }, false},
        {"banner", [] { QXAD::showBanner(false, "hall"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag stays set once raised, so without this reset a case that expects false would
        // fail after one that sets it.
        QXAD::setIsPausedByApp(false);
        c.operation();
        EXPECT_EQ(QXAD::getIsPausedByApp(), c.sets);
        // Each operation makes exactly one Java call whether or not it sets the flag, and taking
        // it here clears the record for the next case.
        EXPECT_EQ(jvm::take().size(), 1u);
    }
}

TEST(AdsFacade, PurchaseWithoutTheBillingClassStillSetsTheFlagAndNoAdsReadsAsNotOwned) {
    // With the class hidden no call can be recorded, but the flag must not depend on the call
    // getting through.
    jvm::hideClass(jvm::Role::Billing, "UnityIap");
    QXIAP::startPurchase("kolibo.coin3");
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    EXPECT_FALSE(QXIAP::isIAPNoAD());
    EXPECT_TRUE(jvm::take().empty());
    // A Java exception left pending would disturb later JNI calls, so the failed lookup has to
    // clear it.
    EXPECT_FALSE(jvm::pendingJavaException());
}

TEST(AdsFacade, BannerHeightIsInDesignUnits) {
    engine::View* view = engine::View::create("test");
    view->setFrameSize(engine::Size(1080.0f, 1920.0f));
    view->setDesignResolutionSize(2160.0f, 3840.0f, engine::View::Policy::ShowAll);
    engine::Director::getInstance()->setView(view);
    // The heights below depend on this scale: 1920 frame pixels over 3840 design units is 0.5.
    // Being exact in binary, it allows plain equality.
    ASSERT_EQ(view->getScaleY(), 0.5f);

    // Java answers in pixels, as text; dividing by the scale gives 100 / 0.5 = 200 design units.
    jvm::answerOnce("QXJni", "getAdHeight", "100.0");
    EXPECT_EQ(QXAD::getBannerHeight(), 200.0f);
    // Without the Java method the 50-pixel fallback is scaled like an answer.
    jvm::hideClass(jvm::Role::Bridge, "QXJni");
    EXPECT_EQ(QXAD::getBannerHeight(), 100.0f);
}

}  // namespace

namespace {

// With the packaged configuration (every cross-promotion switch off) and no campaign yet.
TEST(AdsFacade, CrossPromotionOperationsFollowTheConfigurationSwitches) {
    EXPECT_FALSE(QXAD::hasMoreApps());
    jvm::take();
    QXAD::showStickee(true, 2);
    QXAD::showStickee(false, 2);
    // The counter is checked straight after each call, so the callback has to run before
    // showStartInterstritial returns, not on a later frame.
    int done = 0;
    QXAD::showStartInterstritial([&done] { ++done; });
    EXPECT_EQ(done, 1) << "the switch is off: done at once";
    jvm::answer("UnityIap", "isIAPNoAD", "true");
    QXAD::showStartInterstritial([&done] { ++done; });
    EXPECT_EQ(done, 2) << "no ads: done at once";
    // An empty callback is passed too, so the operation has to get through with nothing to run.
    QXAD::showStartInterstritial({});
    // Only calls to QXJni are ruled out; a question to UnityIap about no-ads may be in the record.
    for (const jvm::JavaCall& call : jvm::take()) {
        EXPECT_NE(call.cls, "QXJni") << call;
    }
}

TEST(SpreadFacade, ChartBoostGoesToJavaAtRateZeroAndNowhereWithoutAds) {
    // Drops earlier calls, so that the count of one belongs to the load below.
    jvm::take();
    QXSpread::loadChartBoost(true);
    EXPECT_EQ(jvm::callsOf(jvm::take(), "QXJni", "loadChartBoost").size(), 1u);
    // From here on the player counts as owning no-ads, which must stop the load before it reaches
    // Java.
    jvm::answer("UnityIap", "isIAPNoAD", "true");
    QXSpread::loadChartBoost(false);
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "QXJni", "loadChartBoost").empty());
    QXSpread::showMoreApp();  // no list yet: nothing to show, no Java call
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "QXJni", "showMoreApp").empty());
}

// The statistics token of an ad event: the level as given, or for -1 the next level to play (the
// stored last passed level plus one).
TEST(AdsFacade, TokensCarryTheAdIdAndTheLevel) {
    EXPECT_EQ(QXAD::getToken(3, 7), "{\"id\":3,\"level\":7}");
    EXPECT_EQ(QXAD::getToken(3, -1), "{\"id\":3,\"level\":1}") << "nothing passed yet: the first level";
    // The stored value is 11, so -1 now resolves to level 12 where it gave 1 with nothing stored.
    jvm::seedUserDefaults("{\"sta_last_passed\":{\"type\":\"int\",\"value\":11}}");
    EXPECT_EQ(QXAD::getToken(3, -1), "{\"id\":3,\"level\":12}");
    // An ad id of -1 gives no token at all, even with a valid level.
    EXPECT_EQ(QXAD::getToken(-1, 7), "");
    EXPECT_EQ(QXAD::getToken(3), "{\"id\":3,\"level\":12}") << "the current level is -1 unless set";
    // Comes after the check of the unset level, because the value is kept between calls. Once set,
    // 5 is used as it is and the stored 11 no longer matters.
    QXAD::setCurrentLevel(5);
    EXPECT_EQ(QXAD::getToken(3), "{\"id\":3,\"level\":5}");
}

}  // namespace
