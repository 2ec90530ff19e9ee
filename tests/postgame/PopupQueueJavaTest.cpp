// The after-game pop-up queue on a set clock, with the player data, the remote values, the app's version
// and the ads sandbox of each case: which task shows, and that a run ends once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/scene/Scene.h"
#include "postgame/UITaskCheckUpdate.h"
#include "postgame/UITaskMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Marks a bonus never shown. NaN compares unequal even to itself, so it has to be tested with
// std::isnan.
constexpr double kNever = NAN;
constexpr double kDay = 86400.0;

// Runs the pop-up queue against a clock fixed at kValentine and a sandbox in place of the ads. A
// test sets the player data, calls run(), and then reads the screen, the number of end
// notifications and the recorded Java calls. A dialog on screen holds the queue; with nothing due,
// the end is posted within run() itself.
class PopupQueue : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        // No ad is ready by default, so a test that wants one has to say so.
        adssandbox::ready("video", 0);
        adssandbox::ready("interstitial", 0);
        // A static flag that a finished check leaves off for the rest of the process, so it is
        // switched on again for each test.
        UITaskCheckUpdate::needCheckUpdate = true;
        // The version the app reports unless a test answers another: the build's own.
        data()->SetLastVersion(buildsettings::appVersionName);
    }
    // The switches are read once a process: a test that needs one writes it before anything asks.
    void switches(const std::string& json) { writeAsset("test.json", json); }
    static void appVersion(const std::string& version) {
        jvm::answer("QXJni", "getAppVersion", "\"" + version + "\"");
    }
    // A run of the queue as the game scene starts it, with the frames of a dialog's opening.
    void run() {
        // Dialogs left by an earlier case are cleared first. The loop walks a copy of the list
        // because removeFromParent changes the scene's own.
        for (engine::Node* child : std::vector<engine::Node*>(scene()->getChildren())) {
            child->removeFromParent();
        }
        const size_t before = ends();
        UITaskMgr::getGameInstance()->initTask();
        UITaskMgr::getGameInstance()->ShowTaskUI();
        step(0.35);
        // The difference matters, not the total: a test may run the queue several times and the
        // notifications add up.
        endedAtOnce_ = ends() > before;
    }
    size_t ends() const { return notificationCount(NOTIFICATION_ALLTASKEND_CHANGE); }
    static bool showing(const char* kind) { return screen().find(kind) != std::string::npos; }
    // Counts exact matches among the recorded Java calls. Tests call jvm::take() beforehand to
    // start from an empty record.
    static size_t calls(const std::string& name) {
        size_t n = 0;
        for (const std::string& call : javaCalls()) {
            n += call == name ? 1 : 0;
        }
        return n;
    }
    bool endedAtOnce_ = false;
};

