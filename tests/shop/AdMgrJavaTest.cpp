// The ad manager against the Java side: when a show reaches the ad layer, the ready levels, what every
// ad callback of the messenger makes of itself (events, attribution milestones, counters), the slots'
// Java calls and the consent question. The desktop host's ads sandbox answers readiness by grade.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/platform/KeyValueStore.h"
#include "shop/AdLoading.h"
#include "shop/AdMgr.h"
#include "tests/support/AdEventLog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;
using jvm::JavaCall;
using testsupport::GameFixture;

// Every test here starts from the base fixture's state with the ads sandbox put in after it, so
// the override has to call the base SetUp first. The callback helper is public because the free
// function checkCallbackTable drives it from outside the class.
class AdsJava : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
    }
    // The grades form a bit mask: 1, 2 and 4 can be combined, and 0 makes the kind unavailable
    // again. A later call replaces the earlier mask instead of adding to it.
    static void ready(const char* kind, int grades) { adssandbox::ready(kind, grades); }
    // The calls of those methods since the last take.
    static std::vector<JavaCall> calls(const std::string& cls, const std::string& method) {
        // Taking empties the whole log, not just the method asked for. To check two methods over
        // the same stretch of frames, take once and filter that copy with callsOf; a second call
        // here would find nothing.
        return jvm::callsOf(jvm::take(), cls, method);
    }

public:
    // The callback thread's natives, fired and delivered at the next frame.
    void fireNative(const char* native, const JavaArgs& args) {
        jvm::fire("UnityMessenger", native, args);
        jvm::drainJava();
        // The frame has to run before returning, since listeners and counters react to the
        // callback only then and the callers check them straight away.
        step();
    }
};

// All four ways of showing share one timing: nothing after 35 frames, the Java call in the 36th.
// The row passing 5.0f expects the same frame as the one passing 0.0f, so that argument does not
// lengthen the wait here.
TEST_F(AdsJava, AShowReachesTheAdLayerInTheFrameThatReachesItsDelayAfterThePausedFlagIsSet) {
    ready("interstitial", 1);
    ready("video", 1);
    const struct {
        const char* what;
        std::function<void()> show;
        const char* method;
    } shows[] = {
        {"interstitial", [] { AdMgr::showInterstitialOnly("t1", 0.0f); }, "showADMobInterstitialOnly"},
        {"interstitial with a delay", [] { AdMgr::showInterstitialOnly("t2", 5.0f); },
         "showADMobInterstitialOnly"},
        {"rewarded video", [] { AdMgr::showRewardedVideo("t3"); }, "showVideoOnly"},
        {"checked rewarded video", [] { EXPECT_TRUE(AdMgr::showRewardedVideoOnly("t4")); }, "showVideoOnly"},
    };
    for (const auto& s : shows) {
        SCOPED_TRACE(s.what);
        // Cleared for each row, so that the flag found set right after the call was set by this
        // show and not left by the previous one.
        QXAD::setIsPausedByApp(false);
        s.show();
        EXPECT_TRUE(QXAD::getIsPausedByApp());
        stepFrames(35);
        // Besides proving that nothing came early, this empties the log, so the single call
        // expected below belongs to frame 36 alone.
        EXPECT_TRUE(calls("QXJni", s.method).empty());
        EXPECT_TRUE(AdLoading::instance != nullptr);
        stepFrames(1);
        EXPECT_EQ(calls("QXJni", s.method).size(), 1u);
        // The overlay is taken down and a frame run before the next row; otherwise a leftover
        // instance could satisfy that row's overlay check.
        AdMgr::showAdLoading(false);
        step();
    }
}

TEST_F(AdsJava, ASecondShowRestartsTheDelayAndShowsOnceWithTheNewestToken) {
    ready("interstitial", 1);
    AdMgr::showInterstitialOnly("first", 0.0f);
    stepFrames(20);
    AdMgr::showInterstitialOnly("second", 0.0f);
    // The first show alone would be due at frame 36, the restarted one at 20 + 36 = 56. These
    // steps end at frame 55, past the first deadline, so an empty log proves that the old timer is
    // gone.
    stepFrames(35);
    EXPECT_TRUE(calls("QXJni", "showADMobInterstitialOnly").empty());
    // Covers frame 56 and nine more, enough to catch the late show and a duplicate right behind
    // it.
    stepFrames(10);
    const std::vector<JavaCall> shown = calls("QXJni", "showADMobInterstitialOnly");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args, (JavaArgs{"second", "fullscreen_0"}));
    // Two requests but one ad shown: both the saved counter and the analytics total follow shows,
    // not requests.
    EXPECT_EQ(data()->getWatchInterVideos(), 1);
    EXPECT_EQ(TAData::getInstance()->user.setGroup.total_fs_ad_time.value(), 1);
}

