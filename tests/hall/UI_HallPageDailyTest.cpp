// The hall's daily goals page as a player meets it: its rows read through the text view, its go
// buttons tapped, and the credit of reached goals run to the end of its chests.

#include "hall/UI_HallPageDaily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "daily/UI_DailyGoalsReward.h"
#include "engine/base/Random.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "gamescene/GameScene.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "toolkit/TabView.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Sets up a day's progress, opens the daily page over the hall and follows the crediting that
// entering starts. A goal that is reached but not yet claimed adds 10 points to the stored score
// at once; the bar then catches up on screen and stops at 10, 20 and 30 for each chest still
// closed. Counts, claimed flags, score and chests therefore have to be set before openPage(). This
// notification marks the end of a chest sequence, and runSequence() steps time until it arrives.
constexpr const char* kClaimed = "NOTIFICATION_DAILYGOALSREWARDCLAIMED";

class DailyPage : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
    }
    // The hall with the page over it, as the tab view shows it.
    UI_HallPageDaily* openPage(bool enter = true) {
        // The hall's own pages go (never entered, on the start tab), so that only this page shows
        // under the hall's top bar.
        hall_ = show<UI_HallScene>(1);
        if (hall_ && hall_->getTabView()) {
            hall_->getTabView()->removeFromParent();
        }
        UI_HallPageDaily* page = show<UI_HallPageDaily>(engine::Size(750, 1056));
        // Entering is what credits the goals and makes the Go buttons work; with enter false the
        // page only shows its state.
        if (page && enter) {
            page->onPageEnter();
        }
        step();
        return page;
    }
    // Sets the counts and leaves the claimed flags alone, so a goal that is reached here with its
    // flag still false is credited when the page is entered. One merge count serves both remove
    // goals: 150 reaches the first and leaves the second at 150/200.
    void reach(int merged, int challenges, int videos) {
        data()->setTodayMergeNumberCount(merged);
        data()->setDailyGoalsPlayChallengeTimes(challenges);
        data()->setDailyGoalsPlayVideoTimes(videos);
    }
    // Opens chests 1 to upTo and does not close the others.
    void openChests(int upTo) {
        for (int chest = 1; chest <= upTo; ++chest) {
            data()->setDailyGoalsBoxOpened(chest, true);
        }
    }
    static bool chestDialogReady() {
        // Both are needed, since the dialog is on screen for a while before its OK button can be
        // tapped.
        return screen().find("UI_DailyGoalsReward") != std::string::npos && screenShows("OK");
    }
    // Runs a credit to its end, collecting each chest as its dialog offers it: the page's stop score
    // at each dialog, then the chests opened, in order.
    struct Run {
        std::vector<int> stops;
        std::vector<int> chests;
    };
    // Advances time in tenths of a second and taps OK whenever a chest dialog is ready, until the
    // end notification arrives. When the limit passes first, it returns what it has collected and
    // leaves the failure to the caller's checks. The 1.3 s after each chest are not counted in the
    // limit.
    Run runSequence(UI_HallPageDaily* page, double limit = 40.0) {
        Run run;
        const size_t ended = notificationCount(kClaimed);
        for (double t = 0; t < limit && notificationCount(kClaimed) == ended; t += 0.1) {
            step(0.1);
            if (chestDialogReady()) {
                run.stops.push_back(page->getStopScore());
                // How many chests were open before the tap. As they open in order, the new one has
                // a higher number than this: with chest 1 open from the start, before is 1, so
                // chest 1 is passed over and chest 2 is recorded.
                int before = 0;
                for (int chest = 1; chest <= 3; ++chest) {
                    before += data()->getDailyGoalsBoxOpened(chest) ? 1 : 0;
                }
                tap("OK");
                for (int chest = 1; chest <= 3; ++chest) {
                    if (data()->getDailyGoalsBoxOpened(chest) && static_cast<int>(run.chests.size()) < 3 &&
                        std::find(run.chests.begin(), run.chests.end(), chest) == run.chests.end() &&
                        chest > before) {
                        run.chests.push_back(chest);
                        break;
                    }
                }
                // Lets the dialog close, as the next look could otherwise take the same one for
                // another stop.
                step(1.3);
            }
        }
        return run;
    }

    UI_HallScene* hall_ = nullptr;
};