// The 7-day bonus, with a known server time (the local clock under the developer switch).
TEST_F(PopupQueue, TheDailyBonusShowsOnceADayFromTheFifthGame) {
    switches(R"({"ServerTimeUseLoacalTime": true})");
    // From the fifth game a bonus never shown is due at once. Later ones need a new day and, in
    // addition, a ready video or more than a short stay in the app: yesterday with 60 s and no
    // video gives none, while 121 s or a ready video gives one.
    const struct {
        const char* what;
        int games;
        double lastShown;  // seconds before now; kNever: stored 0
        double inApp;
        bool video;
        bool bonus;
    } cases[] = {
        {"4 games, never shown", 4, kNever, 200.0, true, false},
        {"5 games, never shown", 5, kNever, 0.0, false, true},
        {"shown today, in the app 200 s", 5, 3600.0, 200.0, true, false},
        {"shown yesterday, in the app 60 s, no video", 5, kDay, 60.0, false, false},
        {"shown yesterday, in the app 121 s", 5, kDay, 121.0, false, true},
        {"shown yesterday, a video ready", 5, kDay, 60.0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setPlayTimes(c.games);
        // A stored 0 stands for "never shown"; otherwise the time is counted back from the fixed
        // clock.
        data()->setDBLatestLoadTime(std::isnan(c.lastShown) ? 0.0 : kValentine - c.lastShown);
        data()->setEnterAppTime(kValentine - c.inApp);
        adssandbox::ready("video", c.video ? 1 : 0);
        run();
        EXPECT_EQ(showing("UI_DailyBonusDialog"), c.bonus) << screen();
        EXPECT_EQ(endedAtOnce_, !c.bonus) << "the queue waits on a shown bonus";
    }
}

// Five games and 200 s in the app would do in the test above; here the switch that lends the local
// clock is missing, so the day is unknown and the run ends at once.
TEST_F(PopupQueue, NoDailyBonusWithoutAServerTime) {
    data()->setPlayTimes(5);
    data()->setEnterAppTime(kValentine - 200.0);
    run();
    EXPECT_FALSE(showing("UI_DailyBonusDialog"));
    EXPECT_TRUE(endedAtOnce_);
}

TEST_F(PopupQueue, UnderTheTestDaySwitchTenMinutesMakeANewDay) {
    switches(R"({"ServerTimeUseLoacalTime": true, "ServerTime2MinForOneDay": true})");
    data()->setPlayTimes(5);
    data()->setEnterAppTime(kValentine - 200.0);
    // The two values sit on either side of 600 s: 599 is still the same day, 601 a new one.
    for (double after : {599.0, 601.0}) {
        SCOPED_TRACE(after);
        data()->setDBLatestLoadTime(kValentine - after);
        run();
        EXPECT_EQ(showing("UI_DailyBonusDialog"), after > 600.0);
    }
}

TEST_F(PopupQueue, TheUpdatePromptComesOnceAProcessForANewerVersion) {
    // The order of the cases counts, because the check flag carries over. One game is too few and
    // leaves the flag on, so the second case prompts without a fresh process; the audited case
    // uses it up, so the last stays quiet. Versions compare number by number: 1.2.3 is below
    // 1.2.10, although as text it would sort after it.
    const struct {
        const char* what;
        bool freshProcess;  // the check has not run yet in this process
        int games;
        const char* settings;
        bool prompt;
        bool forced;
    } cases[] = {
        {"1 game", true, 1, R"({"01_CurrentVersion": "1.2.10"})", false, false},
        {"2 games, 1.2.3 < 1.2.10", false, 2, R"({"01_CurrentVersion": "1.2.10"})", true, false},
        {"below the minimum 1.2.4", true, 2,
         R"({"01_CurrentVersion": "1.2.10", "01_ForceUpdateMinVersion": "1.2.4"})", true, true},
        {"remote 1.3 reads as no version", true, 2, R"({"01_CurrentVersion": "1.3"})", false, false},
        {"the audited build", true, 2, R"({"01_CurrentVersion": "1.2.10", "07_ISAuditedVersion": 1})", false,
         false},
        {"a second check of the process", false, 2, R"({"01_CurrentVersion": "1.2.10"})", false, false},
    };
    appVersion("1.2.3");
    // With the last version equal to the current one, no update reward is due to get in the way of
    // the prompt.
    data()->SetLastVersion("1.2.3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.freshProcess) {
            UITaskCheckUpdate::needCheckUpdate = true;
        }
        data()->setPlayTimes(c.games);
        setGameSettings(c.settings);
        run();
        EXPECT_EQ(showing("UI_UpdateTipDialog"), c.prompt) << screen();
        EXPECT_EQ(endedAtOnce_, !c.prompt);
        if (c.prompt) {
            EXPECT_TRUE(screenShows("New Update"));
            // The close picture must be absent exactly when the prompt is forced, so one
            // comparison covers both kinds.
            EXPECT_EQ(screen().find("UI/common/x.png") == std::string::npos, c.forced)
                << "a forced prompt has no close";
        }
    }
}

TEST_F(PopupQueue, AForcedPromptStaysAndEachUpdateOpensTheStore) {
    appVersion("1.0.0");
    data()->setPlayTimes(2);
    // Version 1.0.0 is below the minimum 1.0.1, which makes the prompt forced.
    setGameSettings(R"({"01_CurrentVersion": "1.0.2", "01_ForceUpdateMinVersion": "1.0.1"})");
    run();
    jvm::take();
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(tap("Update"));
        step(0.5);
        EXPECT_EQ(calls("QXJni.gotoAppStore"), static_cast<size_t>(i));
        EXPECT_TRUE(screenShows("New Update"));
        EXPECT_TRUE(QXAD::getIsPausedByApp());
        // Cleared by hand so that the second round proves its own tap sets the flag again.
        QXAD::setIsPausedByApp(false);
    }
    EXPECT_EQ(ends(), 0u);
}

