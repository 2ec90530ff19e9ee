// The in-game dialogs' rewarded videos against the Java side, with the desktop host's ads sandbox saying
// whether a video is ready and the test playing the video's callbacks: the prize wheel's slowing spin
// and its claim, and the hint purchase's free button.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/PrizeWheelRules.h"
#include "engine/base/Random.h"
#include "ingame/BuyChangeCntDelegate.h"
#include "ingame/BuyChangeCntDialog.h"
#include "ingame/UI_PrizeDrawLayer.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "ingame/UI_PrizeReward.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UIConstants.h"

namespace {

using jvm::JavaArgs;
using testsupport::GameFixture;

// Drives the prize wheel and the hint purchase through a rewarded video without playing one.
// ready() tells the ads sandbox whether a video exists, a tap asks for it, videoShows() reads the
// request that reached the Java side, and video() sends a callback back into the game. A completed
// callback before the dismissed one means a paid video; a dismissed one alone means it was
// abandoned. Listeners record what each opener hears, so the tests can tell one report from none
// or two.
class InGameVideos : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
    }
    static void ready(const char* kind, int grades) { adssandbox::ready(kind, grades); }
    // The video's callbacks as the Java side sends them, heard at the next frame.
    void video(const char* native) {
        jvm::fire("UnityMessenger", native, {"rewardedvideo_0", ""});
        jvm::drainJava();
        step();
    }
    // The video shows 0.6 s after the tap; the tokens it was asked with.
    std::vector<std::string> videoShows() {
        std::vector<std::string> tokens;
        // take() hands over the recorded Java calls and empties the record. Each use therefore
        // lists only the requests since the last one, and an empty list proves that no new video
        // was asked for.
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "QXJni", "showVideoOnly")) {
            tokens.push_back(call.args[0].text());
        }
        return tokens;
    }
};

struct WheelListener : UI_PrizeDrawLayerDelegate {
    virtual ~WheelListener() = default;
    void getPrizeCall(int) override { ADD_FAILURE() << "the wheel never reports a prize this way"; }
    void prizeCloseCall(bool claimed, int hints) override {
        // The flag prints as 1 or 0, so a claim of four hints is stored as "1 4". Comparing the
        // whole list checks the values and the number of reports together.
        ends.push_back(std::to_string(claimed) + " " + std::to_string(hints));
    }
    std::vector<std::string> ends;
};

// The wheel as the game scene opens it: source 9, the next level, the coin icon.
class Wheel : public InGameVideos {
protected:
    UI_PrizeDrawLayer* open(WheelListener& opener, bool guide) {
        // Three finished games fit the level 4 passed below, the next one to play.
        data()->setPlayTimes(3);
        UI_PrizeDrawLayer* wheel = show<UI_PrizeDrawLayer>(UI_PrizeDrawLayer::kVideoSource, 4, &opener,
                                                           engine::Vec2(100, 1800), engine::Vec2(), guide);
        step(0.3);
        return wheel;
    }
};

