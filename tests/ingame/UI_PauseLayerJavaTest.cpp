// The pause layer against the Java side's ads: which large ad takes its middle (or none), with the
// desktop host's ads sandbox answering what is ready, and the interstitial its continue may play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/textview/ScreenText.h"
#include "ingame/UI_PauseLayer.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using engine::ScreenText;
using jvm::JavaArgs;
using jvm::JavaCall;
using testsupport::GameFixture;

// Shows pause layers while a sandbox answers which ads are ready, steps the clock and reads the
// calls that reached Java's QXJni class. Readiness, the play count and the offer's end are set
// before the layer is shown, since its choice follows from them. jvm::take() hands over the calls
// recorded so far, and the cases also use it to throw away calls they don't want to count. A case
// that skips that step would mix the opening's calls with those of the tap that follows.
class PauseLayerAds : public GameFixture {
protected:
    // English is fixed because the cases look for texts such as "Paused" and "Special Offer".
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        adssandbox::install();
    }
    static std::vector<JavaCall> calls(const std::vector<JavaCall>& all, const char* method) {
        return jvm::callsOf(all, "QXJni", method);
    }
};

// The rows pin the order of precedence: a native ad wins over a big banner, either wins over the
// offer, and the title is what remains. A ready ad that isn't allowed yet counts as none: with a
// native ad ready but one finished game, the offer takes the middle.
TEST_F(PauseLayerAds, TheMiddleIsTheReadyAllowedLargeAdElseTheOfferElseTheTitle) {
    const struct {
        const char* name;
        int native;  // grades ready
        int bbanner;
        int played;  // big ads are allowed from two finished games
        bool offer;
        const char* shows;  // "native", "bbanner", "offer" or "title"
    } cases[] = {
        {"native", 1, 0, 3, true, "native"},
        {"native before a big banner", 4, 1, 3, false, "native"},
        {"big banner of grade 1", 0, 1, 3, true, "bbanner"},
        {"big banner of grade 3", 0, 4, 2, false, "bbanner"},
        {"native not allowed yet", 1, 0, 1, true, "offer"},
        {"big banner not allowed yet", 0, 2, 1, false, "title"},
        {"nothing ready", 0, 0, 3, true, "offer"},
        {"nothing at all", 0, 0, 3, false, "title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        adssandbox::ready("native", c.native);
        adssandbox::ready("bbanner", c.bbanner);
        data()->setPlayTimes(c.played);
        // The end is an absolute time, so a running offer ends 300 seconds after kValentine, while
        // 0 stands for no offer.
        data()->setSpecialBuyTipEndTime(c.offer ? kValentine + 300.0 : 0.0);
        UI_PauseLayer* layer = show<UI_PauseLayer>(false);
        EXPECT_TRUE(calls(jvm::take(), "showNativeAd").empty()) << "not before 0.01 s";
        step();
        const std::vector<JavaCall> all = jvm::take();
        // The level is the play count plus two: the first row, with 3 games, expects
        // {"id":20,"level":5}, and the banner row with 2 games expects {"id":13,"level":4}. Rows
        // without an ad build a token too but never compare it.
        const std::string token = "{\"id\":" + std::string(c.shows == std::string("native") ? "20" : "13") +
                                  ",\"level\":" + std::to_string(c.played + 2) + "}";
        const std::vector<JavaCall> natives = calls(all, "showNativeAd");
        const std::vector<JavaCall> banners = calls(all, "showBbanner");
        // Wrapping the literal in a std::string compares the characters; two plain char pointers
        // would compare addresses.
        if (c.shows == std::string("native")) {
            ASSERT_EQ(natives.size(), 1u);
            EXPECT_EQ(natives[0].args, (JavaArgs{AdMgr::kNativeStyle, token}));
            EXPECT_EQ(calls(all, "setNativeAdRect").size(), 1u);
        } else {
            EXPECT_TRUE(natives.empty());
        }
        if (c.shows == std::string("bbanner")) {
            ASSERT_EQ(banners.size(), 1u);
            // The first argument alone is checked. The token is put into a JavaArgs so that both
            // sides have the same element type.
            EXPECT_EQ(banners[0].args.front(), JavaArgs{token}.front());
        } else {
            EXPECT_TRUE(banners.empty());
        }
        EXPECT_EQ(screenShows("Special Offer"), c.shows == std::string("offer"));
        EXPECT_EQ(ScreenText::findByPicture("UI/common/biaoti.png") != nullptr,
                  c.shows == std::string("title"));
        EXPECT_TRUE(screenShows("Paused"));
        // The layer goes, a frame passes and the calls this caused are dropped, so the next row
        // starts with an empty record.
        layer->removeFromParent();
        step();
        jvm::take();
    }
}

// Continue is tapped without a step after the layer is shown, ahead of its request at 0.01 s. The
// five frames afterwards reach past that moment, so a request that outlived the layer would turn
// up in the record.
TEST_F(PauseLayerAds, ContinueBeforeTheAdsMomentShowsNoAd) {
    adssandbox::ready("native", 1);
    data()->setPlayTimes(3);
    show<UI_PauseLayer>(false);
    ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
    stepFrames(5);
    const std::vector<JavaCall> all = jvm::take();
    EXPECT_TRUE(calls(all, "showNativeAd").empty());
    EXPECT_TRUE(calls(all, "showBbanner").empty());
}

TEST_F(PauseLayerAds, ALargeAdOfAnotherScreenStepsAsideWhileThereIsNoneOfItsOwn) {
    // The banner belongs to the result screen and no ad is made ready for the pause layer, so the
    // layer has nothing of its own to show.
    AdMgr::showBBanner(10, 20, 600, 500, "result");
    jvm::take();
    show<UI_PauseLayer>(false);
    step();
    std::vector<JavaCall> all = jvm::take();
    ASSERT_EQ(calls(all, "hideBbanner").size(), 1u);
    // The false here and the true in the next case tell the two hides apart: another screen's ad
    // is put aside and resumed on continue, the layer's own ad is ended without a resume.
    EXPECT_EQ(calls(all, "hideBbanner")[0].args, (JavaArgs{"bbanner_0", false}));
    ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
    step();
    all = jvm::take();
    EXPECT_EQ(calls(all, "resumeBbanner").size(), 1u);
}

TEST_F(PauseLayerAds, ItsOwnLargeAdGoesWithIt) {
    adssandbox::ready("bbanner", 1);
    data()->setPlayTimes(4);
    show<UI_PauseLayer>(false);
    step();
    jvm::take();
    ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
    step();
    const std::vector<JavaCall> all = jvm::take();
    ASSERT_FALSE(calls(all, "hideBbanner").empty());
    EXPECT_EQ(calls(all, "hideBbanner")[0].args, (JavaArgs{"bbanner_0", true}));
    EXPECT_TRUE(calls(all, "resumeBbanner").empty());
}

// The limit is strict: 6 finished games play the interstitial, 5 don't, and the layer's own flag
// can still forbid it. An allowed ad that isn't ready leads to a request for the placement in
// place of a show.
TEST_F(PauseLayerAds, ContinuePlaysTheInterstitialPastFiveGamesWhenTheLayerAllowsIt) {
    const struct {
        int played;
        bool allowed;
        bool ready;
        const char* expect;  // "show", "miss" or "none"
    } cases[] = {
        {6, true, true, "show"},
        {6, true, false, "miss"},
        {5, true, true, "none"},
        {6, false, true, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.played << " games, allowed " << c.allowed << ", ready " << c.ready);
        adssandbox::ready("interstitial", c.ready ? 1 : 0);
        data()->setPlayTimes(c.played);
        // The weak pointer lets the case ask after the tap whether the layer is gone without
        // touching a deleted node.
        engine::WeakPtr<UI_PauseLayer> layer(show<UI_PauseLayer>(c.allowed));
        step();
        jvm::take();
        ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
        step();
        const std::vector<JavaCall> all = jvm::take();
        const std::vector<JavaCall> shown = calls(all, "showAdWithPlatforms");
        const std::vector<JavaCall> asked = calls(all, "enablePlacementSubs");
        if (c.expect == std::string("show")) {
            ASSERT_EQ(shown.size(), 1u);
            // Level 8 is the 6 finished games plus two, as in the large ads' token.
            EXPECT_EQ(shown[0].args, (JavaArgs{"{\"id\":17,\"level\":8}", "fullscreen_0", 3LL}));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(asked.size(), c.expect == std::string("miss") ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].args, (JavaArgs{"fullscreen_0"}));
        }
        EXPECT_FALSE(layer.get());
        // Lets 40 frames pass, drops their calls and turns the loading display off, so that
        // nothing of this row's ad is left when the next layer is shown.
        stepFrames(40);
        jvm::take();
        AdMgr::showAdLoading(false);
    }
}

}  // namespace