TEST_F(AdsJava, ThePlatformShowHasNoOverlayAndLeavesTheFlagToTheManager) {
    ready("interstitial", 1);
    QXAD::setIsPausedByApp(false);
    // The unsigned second argument picks the overload that takes platforms; the same value must
    // reach Java as a 64-bit integer in both the readiness question and the show.
    AdMgr::showInterstitialOnly("p", 3u, 0.0f);
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    step();
    EXPECT_EQ(AdLoading::instance, nullptr);
    std::vector<JavaCall> all = jvm::take();
    ASSERT_EQ(jvm::callsOf(all, "QXJni", "hasAdWithPlatforms").size(), 1u);
    EXPECT_EQ(jvm::callsOf(all, "QXJni", "hasAdWithPlatforms")[0].args, (JavaArgs{"fullscreen_0", 3LL}));
    ASSERT_EQ(jvm::callsOf(all, "QXJni", "showAdWithPlatforms").size(), 1u);
    EXPECT_EQ(jvm::callsOf(all, "QXJni", "showAdWithPlatforms")[0].args,
              (JavaArgs{"p", "fullscreen_0", 3LL}));
}

TEST_F(AdsJava, AMissAsksForThePlacementAndShowsNothing) {
    // No interstitial when the timer fires: the overlay stays for a tap, nothing is counted.
    AdMgr::showInterstitialOnly("m", 0.0f);
    // Readiness is looked at when the delay ends, so the miss and its placement request need the
    // full 36 frames to appear.
    stepFrames(36);
    std::vector<JavaCall> all = jvm::take();
    EXPECT_TRUE(jvm::callsOf(all, "QXJni", "showADMobInterstitialOnly").empty());
    const std::vector<JavaCall> asked = jvm::callsOf(all, "QXJni", "enablePlacementSubs");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, (JavaArgs{"fullscreen_0"}));
    EXPECT_TRUE(AdLoading::instance != nullptr);
    EXPECT_EQ(data()->getWatchInterVideos(), 0);

    // No video for the checked show: no overlay, no flag, the placement asked for.
    AdMgr::showAdLoading(false);
    QXAD::setIsPausedByApp(false);
    EXPECT_FALSE(AdMgr::showRewardedVideoOnly("v"));
    step();
    EXPECT_EQ(AdLoading::instance, nullptr);
    EXPECT_FALSE(QXAD::getIsPausedByApp());
    EXPECT_EQ(calls("QXJni", "enablePlacementSubs")[0].args, (JavaArgs{"rewardedvideo_0"}));
    // Only asking for a missing video, on request.
    EXPECT_FALSE(AdMgr::hasRewardedVideoOnly(false));
    EXPECT_TRUE(calls("QXJni", "enablePlacementSubs").empty());
    EXPECT_FALSE(AdMgr::hasRewardedVideoOnly(true));
    EXPECT_EQ(calls("QXJni", "enablePlacementSubs").size(), 1u);
}

TEST_F(AdsJava, ThePlacementTestedShowSetsTheFlagOnlyWhenItsDelayIsOver) {
    ready("interstitial", 1);
    QXAD::setIsPausedByApp(false);
    AdMgr::showInterstitialHasDelay("d", "fullscreen_0");
    // Unlike the shows without a placement test, the flag is still clear when the call returns and
    // is set by the time the delay has run out.
    EXPECT_FALSE(QXAD::getIsPausedByApp());
    stepFrames(36);
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    std::vector<JavaCall> all = jvm::take();
    ASSERT_EQ(jvm::callsOf(all, "QXJni", "hasAd").size(), 1u);
    EXPECT_EQ(jvm::callsOf(all, "QXJni", "hasAd")[0].args, (JavaArgs{"fullscreen_0"}));
    ASSERT_EQ(jvm::callsOf(all, "QXJni", "showADMobInterstitialOnly").size(), 1u);
    EXPECT_EQ(data()->getWatchInterVideos(), 1);
    // Not ready: the miss only, without asking for the placement.
    ready("interstitial", 0);
    AdMgr::showInterstitial("d", "fullscreen_0");
    all = jvm::take();
    EXPECT_TRUE(jvm::callsOf(all, "QXJni", "showADMobInterstitialOnly").empty());
    EXPECT_TRUE(jvm::callsOf(all, "QXJni", "enablePlacementSubs").empty());
    // Still the one show from the first half; the miss adds nothing.
    EXPECT_EQ(data()->getWatchInterVideos(), 1);
}

