// The free-coins dialog against the Java side's ads sandbox: what every way an ad can end pays, the
// substitute interstitial and its pause, the tokens the ads carry, and that events reaching a dialog
// that has gone find nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

using jvm::JavaCall;
using testsupport::GameFixture;

// Fixture that plays the Java side's part. A test sets which ads are ready, opens the dialog, taps
// Free and then fires the host's events by name, checking after each what the dialog has paid and
// which buttons are on.
class FreeCoinsAds : public GameFixture {
protected:
    // The base must be set up before the sandbox and the saved data are touched. Two games played
    // also fix the level in the ad tokens at 2 + 2 = 4, and a balance of 0 lets a reward be read
    // directly as 100.
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        // From two finished games on an interstitial may stand in for the video.
        data()->setPlayTimes(2);
        data()->setCurrentCoins(0, false, 0, 0);
    }
    // The level of -1 leaves it to the dialog to work out its own from the games played. The step
    // lets the dialog settle before a test taps it.
    UI_FreeCoinsDialog* open() {
        auto* dialog =
            static_cast<UI_FreeCoinsDialog*>(UI_Creator::createFreeCoinsDialog(8, -1, engine::Vec2()));
        scene()->addChild(dialog, kDialogZ);
        step(0.3);
        return dialog;
    }
    // Calls a native method as Java would, then drains the Java side and runs a step, so that the
    // event's effects are in place when the test looks. The same two arguments serve for every
    // event.
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        jvm::drainJava();
        step();
    }
    // Finds the label and climbs its parents to the button that holds it. The result is false for
    // a disabled button and equally for a missing one, so where the difference matters the screen
    // has to be checked as well.
    static bool enabled(const std::string& text) {
        for (engine::Node* node = engine::ScreenText::findByText(text); node; node = node->getParent()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
                return button->isEnabled();
            }
        }
        return false;
    }
    // The close button has no caption and is found by its picture. As with enabled(), a missing
    // button also gives false.
    static bool closeEnabled() {
        auto* close = dynamic_cast<engine::ControlButton*>(engine::ScreenText::findByPicture(UI_RES_CLOSE));
        return close && close->isEnabled();
    }
    static bool rewardShown() { return screenShows("Claim"); }
    // Claims the reward and lets the coins fly and both dialogs close.
    void claim() {
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on, and its
        // coin checks then fail as well.
        step(0.4);
        ASSERT_TRUE(tap("Claim")) << screen();
        step(3.0);
    }
    // Gives the newest event, or an empty text if none was sent, so that the search in a test
    // fails with a message instead of reading from an empty list.
    static std::string lastMoneyFlow() {
        const std::vector<std::string> flows = sentEvents("money_flow");
        return flows.empty() ? std::string() : flows.back();
    }
};

// The payment is spread over three moments. The reward event only marks the video as watched, the
// close counts it for the daily goals and shows the claim, and the coins arrive when Claim is
// tapped. Until then Free and the close button stay off, so the reward cannot be skipped or
// started twice.
TEST_F(FreeCoinsAds, AWatchedVideoPaysAHundredCoinsOnceItsRewardIsClaimed) {
    sendAnalytics();
    adssandbox::ready("video", 1);
    open();
    ASSERT_TRUE(tap("Free"));
    step(1.0);
    const std::vector<JavaCall> shown = jvm::callsOf(jvm::take(), "QXJni", "showVideoOnly");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args[0], jvm::JavaValue(QXAD::getToken(8, 4))) << "the level is the games played + 2";
    EXPECT_FALSE(enabled("Free"));

    // Set to a value other than 3, so that the check after the reward can see the reset happen.
    data()->setcurrentBounsVideoType(1);
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    EXPECT_EQ(data()->getcurrentBounsVideoType(), 3) << "the reward resets the bonus grade";
    EXPECT_FALSE(rewardShown()) << "only the close pays";
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    EXPECT_TRUE(rewardShown()) << screen();
    EXPECT_FALSE(enabled("Free"));
    EXPECT_FALSE(closeEnabled());
    EXPECT_EQ(data()->getCurrentCoins(), 0);

    claim();
    EXPECT_EQ(data()->getCurrentCoins(), 100);
    EXPECT_NE(lastMoneyFlow().find(R"("reason":1,"sub_reason":1)"), std::string::npos) << lastMoneyFlow();
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr) << screen();
    EXPECT_FALSE(screenShows("Free Coins"));
    // The handlers went with their events: a late close pays nothing more.
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
}