TEST_F(Wheel, ARewardedVideoSlowsTheWheelOntoTheDrawnPrizeWhichIsClaimedAndReportedOnce) {
    const struct {
        bool guide;
        uint32_t output;  // the engine's next random output
        int index;
        const char* amount;
        int hints;
    } cases[] = {{false, 20, 2, "+150", 0}, {false, 40, 3, "+4", 4}, {true, 20, 5, "+5", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ready("video", 1);
        // Type 1 and two failures are set only so that the later values, 3 and 0, can be seen as
        // changes made by a paid video.
        data()->setcurrentBounsVideoType(1);
        data()->setCurrentBounsVideoFailTimes(2);
        // The counters keep growing from row to row, so each is compared with its value before the
        // spin.
        const int videos = data()->getDailyGoalsPlayVideoTimes();
        const int hints = data()->getGamePropTipsNum();
        const int got = data()->getTodayBonusGotNO();
        const int opened = data()->getTodayBonusOpenNO();
        const size_t goals = notificationCount(NOTIFICATION_DAILYGOALSCOMPLETE);
        WheelListener opener;
        UI_PrizeDrawLayer* wheel = open(opener, c.guide);
        ASSERT_TRUE(tap("Tap to Stop"));
        // The request leaves 0.6 s after the tap, so this step ends just past it.
        step(0.65);
        EXPECT_EQ(videoShows(), std::vector<std::string>{R"({"id":9,"level":4})"});
        const size_t ticks = sounds("sound/scoreChange1.mp3");
        step(0.5);
        EXPECT_EQ(sounds("sound/scoreChange1.mp3"), ticks) << "no ticks while the video plays";

        // The output is queued only now, so that nothing drawn while the wheel was turning can use
        // it up.
        engine::Random::getInstance()->script({c.output});
        video("onRewardedVideoCompletedN");
        // The angle must be read between the two callbacks: the wheel rests while the video is
        // open and starts slowing once it is dismissed. The stop is planned from this angle.
        const float resting = wheel->getDiscRotation();
        video("onRewardedVideoDismissedN");
        EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kSlowing);
        EXPECT_EQ(wheel->getPrizeIndex(), c.index);
        // The guided spin makes no draw and leaves its output in the queue. It is cleared next, or
        // a later draw would receive it.
        EXPECT_EQ(engine::Random::getInstance()->scriptedLeft(), c.guide ? 1u : 0u);
        engine::Random::getInstance()->clearScript();
        EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), videos + 1);
        EXPECT_EQ(notificationCount(NOTIFICATION_DAILYGOALSCOMPLETE), goals + 1);
        EXPECT_EQ(data()->getcurrentBounsVideoType(), 3);
        EXPECT_EQ(data()->getCurrentBounsVideoFailTimes(), 0);

        // Further taps do nothing.
        tap("Tap to Stop");
        // 0.7 s is longer than the delay before a video request, so a tap that had counted would
        // show up in the record.
        step(0.7);
        EXPECT_TRUE(videoShows().empty());

        // It stops exactly on the sector, as planned from where it rested.
        const prizewheel::StopPlan plan = prizewheel::planStop(resting, c.index);
        // The time left is found by subtracting 0.75 s from the duration, so a plan too short for
        // that must end the test here.
        ASSERT_GE(plan.duration, 3.36f);
        // The 0.7 s already spent is taken off, leaving the wheel 0.05 s short of its stop; the
        // following 0.1 s carries it across.
        step(plan.duration - 0.7 - 0.05);
        EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kSlowing);
        step(0.1);
        EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kStopped);
        // The rotation includes the full turns made, so they are removed before it is compared
        // with the sector's angle.
        EXPECT_FLOAT_EQ(std::fmod(wheel->getDiscRotation(), 360.0f), prizewheel::targetAngle(c.index));
        EXPECT_FALSE(onRunningScene<UI_PrizeReward>());
        step(0.22);
        UI_PrizeReward* claim = onRunningScene<UI_PrizeReward>();
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->getLocalZOrder(), kDialogZ + 1);
        EXPECT_TRUE(claim->getVideoFlag());
        step(0.3);
        EXPECT_TRUE(screenShows(c.amount)) << screen();
        ASSERT_TRUE(tap("Claim"));
        step(2.0);
        EXPECT_FALSE(screenShows("Lucky Spin"));
        EXPECT_FALSE(onRunningScene<UI_PrizeReward>());
        EXPECT_EQ(opener.ends, std::vector<std::string>{"1 " + std::to_string(c.hints)});
        // Hints are added to the stock exactly once, and a coin prize leaves it unchanged.
        EXPECT_EQ(data()->getGamePropTipsNum(), hints + c.hints);
        EXPECT_EQ(data()->getTodayBonusGotNO(), got + 1);
        EXPECT_EQ(data()->getTodayBonusOpenNO(), opened + 1);
    }
}

TEST_F(Wheel, AVideoClosedBeforeItsRewardClosesTheWheelWithNothingClaimed) {
    ready("video", 1);
    const int opened = data()->getTodayBonusOpenNO();
    WheelListener opener;
    UI_PrizeDrawLayer* wheel = open(opener, false);
    ASSERT_TRUE(tap("Tap to Stop"));
    step(0.65);
    EXPECT_EQ(videoShows().size(), 1u);
    // Dismissed with no completed callback before it: the wheel never starts to slow, and it
    // closes with the report "0 0".
    video("onRewardedVideoDismissedN");
    EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kIdle);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
    step(0.35);
    EXPECT_FALSE(screenShows("Lucky Spin"));
    EXPECT_EQ(opener.ends, std::vector<std::string>{"0 0"});
    EXPECT_EQ(data()->getTodayBonusOpenNO(), opened) << "only the close button and a claim count an opening";
}

