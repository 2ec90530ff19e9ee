// The application object without a JVM: what start-up leaves in place, the first launch, and the life
// cycle on a set game clock (seconds away → pause dialog, interstitial, restart, launch event).

#include "frame/AppShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "board/GameDelegate.h"
#include "bridge/QXAD.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/textview/ScreenText.h"
#include "frame/VoAppMgr.h"
#include "hall/UI_LoadingScene.h"
#include "ingame/UI_PauseLayer.h"
#include "services/GlobalSchedule.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using testsupport::GameFixture;

// The first node showing that picture, depth first; null for none.
const engine::Node* pictureOnScreen(const engine::Node* from, const std::string& picture) {
    // Only descendants are tested, not the starting node itself. A child is compared before its
    // own subtree, and that subtree before the next sibling.
    for (const engine::Node* child : from->getChildren()) {
        if (engine::ScreenText::textureOf(child) == picture) {
            return child;
        }
        if (const engine::Node* found = pictureOnScreen(child, picture)) {
            return found;
        }
    }
    return nullptr;
}

// Drives one application object through launch, background and foreground. Time passes in two
// ways: advanceClock moves the game clock that measures an absence, while step runs frames, which
// delayed dialogs and scene changes need.
class AppLife : public GameFixture {
protected:
    static engine::Director* director() { return engine::Director::getInstance(); }
    // The count covers the whole test so far, so a caller interested in one return has to compare
    // before and after.
    static size_t launchEvents() { return sentEvents("app_launch").size(); }
    static bool loadingShown() { return screenShows("Loading..."); }

    // Launches and lets the start-up's loading scene take a new player to the tutorial (1.5 s for the
    // country, then at most 2.12 s of bar).
    void launch() {
        sendAnalytics();
        ASSERT_TRUE(app.launch());
        // Longer than the 3.62 s the loading scene can take, and past the launch event at 2.0 s,
        // so that event is already in the count when a test first goes away.
        step(4.0);
        ASSERT_FALSE(loadingShown()) << screen();
    }

    // What one return brought about; the defaults describe a return that shows nothing.
    struct Return {
        bool pause = false;
        bool withInterstitial = false;
        bool restart = false;
        size_t launchEvents = 0;
    };
    // Goes away for that many seconds of the game clock (negative: the clock is set back), comes back
    // and looks 0.2 s later; then closes what the return opened.
    Return away(double seconds) {
        const size_t events = launchEvents();
        app.enterBackground();
        advanceClock(seconds);
        app.enterForeground();
        Return seen;
        // Taken before any frame runs, so it counts only the events sent inside enterForeground
        // itself.
        seen.launchEvents = launchEvents() - events;
        // The pause dialog opens a tenth of a second after the return, so 0.2 s is enough to see
        // it.
        step(0.2);
        seen.pause = UI_PauseLayer::instance != nullptr;
        // The first operand guards the second: without a dialog the instance is null.
        seen.withInterstitial = seen.pause && UI_PauseLayer::instance->getWithInterstitial();
        // A restart may still be changing scenes or may already show the loading scene; either
        // counts.
        seen.restart = director()->isInTransition() || loadingShown();
        if (seen.pause) {
            // Closes the dialog by its own continue handler. Left open, it would keep the instance
            // set and the next return would report a pause it did not cause.
            UI_PauseLayer::instance->toContinueMenuItem(nullptr, engine::ControlEvent::TouchUpInside);
        }
        // A restart goes through the loading scene again and needs the same 4.0 s as a launch.
        step(seen.restart ? 4.0 : 0.1);
        return seen;
    }