TEST_F(DailyPage, ShowsTheFourGoalsTheirCountsAndTheChestPoints) {
    // 150 merges show as 100/100 on the first row, capped, and as 150/200 on the second.
    reach(150, 0, 0);
    data()->setPass3LevelsClaimed(true);
    data()->setDailyGoalsScores(10);
    data()->setDailyGoalsBoxOpened(1, true);
    openPage(false);
    for (const char* text :
         {"Daily Goals", "Remove 100 numbers", "Remove 200 numbers", "Play the daily challenge",
          "Watch a video", "Reward:", "+10", "100/100", "150/200", "0/1", "10", "20", "30"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
    EXPECT_FALSE(screenShows("150/100")) << "a count above its target shows capped";
    EXPECT_FALSE(screenShows("dailygoal_"));
}

TEST_F(DailyPage, ATapBeforeThePageWasEnteredDoesNothing) {
    openPage(false);
    ASSERT_TRUE(tap("Go"));
    step(0.5);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene());
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
}

TEST_F(DailyPage, GoOnARemoveRowStartsOneGame) {
    // The challenge and the video are done, claimed and paid for with 20 points and two open
    // chests, so entering credits nothing and the Go buttons left belong to the remove rows.
    reach(0, 1, 1);
    data()->setPlayChallengeClaimed(true);
    data()->setPlayVideoClaimed(true);
    data()->setDailyGoalsScores(20);
    openChests(2);
    openPage();
    ASSERT_TRUE(tap("Go"));
    // The second tap must be ignored, or a second game would start; the single button sound shows
    // it.
    tap("Go");
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    step();
    step();
    // While the fade lasts it is itself the running scene, and the game is found as the scene it
    // brings in.
    auto* fade = dynamic_cast<engine::FadeTransition*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_TRUE(fade) << screen();
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    EXPECT_TRUE(dynamic_cast<GameScene*>(fade->getIncomingScene()));
}

TEST_F(DailyPage, GoOnTheChallengeRowOpensTheCalendarAndStaysOn) {
    // All goals but the challenge are reached and claimed and all chests are open, so its row has
    // the one Go button left.
    reach(200, 0, 1);
    data()->setPass3LevelsClaimed(true);
    data()->setPass6LevelsClaimed(true);
    data()->setPlayVideoClaimed(true);
    data()->setDailyGoalsScores(30);
    openChests(3);
    openPage();
    ASSERT_TRUE(tap("Go"));
    bool calendar = false;
    for (const engine::Node* child : scene()->getChildren()) {
        if (std::string(child->kindName()) == "UI_DailyChallengeScene") {
            calendar = child->getLocalZOrder() == kDialogZ;
        }
    }
    EXPECT_TRUE(calendar) << screen();
    ASSERT_TRUE(tap("Go")) << "the button is on again at once";
}

TEST_F(DailyPage, CreditingRunsTheBarThroughEachChestItReaches) {
    // The score is the one before entering, and stored is the one right after it. In the second
    // case goal 2 is new: 10 + 10 = 20, a stop at 20 and chest 2. In the fourth no goal is new,
    // yet chest 1 is earned and still closed, so the bar stops at 10. In the last, -5 + 10 = 5
    // reaches no chest. Four new goals store 30 and not 40, unlike a last goal credited when all
    // chests are open.
    const struct {
        const char* name;
        int score;
        int opened;
        int merged, challenges, videos;
        int claimedGoals;  // goals 1..n already credited
        int stored;
        std::vector<int> stops;
        std::vector<int> chests;
    } cases[] = {
        {"four new goals", 0, 0, 200, 1, 1, 0, 30, {10, 20, 30}, {1, 2, 3}},
        {"one new goal after chest 1", 10, 1, 200, 0, 0, 1, 20, {20}, {2}},
        {"two new goals after chest 1", 10, 1, 200, 1, 0, 1, 30, {20, 30}, {2, 3}},
        {"chest 1 earned and closed", 10, 0, 100, 0, 0, 1, 10, {10}, {1}},
        // A damaged score below any chest: the sequence ends and the hall takes touches again.
        {"no chest qualifies", -5, 0, 0, 0, 1, 0, 5, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reach(c.merged, c.challenges, c.videos);
        data()->setDailyGoalsScores(c.score);
        for (int chest = 1; chest <= 3; ++chest) {
            // Writes true or false for each chest, because the stored data still holds what the
            // previous case opened.
            data()->setDailyGoalsBoxOpened(chest, chest <= c.opened);
        }
        data()->setPass3LevelsClaimed(c.claimedGoals >= 1);
        data()->setPass6LevelsClaimed(c.claimedGoals >= 2);
        data()->setPlayChallengeClaimed(c.claimedGoals >= 3);
        data()->setPlayVideoClaimed(false);
        const size_t claimedBefore = notificationCount(kClaimed);
        UI_HallPageDaily* page = openPage();
        // Read before the sequence runs: the points are stored on entering and do not wait for the
        // bar or the chests.
        EXPECT_EQ(data()->getDailyGoalsScores(), c.stored);
        const Run run = runSequence(page);
        EXPECT_EQ(run.stops, c.stops);
        EXPECT_EQ(run.chests, c.chests);
        EXPECT_EQ(notificationCount(kClaimed), claimedBefore + 1) << "the hall hears the end once";
        EXPECT_FALSE(page->isAnimating());
        EXPECT_FALSE(screenShows("ZTLockCtlButton disabled"));
        // Page and hall go before the next case, so that its screen reads and taps meet only its
        // own.
        page->removeFromParent();
        hall_->removeFromParent();
        step();
    }
}

TEST_F(DailyPage, AChestOpenWhenItsPageLeavesStillOpensAndCloses) {
    reach(100, 0, 0);
    // The 10 points are already credited but chest 1 is closed, so entering opens its dialog
    // without any new goal.
    data()->setDailyGoalsScores(10);
    data()->setPass3LevelsClaimed(true);
    engine::WeakPtr<UI_HallPageDaily> page(openPage());
    ASSERT_TRUE(page.get());
    // Stops as soon as the dialog exists, which is before its OK shows, and gives up after 10 s.
    for (double t = 0; t < 10.0 && screen().find("UI_DailyGoalsReward") == std::string::npos; t += 0.1) {
        step(0.1);
    }
    ASSERT_NE(screen().find("UI_DailyGoalsReward"), std::string::npos) << screen();
    // The page goes (the hall left for a game) while its chest flies in.
    page.get()->removeFromParent();
    hall_->removeFromParent();
    step();
    // The page is destroyed although its dialog is still up, so from here on the dialog has to
    // finish and record the chest without it.
    EXPECT_TRUE(page.expired());
    for (double t = 0; t < 10.0 && !screenShows("OK"); t += 0.1) {
        step(0.1);
    }
    ASSERT_TRUE(tap("OK")) << screen();
    step(2.0);
    EXPECT_EQ(screen().find("UI_DailyGoalsReward"), std::string::npos);
    EXPECT_TRUE(data()->getDailyGoalsBoxOpened(1));
}

TEST_F(DailyPage, TheLastGoalAfterEveryChestStampsItsTickAndFliesNothing) {
    reach(200, 1, 1);
    data()->setPass3LevelsClaimed(true);
    data()->setPass6LevelsClaimed(true);
    data()->setPlayChallengeClaimed(true);
    data()->setDailyGoalsScores(30);
    openChests(3);
    openPage();
    EXPECT_EQ(data()->getDailyGoalsScores(), 40) << "the stored score is not capped";
    EXPECT_TRUE(data()->getPlayVideoClaimed());
    // The four rows' point icons and the bar's: no flight adds any.
    size_t mostPoints = 0;
    // Looks ten times a second for 4 s and keeps the highest count, so that icons in flight for a
    // short time are not missed.
    for (int i = 0; i < 40; ++i) {
        step(0.1);
        const std::string shown = screen();
        size_t points = 0;
        for (size_t at = shown.find("xinbi.png"); at != std::string::npos;
             at = shown.find("xinbi.png", at + 1)) {
            ++points;
        }
        mostPoints = std::max(mostPoints, points);
    }
    // Four rows and the bar give five icons; a flight would raise the count above that.
    EXPECT_EQ(mostPoints, 5u);
    EXPECT_EQ(sounds("sound/knock_seal.mp3"), 1u);
    EXPECT_EQ(screen().find("UI_DailyGoalsReward"), std::string::npos);
    EXPECT_EQ(notificationCount(kClaimed), 0u) << "no chest sequence ran";
}

TEST_F(DailyPage, ALanguageChangeRebuildsThePageWithoutCreditingItsGoalsAgain) {
    // Every chest is open: the new goal's points run the bar to its end without a chest to claim.
    reach(200, 1, 0);
    // The challenge is the one goal reached but unclaimed, so 20 becomes 30. The video stays
    // unclaimed too, but its count is 0.
    data()->setDailyGoalsScores(20);
    openChests(3);
    data()->setPass3LevelsClaimed(true);
    data()->setPass6LevelsClaimed(true);
    data()->setPlayChallengeClaimed(false);
    data()->setPlayVideoClaimed(false);
    // The real hall on its daily tab is used here and not openPage(), since the language change
    // has to rebuild the hall together with its page.
    engine::Director::getInstance()->replaceScene(UI_HallScene::scene(0));
    step(3.0);
    UI_HallScene* first = UI_HallScene::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(data()->getDailyGoalsScores(), 30) << screen();
    EXPECT_TRUE(data()->getPlayChallengeClaimed());

    engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
    step(3.0);
    ASSERT_TRUE(UI_HallScene::instance);
    // The old pointer is compared and not followed, as that hall may be gone by now.
    EXPECT_NE(UI_HallScene::instance, first) << "rebuilt";
    EXPECT_EQ(UI_HallScene::instance->getCurrentTab(), 0);
    // The claimed flag was stored at the first credit, so the rebuilt page finds nothing new;
    // crediting again would give 40.
    EXPECT_EQ(data()->getDailyGoalsScores(), 30) << "credited once";
}

TEST_F(DailyPage, TheIdleShakeSkipsOpenChests) {
    data()->setDailyGoalsBoxOpened(1, true);
    UI_HallPageDaily* page = openPage();
    ASSERT_TRUE(page);
    // The first shake comes on the first frame, then every 3 s.
    const std::string first = screen();
    EXPECT_EQ(first.find("track0=\"Box1_A2\""), std::string::npos);
    // The chest to shake is drawn at random among the closed ones, so either of the two may be
    // moving.
    EXPECT_TRUE(first.find("track0=\"Box2_A2\"") != std::string::npos ||
                first.find("track0=\"Box3_A2\"") != std::string::npos)
        << first;
    // Six more shakes, as a single random pick could miss chest 1 by chance.
    for (int i = 0; i < 6; ++i) {
        step(3.0);
        EXPECT_EQ(screen().find("track0=\"Box1_A2\""), std::string::npos);
    }
    // The chests are opened while the page shows, so it has to look at them again when a shake is
    // due.
    openChests(3);
    // A shake draws from the random generator, so an unchanged number of draws over 6.5 s, which
    // is two periods, means that no chest was even picked.
    const uint64_t draws = engine::Random::getInstance()->outputsDrawn();
    step(6.5);
    EXPECT_EQ(engine::Random::getInstance()->outputsDrawn(), draws) << "with every chest open nothing shakes";
}

}  // namespace