TEST_F(PopupQueue, APromptClosedByUpdateOrCloseGoesOnWithTheQueueOnce) {
    appVersion("1.0.0");
    data()->setPlayTimes(2);
    setGameSettings(R"({"01_CurrentVersion": "1.0.2"})");
    for (bool update : {true, false}) {
        SCOPED_TRACE(update);
        // Each run uses up the check, so the second round would show no prompt without this.
        UITaskCheckUpdate::needCheckUpdate = true;
        run();
        jvm::take();
        const size_t before = ends();
        if (update) {
            ASSERT_TRUE(tap("Update"));
        } else {
            ASSERT_TRUE(tapPicture("UI/common/x.png"));
        }
        // A tap while the dialog is closing must be ignored: the store count stays at 1 after
        // Update and at 0 after the close button.
        tap("Update");
        step(0.25);
        EXPECT_EQ(ends(), before) << "the queue goes on once the close has run";
        // The end falls between 0.25 s and 0.35 s of stepping, when the closing dialog has gone.
        step(0.1);
        EXPECT_FALSE(screenShows("New Update"));
        EXPECT_EQ(ends(), before + 1);
        EXPECT_EQ(calls("QXJni.gotoAppStore"), update ? 1u : 0u);
    }
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

TEST_F(PopupQueue, TheUpdateRewardIsOfferedOncePerUpgradeAndNeverOnAFirstRun) {
    data()->setPlayTimes(2);
    // A stored "0" marks a player without an earlier version. The queue then writes down the
    // current one instead of offering a reward.
    data()->SetLastVersion("0");
    run();
    EXPECT_EQ(data()->GetLastVersion(), buildsettings::appVersionName) << "a first run records its version";
    EXPECT_FALSE(showing("UI_UpdateReward"));
    EXPECT_TRUE(endedAtOnce_);

    appVersion("1.0.1");
    data()->setPlayTimes(1);
    run();
    EXPECT_FALSE(showing("UI_UpdateReward")) << "not before the second game";

    data()->setPlayTimes(2);
    data()->setCurrentCoins(50, false, 0, 0);
    // Showing the reward does not record the new version, so a second run offers it again.
    for (int offered = 0; offered < 2; ++offered) {
        run();
        EXPECT_TRUE(screenShows("Thank You!")) << "until it is claimed";
        EXPECT_TRUE(screenShows("+200"));
        EXPECT_FALSE(endedAtOnce_);
    }
    const size_t coinsHeard = notificationCount("NOTIFICATION_COINS_NUM_CHANGE");
    const size_t before = ends();
    ASSERT_TRUE(tap("Claim"));
    // The second tap must not pay: 50 plus one reward of 200 is 250, with one coin notification.
    tap("Claim");
    EXPECT_EQ(data()->getCurrentCoins(), 250);
    // Recorded on the claim, before the dialog has closed; this is what keeps the last run below
    // from offering the reward again.
    EXPECT_EQ(data()->GetLastVersion(), "1.0.1");
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), coinsHeard + 1);
    // The end waits for the dialog to finish: not yet at 0.85 s, posted by 1.25 s.
    step(0.85);
    EXPECT_EQ(ends(), before);
    step(0.4);
    EXPECT_EQ(ends(), before + 1);
    EXPECT_EQ(data()->getCurrentCoins(), 250);
    run();
    EXPECT_FALSE(showing("UI_UpdateReward"));
}