TEST_F(AdsJava, TheReadyLevelIsTheBestGradeReady) {
    const struct {
        int grades;
        // Level 3 belongs to bit 1, level 2 to bit 2, level 1 to bit 4, and 0 means nothing is
        // ready. With several bits the highest level wins: 1 | 4 gives 3, 2 | 4 gives 2.
        int level;
    } cases[] = {{0, 0}, {1, 3}, {2, 2}, {4, 1}, {1 | 4, 3}, {2 | 4, 2}};
    for (const auto& c : cases) {
        ready("interstitial", c.grades);
        ready("video", c.grades);
        EXPECT_EQ(AdMgr::getInterstitialType(), c.level) << c.grades;
        EXPECT_EQ(AdMgr::getRewardVideoType(), c.level) << c.grades;
    }
}

// Every ad callback of the messenger: the event and kind a screen hears, the attribution milestone of
// a socially attributed install, and what a watched video counts.
void checkCallbackTable(AdsJava& test, bool social) {
    testsupport::AdEventLog heard;
    jvm::answer("UnityAdjust", "adjustGetAttribution",
                social ? R"("{\"network\":\"Facebook Installs\"}")" : R"("{\"network\":\"Organic\"}")");
    // Level 6 is the lowest at which watched videos feed the achievement, so the combo count can
    // be compared with the same column as the other two counters.
    GameFixture::data()->setPlayerLevel(6);
    const std::string banner = buildsettings::attributionBannerShownToken;
    const std::string interstitial = buildsettings::attributionInterstitialShownToken;
    const std::string rewarded = buildsettings::attributionRewardedCompletedToken;
    const struct {
        const char* native;
        // The number in brackets tells the ad kinds apart, and b|h are the two arguments fired
        // below, which must arrive unchanged and in order.
        const char* heard;
        std::string milestone;  // on a social install
        int rewardVideos;       // counted so far
    } rows[] = {
        {"onBannerLoadedN", "DidLoad(1) b|h", "", 0},
        {"onBannerShownN", "DidShow(1) b|h", banner, 0},
        {"onBannerClickedN", "DidClick(1) b|h", "", 0},
        {"onBbannerLoadedN", "DidLoad(4) b|h", "", 0},
        {"onBbannerShownN", "DidShow(4) b|h", "", 0},
        {"onBbannerClickedN", "DidClick(4) b|h", "", 0},
        {"onNativeAdLoadedN", "DidLoad(32) b|h", "", 0},
        {"onNativeAdShownN", "DidShow(32) b|h", "", 0},
        {"onNativeAdClickedN", "DidClick(32) b|h", "", 0},
        {"onInterstitialLoadedN", "DidLoad(8) b|h", "", 0},
        {"onInterstitialShownN", "DidShow(8) b|h", interstitial, 0},
        {"onInterstitialClickedN", "DidClick(8) b|h", "", 0},
        {"onInterstitialDismissedN", "DidClose(8) b|h", "", 0},
        {"onRewardedVideoLoadedN", "DidLoad(16) b|h", "", 0},
        // A new video clears the flag after its show is heard.
        {"onRewardedVideoShownN", "DidShow(16) b|h", "", 0},
        {"onRewardedVideoCompletedN", "DidReward(16) b|h watched", rewarded, 0},
        // The close is heard with the flag cleared, and counts the watched video.
        {"onRewardedVideoDismissedN", "DidClose(16) b|h", "", 1},
        {"onRewardedVideoClickedN", "DidClick(16) b|h", "", 1},
        // A video closed without its reward counts nothing.
        {"onRewardedVideoShownN", "DidShow(16) b|h", "", 1},
        {"onRewardedVideoDismissedN", "DidClose(16) b|h", "", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.native);
        heard.lines.clear();
        // Drops calls left from the setup or the previous row, so the milestones gathered below
        // come from this callback alone.
        jvm::take();
        test.fireNative(row.native, {"b", "h"});
        EXPECT_EQ(heard.lines, std::vector<std::string>{row.heard});
        std::vector<std::string> milestones;
        for (const JavaCall& call : jvm::callsOf(jvm::take(), "UnityAdjust", "adjustTrackEvent")) {
            milestones.push_back(call.args[0].text());
        }
        // Whole lists are compared, so an extra or repeated milestone fails too. For
        // onBannerShownN a social install expects exactly the banner token, an organic one an
        // empty list.
        EXPECT_EQ(milestones, social && !row.milestone.empty() ? std::vector<std::string>{row.milestone}
                                                               : std::vector<std::string>{});
        // Completion alone leaves the total at 0; the dismissal after it makes it 1. The second
        // video is shown and dismissed without completion, so the total stays 1.
        EXPECT_EQ(GameFixture::data()->getWatchRewardVideos(), row.rewardVideos);
        EXPECT_EQ(TAData::getInstance()->user.setGroup.total_rv_ad_time.value(), row.rewardVideos);
        // A watched video counts toward the achievement of videos from level 6 on.
        EXPECT_EQ(GameFixture::data()->getComboNum(9), row.rewardVideos);
    }
}

TEST_F(AdsJava, TheCallbackTableOfASociallyAttributedInstall) {
    checkCallbackTable(*this, true);
}

// Only the milestone column changes for this install; the events heard and the video counts must
// match the social run row for row.
TEST_F(AdsJava, TheCallbackTableOfAnOrganicInstallSendsNoMilestone) {
    checkCallbackTable(*this, false);
}

TEST_F(AdsJava, TheBigBannerIsShownOnceAndPausedOrResumedOnlyByItsOwnToken) {
    AdMgr::showBBanner(1, 2, 300, 250, "first");
    AdMgr::showBBanner(5, 6, 300, 250, "second");
    const std::vector<JavaCall> shown = calls("QXJni", "showBbanner");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args, (JavaArgs{"first", "bbanner_0", 1.0f, 2.0f, 300.0f, 250.0f, true}));

    AdMgr::pauseBBanner("second");
    AdMgr::resumeBBanner("second");
    // The slot belongs to "first", so a token whose show was ignored must not cause any Java call
    // at all.
    EXPECT_TRUE(jvm::take().empty());
    AdMgr::pauseBBanner("first");
    AdMgr::resumeBBanner("");
    std::vector<JavaCall> all = jvm::take();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].method, "hideBbanner");
    // A pause travels as a hide with false, which keeps the slot; the removing hide further down
    // sends true.
    EXPECT_EQ(all[0].args, (JavaArgs{"bbanner_0", false}));
    EXPECT_EQ(all[1].method, "resumeBbanner");
    EXPECT_EQ(all[1].args, (JavaArgs{"bbanner_0", ""}));

    // A hide that keeps the slot leaves a second show ignored; one that removes it frees it.
    AdMgr::hideBBanner(false);
    AdMgr::showBBanner(0, 0, 1, 1, "third");
    // This also drains the call made by the keeping hide, so the first hide found next is the
    // removing one.
    EXPECT_TRUE(calls("QXJni", "showBbanner").empty());
    AdMgr::hideBBanner(true);
    EXPECT_EQ(calls("QXJni", "hideBbanner")[0].args, (JavaArgs{"bbanner_0", true}));
    AdMgr::hideBBanner(true);
    EXPECT_TRUE(jvm::take().empty()) << "nothing is up to hide";
    AdMgr::showBBanner(0, 0, 1, 1, "third");
    EXPECT_EQ(calls("QXJni", "showBbanner").size(), 1u);
}

