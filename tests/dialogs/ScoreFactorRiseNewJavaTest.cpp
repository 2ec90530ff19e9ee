// The score-multiplier dialog with the desktop host's ads sandbox: the video reward by grade, a watched
// video, one closed early, the interstitial that may follow, and a video gone by the tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "dialogs/ScoreFactorRiseNew.h"
#include "engine/base/WeakPtr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// Starting state for the tests below: no video or interstitial ready, 3 finished games and 100
// coins. Each test then makes ready the ads it needs. The coin totals build on the 100, and the ad
// tokens carry level 5 because it is 3 + 2.
class ScoreFactorAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        adssandbox::ready("video", 0);
        adssandbox::ready("interstitial", 0);
        data()->setPlayTimes(3);
        data()->setCurrentCoins(100, false, 0, 0);
    }
    ScoreFactorRiseNew* open(int multiplier) {
        ScoreFactorRiseNew* dialog = testsupport::must(show<ScoreFactorRiseNew>(multiplier));
        step(0.3);
        // Discards the Java calls recorded while the dialog opened, so a later take() holds what
        // the test itself caused.
        jvm::take();
        return dialog;
    }
    // Plays the Java side reporting an ad event: it calls the native method by name, drains the
    // Java queue and steps the game once, so the effects are visible when it returns.
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"b", "h"});
        jvm::drainJava();
        step();
    }
    // The first (text) argument of each call of one Java method among the calls.
    static std::vector<std::string> argsOf(const std::vector<jvm::JavaCall>& calls, const char* method) {
        return jvm::firstArgsOf(calls, "QXJni", method);
    }
    size_t closes() const { return notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE); }
};

TEST_F(ScoreFactorAds, AReadyVideoPaysByItsGradeOnASecondButton) {
    // The lower the mask bit, the higher the pay: 4, 2 and 1 give 120, 150 and 180, the amounts
    // videoRewardFor gives for grades 1, 2 and 3.
    const struct {
        int grades;  // the sandbox's mask: 1 is the best grade
        const char* reward;
    } cases[] = {{4, "+120"}, {2, "+150"}, {1, "+180"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        adssandbox::ready("video", c.grades);
        ScoreFactorRiseNew* dialog = open(9);
        EXPECT_TRUE(dialog->hasVideo());
        EXPECT_TRUE(screenShows(c.reward)) << screen();
        // The plain claim stays on offer beside the video: multiplier 9 claims 20.
        EXPECT_TRUE(screenShows("+20"));
        EXPECT_NE(screen().find("scoreFactors/lvanniu.png"), std::string::npos);
        // The dialog has to go before the next round, or its texts would still be on screen and
        // could satisfy the next case's checks.
        dialog->removeFromParent();
        step();
    }
}

TEST_F(ScoreFactorAds, AWatchedVideoPaysItsRewardAndNoInterstitialFollows) {
    adssandbox::ready("video", 2);
    // An interstitial is ready on purpose: that none is shown must come from the watched video,
    // not from a lack of ads.
    adssandbox::ready("interstitial", 1);
    open(4);
    ASSERT_TRUE(tapPicture("scoreFactors/lvanniu.png"));
    step(1.0);
    // The video's token: 32 and the finished games + 2.
    EXPECT_EQ(argsOf(jvm::take(), "showVideoOnly"), (std::vector<std::string>{R"({"id":32,"level":5})"}));
    tapPicture("scoreFactors/lananniu.png");  // both buttons are off now
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    step(3.0);
    // 100 + 150 for the video. Had the tap on the claim button counted, multiplier 4 would have
    // added another 10.
    EXPECT_EQ(data()->getCurrentCoins(), 250);
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly").empty());
    EXPECT_FALSE(ZTUtilities::showInterAd) << "the shared helper is not told of an interstitial";
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(onRunningScene<ScoreFactorRiseNew>(), nullptr);
}

TEST_F(ScoreFactorAds, AVideoClosedEarlyPaysTheClaim) {
    adssandbox::ready("video", 1);
    open(6);
    ASSERT_TRUE(tapPicture("scoreFactors/lvanniu.png"));
    step(1.0);
    fire("onRewardedVideoShownN");
    // Dismissed without a completed event before it, which is what marks the video as closed
    // early.
    fire("onRewardedVideoDismissedN");
    step(2.0);
    fire("onInterstitialDismissedN");  // whether or not one followed
    step(1.0);
    // 100 + 15, the plain claim for multiplier 6; none of the 180 offered for the video is paid.
    EXPECT_EQ(data()->getCurrentCoins(), 115);
    EXPECT_EQ(closes(), 1u);
}

TEST_F(ScoreFactorAds, AnAllowedInterstitialIsStampedAndHoldsTheCloseUntilItCloses) {
    adssandbox::ready("interstitial", 1);
    // Moves the clock off its base value so that the stamp checked below can be told apart as the
    // time of this showing.
    setClock(kValentine + 1000);
    open(6);
    // Cleared first, so that finding the flag true later proves the dialog set it.
    ZTUtilities::setShowInterAD(false);
    ASSERT_TRUE(tap("+15"));
    // The coins fly; the dialog fades and asks for its close at 0.5 s, the interstitial shows 0.6 s later.
    step(1.2);
    // The interstitial's token: 31 and the finished games + 2.
    EXPECT_EQ(argsOf(jvm::take(), "showADMobInterstitialOnly"),
              (std::vector<std::string>{R"({"id":31,"level":5})"}));
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine + 1000);
    EXPECT_TRUE(ZTUtilities::showInterAd);
    step(1.5);
    // The coins are paid while the close is still held; the payment does not wait for the
    // interstitial.
    EXPECT_EQ(data()->getCurrentCoins(), 115);
    EXPECT_EQ(closes(), 0u) << "held until the interstitial closes";
    EXPECT_NE(onRunningScene<ScoreFactorRiseNew>(), nullptr);
    // The order matters: the video's event goes first, while the dialog is waiting, to show that
    // it does not release the close. The interstitial's event then starts the 0.5 s, of which 0.4
    // s is still too early and 0.9 s is enough.
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(closes(), 0u) << "a video's close is not the interstitial's";
    fire("onInterstitialDismissedN");
    step(0.4);
    EXPECT_EQ(closes(), 0u) << "the close takes its 0.5 s";
    step(0.5);
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(onRunningScene<ScoreFactorRiseNew>(), nullptr);
}