// Each row ends the same request in another way. Shown and closed without a reward pays nothing
// and turns Free on again. No answer plus a tap on the overlay pays like a watched video. An
// interstitial's close ends the wait unpaid, and the video's reward and close that follow change
// nothing, not even the Free button.
TEST_F(FreeCoinsAds, HowAVideoEndsDecidesWhatItPays) {
    const struct {
        const char* what;
        std::vector<const char*> natives;
        bool overlayTap;
        bool paid;
        bool freeAfter;
    } cases[] = {
        {"closed before the reward",
         {"onRewardedVideoShownN", "onRewardedVideoDismissedN"},
         false,
         false,
         true},
        {"never answered, the overlay tapped", {}, true, true, false},
        // The wait ends on the other kind's close; a reward and close after it find no listener.
        {"another kind's close first",
         {"onInterstitialDismissedN", "onRewardedVideoCompletedN", "onRewardedVideoDismissedN"},
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        adssandbox::ready("video", 1);
        UI_FreeCoinsDialog* dialog = open();
        ASSERT_TRUE(tap("Free"));
        step(1.0);
        for (const char* native : c.natives) {
            fire(native);
        }
        if (c.overlayTap) {
            // Together with the 1.0 s after the tap on Free this makes 2.0 s, past the first 1.6 s
            // in which the overlay swallows taps.
            step(1.0);
            tap(engine::Vec2(300.0f, 500.0f));
            step();
        }
        EXPECT_EQ(rewardShown(), c.paid) << screen();
        EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), c.paid ? 1 : 0);
        EXPECT_EQ(enabled("Free"), c.freeAfter);
        EXPECT_EQ(data()->getCurrentCoins(), 0);
        if (c.paid) {
            claim();
            EXPECT_EQ(data()->getCurrentCoins(), 100);
            // The cases share one set of saved data, so coins and daily count go back to 0 for the
            // next row.
            data()->setCurrentCoins(0, false, 0, 0);
            data()->setDailyGoalsPlayVideoTimes(0);
        } else {
            // An unpaid dialog stays open and has to be removed by hand, whereas claiming closes a
            // paid one. Either way no instance may be left when the next case opens its own.
            dialog->removeFromParent();
            step();
        }
        EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    }
}

// With no video ready and an interstitial at hand, Free plays the interstitial under a token built
// with 19 instead of 8. It has no reward event, so its close alone brings up the claim, and the
// payment is logged with the same reasons as a video's.
TEST_F(FreeCoinsAds, AnInterstitialInTheVideosPlacePaysTheSameAndASecondOneWaitsItsPause) {
    sendAnalytics();
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 1);
    open();
    ASSERT_TRUE(tap("Free"));
    step(1.0);
    const std::vector<JavaCall> shown = jvm::callsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args[0], jvm::JavaValue(QXAD::getToken(19, 4)));
    EXPECT_TRUE(ZTUtilities::bInterVideoCountDown()) << "the substitute is stamped";
    EXPECT_FALSE(enabled("Free"));
    fire("onInterstitialDismissedN");
    EXPECT_TRUE(rewardShown()) << screen();
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    claim();
    EXPECT_EQ(data()->getCurrentCoins(), 100);
    EXPECT_NE(lastMoneyFlow().find(R"("reason":1,"sub_reason":1)"), std::string::npos) << lastMoneyFlow();

    // Within 120 s of the first, no second substitute: the no-video tip, and Free stays on.
    advanceClock(100.0);
    open();
    // Throws away what was recorded up to here, so that the calls checked below belong to this
    // second tap.
    jvm::take();
    ASSERT_TRUE(tap("Free"));
    step(0.4);
    EXPECT_TRUE(screenShows("No video available right now. Please try again later.")) << screen();
    EXPECT_TRUE(enabled("Free"));
    // Taken once and searched twice: a second take would find the record already emptied.
    const std::vector<JavaCall> calls = jvm::take();
    EXPECT_TRUE(jvm::callsOf(calls, "QXJni", "showADMobInterstitialOnly").empty());
    ASSERT_EQ(jvm::callsOf(calls, "QXJni", "enablePlacementSubs").size(), 1u);
    EXPECT_EQ(jvm::callsOf(calls, "QXJni", "enablePlacementSubs")[0].args,
              (jvm::JavaArgs{"rewardedvideo_0"}));
}

// The dialog is removed while its video is still pending, with no close animation and no answer
// from the host. A reward and a close arriving afterwards must neither bring up a claim nor count
// for the daily goals.
TEST_F(FreeCoinsAds, EventsAfterTheDialogHasGoneReachNothing) {
    adssandbox::ready("video", 1);
    UI_FreeCoinsDialog* dialog = open();
    ASSERT_TRUE(tap("Free"));
    // A second play while one is pending holds no second set of listeners.
    dialog->toPlayMenuItem(nullptr, engine::ControlEvent::TouchUpInside);
    step(1.0);
    dialog->removeFromParent();
    step();
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

}  // namespace