    // The application goes with the case, as with its process, and its listeners with it.
    void TearDown() override {
        // Destroyed before the base fixture is torn down. The reference `app` dangles from here
        // on, so nothing later may use it.
        app_.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<AppShell> app_ = std::make_unique<AppShell>();
    // Must stay below app_: members are initialised in the order of their declaration, and this
    // one dereferences the pointer.
    AppShell& app = *app_;
};

TEST_F(AppLife, StartUpLeavesTheEngineAndTheGameRunning) {
    ASSERT_TRUE(app.launch());
    const engine::GLContextAttributes gl = engine::Application::getGLContextAttributes();
    EXPECT_EQ(std::vector<int>({gl.red, gl.green, gl.blue, gl.alpha, gl.depth, gl.stencil, gl.samples}),
              std::vector<int>({8, 8, 8, 8, 24, 8, 0}));
    engine::View* view = director()->getView();
    ASSERT_NE(view, nullptr);
    // The height is fixed at 1334 and the width is fitted: 1334 × 9 / 16 = 750.375.
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, 750.375f);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, 1334.0f);
    // These globals must carry the fitted width too, since layouts are built from them.
    EXPECT_FLOAT_EQ(kSizeDevice.width, 750.375f);
    EXPECT_FLOAT_EQ(kMiniGameSizeDevice.width, 750.375f);
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::FileUtils::getInstance()->searchPaths(), std::vector<std::string>{"ipad"});
    EXPECT_EQ(LocalizedMgr::getFont(), "fonts/vistaBold.ttf");
    EXPECT_EQ(director()->getNotificationNode(), VoAppMgr::getInstance());
    EXPECT_NE(GlobalSchedule::m_pSchedule, nullptr);
    EXPECT_TRUE(engine::Device::isKeepScreenOn());
    EXPECT_FLOAT_EQ(audio()->musicVolume(), 0.2f);
    EXPECT_DOUBLE_EQ(app.getBackgroundTime(), 0.0);

    // The loading scene runs from the next frame; the launch event goes 2.0 s after the start.
    sendAnalytics();
    step();
    EXPECT_TRUE(screenShows("Loading...")) << screen();
    // It was built for the fitted design size: its title stands in the middle of the 750.375 width.
    const engine::Node* title = pictureOnScreen(director()->getRunningScene(), "UI/common/biaoti.png");
    ASSERT_NE(title, nullptr) << screen();
    EXPECT_FLOAT_EQ(title->getPositionX(), 0.5f * 750.375f);
    // Together with the single frame above this stays just short of the 2.0 s delay; the 0.15 s
    // that follows passes it.
    step(1.9);
    EXPECT_EQ(launchEvents(), 0u);
    step(0.15);
    ASSERT_EQ(launchEvents(), 1u);
    EXPECT_NE(sentEvents("app_launch")[0].find("\"is_first_launch\":true"), std::string::npos)
        << sentEvents("app_launch")[0];
}

TEST_F(AppLife, TheFirstLaunchStartsTheInstallOnceAndSurvivesAKill) {
    ASSERT_TRUE(app.launch());
    const std::vector<std::string> writes = storeWrites();
    // Finds the first write of a key, so comparing two results compares the order in which the
    // keys were first written.
    const auto at = [&](const std::string& key) { return std::find(writes.begin(), writes.end(), key); };
    ASSERT_NE(at("App_first_launch"), writes.end());
    EXPECT_LT(at("App_first_launch"), at("My_Coins"));
    // Flushed at once: a kill right after start-up keeps the new install's marks.
    store()->reloadAfterKill();
    EXPECT_EQ(store()->getInt("App_first_launch", 0), 1);
    EXPECT_EQ(data()->getCurrentCoins(), 0);
    // A new install takes the current game clock as its first play time.
    EXPECT_DOUBLE_EQ(data()->getFirstPlayTime(), kValentine);
}

TEST_F(AppLife, ALaterLaunchLeavesTheInstallAlone) {
    // With this mark stored, start-up treats the install as an old one. Otherwise it would reset
    // the coins to 0 and the first play time to the clock, as in the test above.
    store()->setInt("App_first_launch", 1);
    data()->setCurrentCoins(500, false, 0, 0);
    data()->setFirstPlayTime(1000.0);
    ASSERT_TRUE(app.launch());
    EXPECT_EQ(data()->getCurrentCoins(), 500);
    EXPECT_DOUBLE_EQ(data()->getFirstPlayTime(), 1000.0);
}

