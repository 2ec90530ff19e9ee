// The cross-promotion manager against the Java side: the attribution reports of the more-games
// entries shown and tapped, the tapped entry's page, and the cross-promotion interstitial's show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "bridge/QXAD.h"
#include "shop/OcbMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;
using jvm::JavaCall;
using testsupport::GameFixture;

// Fixture that builds more-games entries and reads back what the manager sent to the Java side.
// jvm::take() hands over the recorded calls and empties the record, so a test must take them once
// per action.
class CrossPromotion : public GameFixture {
protected:
    // The tests vary only the tracker, because that is what decides whether an attribution report
    // is sent; package, store page and creative are fixed so that they can be matched in the
    // calls.
    static nimbo::AppMoreItem item(const std::string& tracker) {
        nimbo::AppMoreItem entry;
        entry.setPackage("com.example.other");
        entry.setStoreURL("https://store.example/other");
        entry.setAdjustTracker(tracker);
        entry.setAdjustCreative("banner-7");
        return entry;
    }
    // Returns the argument lists of the attribution reports since the last take. Other calls
    // recorded in that time are dropped, so a test that also wants to see those has to call
    // jvm::take() itself.
    static std::vector<JavaArgs> tracked() {
        std::vector<JavaArgs> reports;
        for (const JavaCall& call : jvm::callsOf(jvm::take(), "UnityAdjust", "adjustTrackUrl")) {
            reports.push_back(call.args);
        }
        return reports;
    }
};

TEST_F(CrossPromotion, AnEntryWithATrackerIsReportedOnceAsShownAndOnceAsTapped) {
    // The placeholders in braces are expected to reach Java unfilled. Tracker, package, the word
    // "more" and the creative travel beside the address as separate arguments.
    const std::string query =
        "?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}&idfv={idfv}"
        "&gps_adid={gaid}&android_id={andid}";
    // Shown and tapped entries differ in host and path: an impression has /impression/ before the
    // tracker, a click has the tracker directly after the host.
    const std::string impression =
        std::string("https://") + buildsettings::attributionImpressionHost + "/impression/{tracker}" + query;
    const std::string click =
        std::string("https://") + buildsettings::attributionClickHost + "/{tracker}" + query;
    const std::string package = buildsettings::appPackageName;
    // The answer is given as JSON text, which is why the package name is wrapped in quotes. It
    // must be set before the first report, whose third argument it becomes.
    jvm::answer("QXJni", "getAppPackage", "\"" + package + "\"");

    OcbMgr::onMoreItemDidPresent(item("abc123"));
    EXPECT_EQ(tracked(), (std::vector<JavaArgs>{{impression, "abc123", package, "more", "banner-7"}}));
    OcbMgr::onMoreItemDidClick(item("abc123"));
    EXPECT_EQ(tracked(), (std::vector<JavaArgs>{{click, "abc123", package, "more", "banner-7"}}));

    OcbMgr::onMoreItemDidPresent(item(""));
    OcbMgr::onMoreItemDidClick(item(""));
    EXPECT_TRUE(tracked().empty()) << "an entry without a tracker is not reported";
}

// The tracker controls the report only. With or without one, a tap opens the store page with the
// entry's package and address.
TEST_F(CrossPromotion, ATapAlwaysCountsTheClickAndOpensTheEntrysStorePage) {
    for (const char* tracker : {"abc123", ""}) {
        OcbMgr::onMoreItemDidClick(item(tracker));
        const std::vector<JavaCall> opened = jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL");
        ASSERT_EQ(opened.size(), 1u) << tracker;
        EXPECT_EQ(opened[0].args, (JavaArgs{"com.example.other", "https://store.example/other"}));
    }
    // Both passes of the loop tap an entry of the same package, so the saved counter under its
    // name has reached 2; the tap without a tracker was counted too.
    EXPECT_NE(jvm::userDefaults().find(R"("AppMethodTimes_com.example.other":{"type":"int","value":2})"),
              std::string::npos)
        << jvm::userDefaults();
}

// The show is passed on to the host even though no campaign is held here, and the paused flag goes
// up with it. The flag is cleared first so that the check sees this show's own effect.
TEST_F(CrossPromotion, TheInterstitialIsShownByTheHostWithThePausedFlagSet) {
    QXAD::setIsPausedByApp(false);
    EXPECT_FALSE(OcbMgr::hasInterstitial()) << "no campaign is held yet";
    OcbMgr::showInterstitial([] {});
    EXPECT_TRUE(QXAD::getIsPausedByApp());
    const std::vector<JavaCall> shown = jvm::callsOf(jvm::take(), "QXJni", "showOrvaneInterstitialOnly");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args, (JavaArgs{""}));
}

}  // namespace