TEST_F(AdsJava, TheNativeAdGetsItsRectangleBeforeItsStyleAndIsResumedWithEmptyTexts) {
    AdMgr::showNative(1, 2, 3, 4, AdMgr::kNativeStyle, "n");
    AdMgr::showNative(1, 2, 3, 4, AdMgr::kNativeStyle, "other");
    std::vector<JavaCall> all = jvm::take();
    // Exactly two calls for two shows: the second is ignored while the slot is taken, and does not
    // even move the rectangle.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].method, "setNativeAdRect");
    EXPECT_EQ(all[0].args, (JavaArgs{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(all[1].method, "showNativeAd");
    EXPECT_EQ(all[1].args, (JavaArgs{AdMgr::kNativeStyle, "n"}));
    AdMgr::pauseNative("other");
    EXPECT_TRUE(jvm::take().empty());
    AdMgr::pauseNative("n");
    AdMgr::resumeNative("n");
    all = jvm::take();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].args, (JavaArgs{false}));
    EXPECT_EQ(all[1].args, (JavaArgs{"", ""}));
    AdMgr::hideNative(true);
    EXPECT_FALSE(AdMgr::bHaveNative);
}

TEST_F(AdsJava, ConsentIsAskedOnlyUntilItIsAnsweredAndTheAnswerReachesTheReceiver) {
    // The Java answer is not changed again in this test, so the later false from needConsent comes
    // from the reply received, not from Java.
    jvm::answer("QXJni", "needConsent", "true");
    EXPECT_TRUE(AdMgr::needConsent());
    std::vector<bool> answers;
    AdMgr::showConsent([&answers](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(calls("QXJni", "showConsent").size(), 1u);
    fireNative("onConsentDismissWithResultN", {false});
    // Comparing the whole list proves that the receiver was called once, with the refusal.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The default of -1 keeps "never stored" apart from a stored refusal, which is 0.
    EXPECT_EQ(store()->getInt("ad_gdpr", -1), 0);
    EXPECT_FALSE(AdMgr::needConsent());
    AdMgr::onAppUpdate();
    EXPECT_EQ(store()->getInt("ad_gdpr", -1), 0) << "a refusal outlives an update";
}

}  // namespace