TEST_F(PopupQueue, TheFinishInterstitialShowsOnlyUnderDisplayType2AndTheQueueWaitsForItsClose) {
    data()->setPlayTimes(3);
    adssandbox::ready("interstitial", 1);
    // Types 0 and 1 leave the ready interstitial unused, so the run ends without a Java call to
    // show it.
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        setGameSettings("{\"05_FinishInterDisplayType\": " + std::to_string(type) + "}");
        jvm::take();
        run();
        EXPECT_TRUE(endedAtOnce_);
        EXPECT_EQ(calls("QXJni.showADMobInterstitialOnly"), 0u);
    }
    setGameSettings(R"({"05_FinishInterDisplayType": 2})");
    jvm::take();
    run();
    step(1.0);
    EXPECT_FALSE(endedAtOnce_);
    EXPECT_EQ(calls("QXJni.showADMobInterstitialOnly"), 1u);
    // Showing the ad stores the current time as its latest load time.
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine);
    const size_t before = ends();
    // The dismissal comes in from the Java side, so pending Java work is drained and a frame
    // stepped before the queue can be seen to go on.
    jvm::fire("UnityMessenger", "onInterstitialDismissedN", {"b", "h"});
    jvm::drainJava();
    step();
    EXPECT_EQ(ends(), before + 1);
    // The task let go of the close: another ad's close ends nothing.
    jvm::fire("UnityMessenger", "onInterstitialDismissedN", {"b", "h"});
    jvm::drainJava();
    step();
    EXPECT_EQ(ends(), before + 1);
}

// Everything the previous test needed for an interstitial is in place, display type 2 included;
// only the switch makes the difference.
TEST_F(PopupQueue, TheFinishInterstitialIsHeldBackUnderTheVideoTestSwitch) {
    switches(R"({"VideoTest": true})");
    data()->setPlayTimes(3);
    adssandbox::ready("interstitial", 1);
    setGameSettings(R"({"05_FinishInterDisplayType": 2})");
    jvm::take();
    run();
    EXPECT_TRUE(endedAtOnce_);
    EXPECT_EQ(calls("QXJni.showADMobInterstitialOnly"), 0u);
}

TEST_F(PopupQueue, TwoDueTasksShowOneAfterTheOtherInTheQueuesOrderAndThenTheRunEnds) {
    // The 7-day bonus and the update prompt are both due.
    switches(R"({"ServerTimeUseLoacalTime": true})");
    data()->setPlayTimes(5);
    data()->setEnterAppTime(kValentine - 200.0);
    appVersion("1.0.0");
    // Equal versions rule out the update reward, leaving the bonus and the prompt as the due
    // tasks.
    data()->SetLastVersion("1.0.0");
    setGameSettings(R"({"01_CurrentVersion": "1.0.2"})");
    data()->setUIToolTipDone(4, true);  // the double's guide was seen before
    run();
    EXPECT_TRUE(showing("UI_DailyBonusDialog")) << screen();
    EXPECT_FALSE(showing("UI_UpdateTipDialog")) << "the bonus comes first";
    // The day's reward opens by itself; its OK claims it and closes the bonus.
    step(4.2);
    ASSERT_TRUE(tap("OK")) << screen();
    step(2.0);
    EXPECT_FALSE(showing("UI_DailyBonusDialog"));
    EXPECT_TRUE(showing("UI_UpdateTipDialog")) << "the closed bonus hands over to the queue\n" << screen();
    // Passing from one task to the next is not an end; the notification comes only after the last
    // dialog has closed.
    EXPECT_EQ(ends(), 0u);
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    step(0.5);
    EXPECT_FALSE(showing("UI_UpdateTipDialog"));
    EXPECT_EQ(ends(), 1u) << "then the run ends, and the result layer comes";
}

TEST_F(PopupQueue, OneEndPerRunNoneAfterAStopAndANewRunStartsAtTheBonus) {
    switches(R"({"ServerTimeUseLoacalTime": true})");
    data()->setPlayTimes(5);
    data()->setEnterAppTime(kValentine - 200.0);
    run();
    ASSERT_TRUE(showing("UI_DailyBonusDialog"));
    UITaskMgr* queue = UITaskMgr::getGameInstance();
    queue->StopCheckTask();
    const size_t before = ends();
    // The bonus is still open when the queue is stopped, and asking for the next task afterwards
    // must neither show nor post anything.
    queue->ShowTaskUI();
    EXPECT_EQ(ends(), before) << "a stopped queue posts nothing";
    run();
    EXPECT_TRUE(showing("UI_DailyBonusDialog")) << "a new run starts at the daily bonus";
    // With one game nothing is due, so this run ends at once. The extra ShowTaskUI must add
    // nothing, which makes the total before + 1.
    data()->setPlayTimes(1);
    run();
    queue->ShowTaskUI();
    EXPECT_EQ(ends(), before + 1);
}

}  // namespace
