// The revive offer's ad way against the Java side's ads sandbox: the layout with a video to offer, a
// watched video, one closed early, an interstitial in the video's place, no ad at all, answers of
// another kind, and an answer that comes after the offer has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/ReviveGameDialog.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

// Each test sets which ads are ready, opens the offer, taps its video button and then plays the
// Java side's answers by hand through fire().
class ReviveAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->setPlayTimes(3);
        // With tip 7 not yet done the dialog takes its layout for the free first revive. Marked as
        // done, it shows the ordinary offer that these tests are about.
        data()->setUIToolTipDone(7, true);
    }
    // The offer over a running game with a board of one move left.
    ReviveGameDialog* open() {
        startNormalGame();
        game_ = openGame();
        step(1.0);
        // The opened game's own board is replaced by four cells and left to settle before the
        // rescue layer is asked for.
        board()->clearAllCubes();
        fill({"123", "4"});
        settle();
        game_->showRescueLayer();
        step(1.0);
        // Null when no offer came up, so the callers assert on it before going on.
        return onRunningScene<ReviveGameDialog>();
    }
    // Plays one answer of the Java side, lets the Java work run out and steps a frame, so the
    // effects can be checked right after the call. The interstitial's answer is sent with the same
    // placement name.
    void fire(const char* native) {
        jvm::fire("UnityMessenger", native, {"rewardedvideo_0", ""});
        jvm::drainJava();
        step();
    }
    // Takes the calls recorded so far and keeps the first argument of those to the given method,
    // which is the placement as JSON, such as id 12 at level 5. Calls made before the tap have to
    // be taken away first, or they would be listed too.
    static std::vector<std::string> shows(const char* method) {
        std::vector<std::string> tokens;
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "QXJni", method)) {
            tokens.push_back(call.args[0].text());
        }
        return tokens;
    }
    // The video button (on the blue plaque) as the text view lists it.
    static bool freeButtonEnabled() {
        std::istringstream lines(screen());
        for (std::string line; std::getline(lines, line);) {
            // Both marks have to be on one line: the class name also fits the coin button, and the
            // blue plaque tells the video button apart.
            if (line.find("ZTLockCtlButton") != std::string::npos &&
                line.find("UI/common/anniuBlue.png") != std::string::npos) {
                return line.find(" enabled") != std::string::npos;
            }
        }
        // A missing button is a failure of its own. The false alone would satisfy a test that
        // expects the button to be disabled.
        ADD_FAILURE() << "no video button";
        return false;
    }
    // Where a node stands across the frame, 0 at its left edge and 1 at its right.
    static float across(const engine::Node* node) {
        const engine::Node* frame = engine::ScreenText::findByPicture("kolibo/revive/diban.png");
        if (!node || !frame) {
            ADD_FAILURE() << "no such node on screen";
            // Outside the range of 0 to 1, so no comparison with a place on the frame can pass by
            // chance.
            return -1.0f;
        }
        const float width = frame->getContentSize().width;
        // The frame's position is taken as its centre, so half the width leads to its left edge.
        // With a frame 600 wide at 360 the edge is at 60, and a node at 222 gives 162 / 600 =
        // 0.27.
        return (node->getWorldPosition().x - (frame->getWorldPosition().x - width / 2.0f)) / width;
    }

    GameScene* game_ = nullptr;
};

TEST_F(ReviveAds, WithAVideoReadyTheOfferHasBothWaysUntilTheThirdRevive) {
    adssandbox::ready("video", 1);
    // The video is offered up to two revives already used; from the third on only the coins are
    // left, though a video is still ready.
    const struct {
        int revives;
        bool video;
    } cases[] = {{0, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revives);
        model()->setResueCnt(c.revives);
        ReviveGameDialog* dialog = show<ReviveGameDialog>(SmallBoardCard::Rows{});
        step(1.0);
        ASSERT_TRUE(dialog);
        const std::string price = std::to_string(dialog->getPrice());
        EXPECT_EQ(dialog->offersVideo(), c.video);
        if (c.video) {
            // Side by side the two ways mirror each other about the centre, 0.27 and 0.73. Alone,
            // the price moves to 0.5.
            EXPECT_NEAR(across(engine::ScreenText::findByText("Free")), 0.27f, 0.01f);
            EXPECT_NEAR(across(engine::ScreenText::findByText(price)), 0.73f, 0.03f);
        } else {
            EXPECT_FALSE(screenShows("Free"));
            EXPECT_NEAR(across(engine::ScreenText::findByText(price)), 0.5f, 0.03f);
        }
        // The next round looks up the frame and the texts on the whole screen, so the old dialog
        // must be gone by then.
        dialog->removeFromParent();
        step();
    }
}