TEST_F(AppLife, TheGiftSwitchGivesCoinsToEveryLaunchButTheFirst) {
    // The switches are read once, before start-up leaves the test's own assets out of the search.
    writeAsset("test.json", R"({"GiftGems": true})");
    ASSERT_TRUE(testswitch::IsTestMode(testswitch::kGiftGems));
    const struct {
        bool firstLaunch;
        int coins;
    } launches[] = {{true, 0}, {false, 300000}};
    for (const auto& l : launches) {
        SCOPED_TRACE(l.firstLaunch);
        // The stored mark is the reverse of the row's flag: 1 means that a launch has already
        // happened.
        store()->setInt("App_first_launch", l.firstLaunch ? 0 : 1);
        // Starting from 7 makes both outcomes visible: the first launch resets to 0, and a later
        // one sets exactly 300000 rather than adding to the 7.
        data()->setCurrentCoins(7, false, 0, 0);
        AppShell fresh;
        ASSERT_TRUE(fresh.launch());
        EXPECT_EQ(data()->getCurrentCoins(), l.coins);
    }
}

TEST_F(AppLife, TheTimeAwayDecidesWhatAReturnShows) {
    launch();
    // Five plays let the player see interstitials; the next test uses 0 to rule them out.
    data()->setPlayTimes(5);
    // The limits are exclusive, so rows come in pairs around them: 10 and 11 s for the pause, 60
    // and 61 for the interstitial, 120 and 121 for the launch event, 7200 and 7201 for the
    // restart. A restart replaces the dialog. A clock set back by 7201 s restarts as well but
    // sends no event, while 100 s back does nothing.
    const struct {
        double seconds;
        bool pause;
        bool withInterstitial;
        bool restart;
        size_t launchEvents;
    } rows[] = {
        {10, false, false, false, 0},   {11, true, false, false, 0},   {60, true, false, false, 0},
        {61, true, true, false, 0},     {120, true, true, false, 0},   {121, true, true, false, 1},
        {7200, true, true, false, 1},   {7201, false, false, true, 1}, {-7201, false, false, true, 0},
        {-100, false, false, false, 0},
    };
    // All rows share one running application, which works because each return closes what it
    // opened before the next begins.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        const Return seen = away(row.seconds);
        EXPECT_EQ(seen.pause, row.pause);
        EXPECT_EQ(seen.withInterstitial, row.withInterstitial);
        EXPECT_EQ(seen.restart, row.restart);
        EXPECT_EQ(seen.launchEvents, row.launchEvents);
    }
    // The player's data outlives a restart.
    EXPECT_EQ(data()->getPlayTimes(), 5);
}

TEST_F(AppLife, APlayerWhoMayNotSeeInterstitialsGetsThePauseWithoutOne) {
    launch();
    data()->setPlayTimes(0);
    // The table above gives an interstitial at 61 s, so the play count alone makes the difference
    // here.
    const Return seen = away(61);
    EXPECT_TRUE(seen.pause);
    EXPECT_FALSE(seen.withInterstitial);
}

TEST_F(AppLife, TheRemoteTimesAreFollowed) {
    launch();
    data()->setPlayTimes(5);
    setGameSettings(R"({"PauseShowTimeSpace": 30, "PauseFullAdShowTimeSpace": 40,
                        "APPCONFIG_S3_AppRestartWaitingTimes": 100})");
    // Exactly at the remote limit of 30 there is no pause, though the default limit would already
    // give one.
    EXPECT_FALSE(away(30).pause);
    const Return pausedWithAd = away(41);
    EXPECT_TRUE(pausedWithAd.withInterstitial);
    EXPECT_FALSE(away(100).restart);
    // One second over the remote 100 restarts; by default it takes more than 7200.
    EXPECT_TRUE(away(101).restart);
}