TEST_F(ScoreFactorAds, AClaimWithinTheInterstitialCoolDownClosesAtOnceAndSaysSo) {
    adssandbox::ready("interstitial", 1);
    // The last stamp lies 10 s before kValentine, inside the cool-down, so the ready interstitial
    // must be passed over.
    data()->setFinishADLatestLoadTime(kValentine - 10);
    open(2);
    // Set to true first, so that the false below shows the dialog reporting that no interstitial
    // comes.
    ZTUtilities::setShowInterAD(true);
    ASSERT_TRUE(tap("+5"));
    step(3.0);
    EXPECT_EQ(data()->getCurrentCoins(), 105);
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "QXJni", "showADMobInterstitialOnly").empty());
    EXPECT_FALSE(ZTUtilities::showInterAd);
    // An interstitial that was not shown leaves the old stamp alone, so the cool-down is not
    // extended.
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine - 10);
    EXPECT_EQ(closes(), 1u);
}

TEST_F(ScoreFactorAds, AVideoGoneByTheTapOpensTheNoVideoTipAndCloses) {
    adssandbox::ready("video", 1);
    open(3);
    // The video has to be ready while the dialog opens, or there would be no video button to tap;
    // it is withdrawn just before the tap.
    adssandbox::ready("video", 0);
    ASSERT_TRUE(tapPicture("scoreFactors/lvanniu.png"));
    step(0.4);
    EXPECT_TRUE(screenShows("No video available")) << screen();
    step(2.0);
    EXPECT_EQ(closes(), 1u);
    // Neither the video's reward nor the plain claim of 5 is paid on this path.
    EXPECT_EQ(data()->getCurrentCoins(), 100);
    EXPECT_EQ(onRunningScene<ScoreFactorRiseNew>(), nullptr);
}

TEST_F(ScoreFactorAds, AClosedDialogHearsNothingOfItsVideo) {
    adssandbox::ready("video", 1);
    ScoreFactorRiseNew* dialog = open(3);
    // A weak handle does not keep the dialog alive, so it can show that the dialog was really
    // freed while its video was still open.
    engine::WeakPtr<ScoreFactorRiseNew> watched(dialog);
    ASSERT_TRUE(tapPicture("scoreFactors/lvanniu.png"));
    step(1.0);
    dialog->removeFromParent();
    step();
    EXPECT_FALSE(watched);
    // A full watched-video sequence arrives after the dialog is gone. It must not reach the freed
    // object, pay the 180 or send a close.
    fire("onRewardedVideoShownN");
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    step(2.0);
    EXPECT_EQ(data()->getCurrentCoins(), 100);
    // Taking the dialog off the scene from outside is not a close of its own, so no notification
    // is sent.
    EXPECT_EQ(closes(), 0u);
}

}  // namespace