TEST_F(ReviveAds, AWatchedVideoRevivesOnceAndCountsForTheDailyGoals) {
    adssandbox::ready("video", 1);
    ASSERT_TRUE(open()) << screen();
    // Throws away the calls made while the game opened, so that the check below sees only what the
    // tap caused.
    jvm::take();
    ASSERT_TRUE(tap("Free")) << screen();
    step(0.7);
    // The whole list is compared: one video is asked for, and it is asked for once.
    EXPECT_EQ(shows("showVideoOnly"), std::vector<std::string>{R"({"id":12,"level":5})"});
    // The button stays locked while the video is under way, so a second tap cannot ask for
    // another.
    EXPECT_FALSE(freeButtonEnabled()) << screen();
    // Answers of another kind change nothing and leave the listeners in place.
    AdMgr::sEventAdDidReward.onTrigger(AdTypes::Interstitial, std::string(), std::string());
    AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, std::string(), std::string());
    EXPECT_TRUE(onRunningScene<ReviveGameDialog>());
    fire("onRewardedVideoShownN");
    // The reward comes before the dismissal. The same run without this line is the next test, and
    // there nobody is revived.
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    // Booked as soon as the video is dismissed; the dialog itself takes up to half a second more
    // to go.
    EXPECT_EQ(model()->getBuyRebornVideo(), 1);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 1);
    step(0.5);
    EXPECT_FALSE(onRunningScene<ReviveGameDialog>());
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(model()->getResueCnt(), 1);
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(model()->getBuyRebornVideo(), 1) << "a second close finds nobody";
}

TEST_F(ReviveAds, AVideoClosedBeforeItsRewardGivesTheButtonBack) {
    adssandbox::ready("video", 1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(tap("Free"));
    step(0.7);
    fire("onRewardedVideoShownN");
    // Dismissed without a completed answer before it: the offer stays open, nothing is counted and
    // the button can be tapped again.
    fire("onRewardedVideoDismissedN");
    EXPECT_TRUE(freeButtonEnabled()) << screen();
    EXPECT_TRUE(onRunningScene<ReviveGameDialog>());
    EXPECT_EQ(model()->getBuyRebornVideo(), 0);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
}

TEST_F(ReviveAds, AnInterstitialInTheVideosPlaceRevivesWithoutCountingAVideo) {
    // No video but an interstitial ready: the Free button is still there and falls back on the
    // interstitial.
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 1);
    ASSERT_TRUE(open());
    jvm::take();
    ASSERT_TRUE(tap("Free")) << screen();
    step(0.7);
    const std::vector<jvm::JavaCall> calls = jvm::take();
    std::vector<std::string> tokens;
    for (const jvm::JavaCall& call : calls) {
        // The fallback is searched for among all methods with Interstitial in their names. Calls
        // without arguments are passed over, since args[0] would not exist.
        if (call.method.find("Interstitial") != std::string::npos && !call.args.empty()) {
            tokens.push_back(call.args[0].text());
        }
    }
    // The interstitial has a placement of its own, id 19, where the video is asked for with id 12.
    EXPECT_NE(std::find(tokens.begin(), tokens.end(), R"({"id":19,"level":5})"), tokens.end());
    fire("onRewardedVideoDismissedN");
    EXPECT_TRUE(onRunningScene<ReviveGameDialog>()) << "a video's close is not the interstitial's";
    // No completed answer is played here: for an interstitial the close alone is enough to revive.
    fire("onInterstitialDismissedN");
    EXPECT_EQ(model()->getBuyRebornVideo(), 1);
    step(0.5);
    EXPECT_FALSE(onRunningScene<ReviveGameDialog>());
    EXPECT_FALSE(model()->getIsGameOver());
}

TEST_F(ReviveAds, NoAdReportsTheMissedVideoAndShowsTheTip) {
    // The video part comes with a ready video; it is gone by the tap.
    adssandbox::ready("video", 1);
    // The layout is settled when the dialog opens. Readiness is taken away only afterwards, so the
    // Free button is on screen but has nothing to show.
    ASSERT_TRUE(show<ReviveGameDialog>(SmallBoardCard::Rows{}));
    step(1.0);
    adssandbox::ready("video", 0);
    adssandbox::ready("interstitial", 0);
    ASSERT_TRUE(tap("Free")) << screen();
    step();
    // The tap that finds no ad is still reported to the Java side, through enablePlacementSubs.
    EXPECT_FALSE(jvm::callsOf(jvm::take(), "QXJni", "enablePlacementSubs").empty());
    EXPECT_TRUE(screenShows("No video available right now")) << screen();
    // No ad is under way, so the button is not locked and can be tried again.
    EXPECT_TRUE(freeButtonEnabled());
}

TEST_F(ReviveAds, AnAnswerAfterTheOfferHasGoneDoesNothing) {
    adssandbox::ready("video", 1);
    ReviveGameDialog* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(tap("Free"));
    step(0.7);
    // The game leaves while the video plays: the offer goes with it.
    dialog->removeFromParent();
    step();
    // Read after the offer has gone and before the answers, so any change must come from the
    // answers.
    const int revives = model()->getResueCnt();
    // The same pair of answers revives the player in the watched video's test. Here no dialog is
    // left to receive them.
    fire("onRewardedVideoCompletedN");
    fire("onRewardedVideoDismissedN");
    EXPECT_EQ(model()->getBuyRebornVideo(), 0);
    EXPECT_EQ(model()->getResueCnt(), revives);
}

}  // namespace