TEST_F(AppLife, AReturnFromAnAdTheAppStartedConsumesTheFlagAndShowsNoPause) {
    launch();
    QXAD::setIsPausedByApp(true);
    // An absence of 100 s would normally pause, so it is the flag that holds the dialog back.
    EXPECT_FALSE(away(100).pause);
    EXPECT_FALSE(QXAD::getIsPausedByApp());
    // The same absence pauses now: the flag covers one return only.
    EXPECT_TRUE(away(100).pause);
}

TEST_F(AppLife, AForegroundWithoutABackgroundDoesNothing) {
    launch();
    const uint64_t frames = frame();
    app.enterForeground();
    step(0.2);
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    EXPECT_EQ(notificationCount(AppShell::kShareButtonEnable), 0u);
    // The frame count still grows, so the unpaired call did not stop the loop.
    EXPECT_GT(frame(), frames);

    // A paired return tells the share button once.
    away(5);
    // Five seconds is too short for a pause, so the notification does not depend on the dialog.
    EXPECT_EQ(notificationCount(AppShell::kShareButtonEnable), 1u);
}

TEST_F(AppLife, TwoQuickReturnsGiveOnePauseDialogATenthOfASecondLater) {
    launch();
    app.enterBackground();
    advanceClock(30);
    app.enterForeground();
    // One frame is less than the dialog's delay, so the first return's dialog is still pending
    // when the second absence begins.
    step();
    app.enterBackground();
    advanceClock(30);
    app.enterForeground();
    step(0.08);
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    // Brings the time since the second return to 0.11 s, just past the delay.
    step(0.03);
    ASSERT_NE(UI_PauseLayer::instance, nullptr);
    EXPECT_EQ(UI_PauseLayer::instance->getLocalZOrder(), 594);
    size_t dialogs = 0;
    // The instance pointer can name only one dialog, so a second one would show up only by
    // counting the scene's children.
    for (engine::Node* child : director()->getRunningScene()->getChildren()) {
        dialogs += std::string(child->kindName()) == "UI_PauseLayer" ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1u);
}

TEST_F(AppLife, AwayNothingAdvancesAndTheMusicIsMuted) {
    launch();
    GameDelegate::countBoxRemainTime = 50.0f;
    app.enterBackground();
    EXPECT_FLOAT_EQ(audio()->musicVolume(), 0.0f);
    const uint64_t frames = frame();
    stepFrames(30);
    EXPECT_EQ(frame(), frames) << "the frame loop stands still";
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 50.0f);
    advanceClock(5);
    app.enterForeground();
    EXPECT_FLOAT_EQ(audio()->musicVolume(), 0.2f);
    stepFrames(1);
    // A single step gives a single frame: the 30 held back while away are not made up afterwards.
    EXPECT_EQ(frame(), frames + 1);
}

TEST_F(AppLife, TheCountDownBoxNeverGainsTimeOverAReturn) {
    launch();
    const struct {
        float stored;
        float inMemory;
        float after;
    } cases[] = {{80.0f, 50.0f, 50.0f}, {30.0f, 50.0f, 30.0f}};
    // The smaller value wins: 80 stored against 50 in memory gives 50, and 30 against 50 gives 30.
    // The second row also shows that going away does not overwrite the stored 30 with the 50 in
    // memory. The five seconds away are not deducted, or the first row would end at 45.
    for (const auto& c : cases) {
        data()->setCountBoxRemainTime(c.stored);
        GameDelegate::countBoxRemainTime = c.inMemory;
        app.enterBackground();
        advanceClock(5);
        app.enterForeground();
        EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, c.after) << c.stored << " stored, " << c.inMemory;
    }
}

}  // namespace