TEST_F(Wheel, WithNoVideoReadyTheTipOpensAndTheWheelKeepsTurning) {
    ready("video", 0);
    WheelListener opener;
    UI_PrizeDrawLayer* wheel = open(opener, false);
    ASSERT_TRUE(tap("Tap to Stop"));
    step(0.7);
    EXPECT_TRUE(videoShows().empty());
    EXPECT_TRUE(screenShows("No video available right now")) << screen();
    EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kIdle);
    // The opener hears nothing because the wheel is still open and idle behind the tip.
    EXPECT_TRUE(opener.ends.empty());
}

struct BuyListener : BuyChangeCntDelegate {
    virtual ~BuyListener() = default;
    void onBuyChangeCntEnd(bool bought) override { ends.push_back(bought); }
    void onRewardChangeCntVByVideo() override { ++videos; }
    std::vector<bool> ends;
    int videos = 0;
};

class BuyByVideo : public InGameVideos {
protected:
    BuyChangeCntDialog* open(BuyListener& opener) {
        data()->setPlayTimes(5);
        BuyChangeCntDialog* dialog = show<BuyChangeCntDialog>(0);
        if (dialog) {
            // The opener is connected only after the dialog has been shown. A null dialog is
            // passed on for the caller to check.
            dialog->setDelegate(&opener);
        }
        step(0.3);
        return dialog;
    }
};

TEST_F(BuyByVideo, AReadyVideoMakesTheFrameTallAndOffersTheFreeButton) {
    ready("video", 1);
    BuyListener opener;
    ASSERT_TRUE(open(opener));
    EXPECT_TRUE(screenShows("Free")) << screen();
    EXPECT_NE(screen().find("x990"), std::string::npos) << screen();
}

TEST_F(BuyByVideo, OnlyAVideoThatPaysTellsTheOpenerAndCountsTheDailyGoal) {
    const struct {
        bool rewarded;
        int videos;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewarded);
        ready("video", 1);
        // Goal count and coins are set anew for each row, so the checks below can use plain values
        // rather than differences.
        data()->setDailyGoalsPlayVideoTimes(0);
        data()->setCurrentCoins(500, false, 0, 0);
        BuyListener opener;
        ASSERT_TRUE(open(opener));
        ASSERT_TRUE(tap("Free"));
        // Tapped while the video is on its way, Buy must do nothing: the 500 coins stay and no
        // purchase end is reported.
        tap("Buy");
        step(0.65);
        EXPECT_EQ(videoShows(), std::vector<std::string>{R"({"id":30,"level":7})"});
        if (c.rewarded) {
            video("onRewardedVideoCompletedN");
        }
        video("onRewardedVideoDismissedN");
        EXPECT_EQ(opener.videos, c.videos);
        EXPECT_TRUE(opener.ends.empty());
        EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), c.videos);
        EXPECT_EQ(data()->getCurrentCoins(), 500);
        step(0.35);
        // The dialog closes whether or not the video paid; the payment decides only what the
        // opener and the daily goal receive.
        EXPECT_FALSE(screenShows("Hints"));
    }
}

TEST_F(BuyByVideo, AVideoGoneByTheTapShowsTheTipAndClosesAndALeftDialogHearsNoMore) {
    ready("video", 1);
    BuyListener opener;
    ASSERT_TRUE(open(opener));
    // The video disappears after the Free button was offered. Readiness is asked again at the tap,
    // so this ends in the tip and a closed dialog, with no purchase end reported.
    ready("video", 0);
    ASSERT_TRUE(tap("Free"));
    step(0.35);
    EXPECT_FALSE(screenShows("Hints"));
    EXPECT_TRUE(screenShows("No video available right now")) << screen();
    EXPECT_TRUE(opener.ends.empty());

    // A dialog that leaves while its video plays is not called back.
    ready("video", 1);
    // A separate listener keeps the first dialog's results out of this count.
    BuyListener second;
    BuyChangeCntDialog* dialog = open(second);
    ASSERT_TRUE(tap("Free"));
    step(0.65);
    // The dialog goes while its request is open, and the listener stays alive. A count of 0 after
    // both callbacks shows that leaving ended the dialog's interest in the video.
    dialog->removeFromParent();
    step();
    video("onRewardedVideoCompletedN");
    video("onRewardedVideoDismissedN");
    EXPECT_EQ(second.videos, 0);
}

}  // namespace
