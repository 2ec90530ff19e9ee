// The cross-promotion façade over the campaign manager, the loopback server and the platform-free
// presenters, with a recording delegate: the gates of every cache, the start interstitial's rules,
// the floating icon's pause, the banner's and more games' once-only set-up, popup and native
// bookkeeping, and where the events go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/config/AppConfig.h"
#include "sdk/core/Error.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/MoreShower.h"
#include "sdk/promo/NativeShower.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "sdk/promo/ScreenShower.h"
#include "sdk/promo/StickeeShower.h"
#include "sdk/stats/TimeServer.h"
#include "tests/sdk_promo/RecordingDelegate.h"
#include "tests/sdk_promo_jvm/CampaignTest.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::pump;
using nimbo::AppScreenItem;
using promotest::answerOf;

using promotest::Recorder;

using Events = std::vector<std::string>;

// The clicks counted on a package.
int clicks(const std::string& package) {
    return nimbo::UserDefaultManager::getInstance()->getIntegerForKey(("AppMethodTimes_" + package).c_str(),
                                                                      0);
}

class Facade : public promotest::CampaignTest {
protected:
    void SetUp() override {
        promotest::CampaignTest::SetUp();
        OrvaneGameShow::reset();
        nimbo::ScreenShower::getInstance()->setAppScreenItem(AppScreenItem());
    }

    void TearDown() override {
        OrvaneGameShow::reset();
        promotest::CampaignTest::TearDown();
    }

    // Started with the recorder, launched at once (the init succeeded here before).
    void start() {
        nimbo::UserDefaultManager::getInstance()->setBoolForKey("NimboInitFirstLoad", false);
        OrvaneGameShow::startWithDelegate(&recorder_);
    }

    // An interstitial of weight 2 on offer, its image in.
    void interstitialReady() {
        configure(true, false);
        script("screen", answerOf("screen", {"one"}, {2}));
        start();
        OrvaneGameShow::cacheInterstitial();
        imagesReady<AppScreenItem>({"one"});
        ASSERT_TRUE(OrvaneGameShow::hasInterstitial());
        recorder_.take();
    }

    // The view's events, as the Java view would raise them.
    static void screenShown() {
        nimbo::ScreenShower* s = nimbo::ScreenShower::getInstance();
        s->getDidShowAppCallback()(s->getAppScreenItem());
    }
    static void screenClicked() {
        nimbo::ScreenShower* s = nimbo::ScreenShower::getInstance();
        s->getDidClickAppCallback()(s->getAppScreenItem());
    }
    static void screenClosed() {
        nimbo::ScreenShower* s = nimbo::ScreenShower::getInstance();
        s->getDidCloseAppCallback()(s->getAppScreenItem());
    }

    void finishedFirstStart() {
        nimbo::UserDefaultManager::getInstance()->setBoolForKey("StartInterstitialFirstStart", false);
    }

    Recorder recorder_;
};

// ---- Interstitial ----

TEST_F(Facade, AnInterstitialIsFetchedShownAndClickedWithItsLocationThroughThePresenter) {
    interstitialReady();
    OrvaneGameShow::showInterstitial("hall");
    EXPECT_EQ(nimbo::ScreenShower::getInstance()->getAppScreenItem().getPackage(), "com.example.one");
    EXPECT_TRUE(nimbo::ScreenShower::getInstance()->shouldShowApp(AppScreenItem()));
    screenShown();
    OrvaneGameShow::showInterstitial("later");  // a later show's location is what the first view reports
    recorder_.take();
    screenClicked();
    screenClosed();
    EXPECT_EQ(recorder_.take(),
              (Events{"didClickInterstitial(com.example.one,later)", "didCloseInterstitial()"}));
    EXPECT_EQ(nimbo::AppManagerAux::getInstance()->getCurrentAppScreenItem().getWeight(), 1u) << "2 halved";
}

TEST_F(Facade, WithTheSwitchOffOrTheDelegateUnwillingNoInterstitialIsFetched) {
    start();
    OrvaneGameShow::cacheInterstitial();
    EXPECT_EQ(recorder_.take(), Events{}) << "switch off: not even asked";
    configure(true, false);
    recorder_.interstitialAnswer = false;
    OrvaneGameShow::cacheInterstitial();
    EXPECT_EQ(recorder_.take(), Events{"shouldDisplayInterstitial()"});
    advance(0.1f);
    EXPECT_TRUE(starts("screen").empty());
    OrvaneGameShow::willShowInterstitlal();
    EXPECT_EQ(recorder_.take(), Events{"didFailedToShowInterstitial()"});
}

TEST_F(Facade, SwitchingInterstitialsOffHidesThemFromEveryAskerUntilSwitchedOn) {
    interstitialReady();
    finishedFirstStart();
    OrvaneGameShow::setInterstitialEnable(false);
    EXPECT_FALSE(OrvaneGameShow::isInterstitialEnable());
    EXPECT_FALSE(OrvaneGameShow::hasInterstitial());
    OrvaneGameShow::willShowInterstitlal();
    int finished = 0;
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "start");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(recorder_.take(), Events{"didFailedToShowInterstitial()"});
    OrvaneGameShow::setInterstitialEnable(true);
    EXPECT_TRUE(OrvaneGameShow::hasInterstitial());
    OrvaneGameShow::willShowInterstitlal();
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "start");
    EXPECT_EQ(finished, 1) << "now pending";
    EXPECT_EQ(recorder_.take(), Events{});
}

// ---- Start interstitial ----

TEST_F(Facade, TheVeryFirstStartShowsNothingUnlessTheFirstStartWasEnabledBefore) {
    interstitialReady();
    EXPECT_TRUE(OrvaneGameShow::isStartInterstitialShowed());
    int finished = 0;
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "start");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(
        nimbo::UserDefaultManager::getInstance()->getBoolForKey("StartInterstitialFirstStart", true));
    EXPECT_FALSE(OrvaneGameShow::isStartInterstitialShowed());
    EXPECT_EQ(nimbo::ScreenShower::getInstance()->getAppScreenItem().getPackage(), "") << "nothing shown";

    // Enabled before the first request: that request may show one.
    nimbo::UserDefaultManager::getInstance()->setBoolForKey("StartInterstitialFirstStart", true);
    OrvaneGameShow::enableStartInterstitialFirstStart();
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "start");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(nimbo::ScreenShower::getInstance()->getAppScreenItem().getFrame(),
              nimbo::ScreenShower::kStartFrame);
}

TEST_F(Facade, ShowModeOnceShowsOneStartInterstitialAPendingRequestNeverCompletesAndARefusalCompletesOnce) {
    interstitialReady();
    finishedFirstStart();
    int first = 0;
    int second = 0;
    OrvaneGameShow::showStartInterstitial([&first] { ++first; }, "start");
    OrvaneGameShow::showStartInterstitial([&second] { ++second; }, "other");
    nimbo::ScreenShower* shower = nimbo::ScreenShower::getInstance();
    EXPECT_TRUE(shower->shouldShowApp(shower->getAppScreenItem()));
    screenShown();
    EXPECT_EQ(recorder_.take(),
              (Events{"shouldDisplayStartInterstitial()", "didDisplayStartInterstitial(other)"}));
    EXPECT_TRUE(OrvaneGameShow::isStartInterstitialShowed());
    screenClosed();
    advance(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "asked while the first was pending";
    int third = 0;
    OrvaneGameShow::showStartInterstitial([&third] { ++third; }, "start");
    EXPECT_EQ(third, 1) << "once: shown already in this run";

    // Always: shown whenever one is available; a refusal completes once and frees the next request.
    manager()->setStartFullShowMode(nimbo::kStartFullShowModeAlways);
    recorder_.startInterstitialAnswer = false;
    OrvaneGameShow::showStartInterstitial([&third] { ++third; }, "start");
    EXPECT_EQ(third, 1);
    EXPECT_FALSE(shower->shouldShowApp(shower->getAppScreenItem()));
    EXPECT_EQ(third, 2);
    recorder_.startInterstitialAnswer = true;
    OrvaneGameShow::showStartInterstitial([&third] { ++third; }, "start");
    EXPECT_TRUE(shower->shouldShowApp(shower->getAppScreenItem()));
    EXPECT_EQ(third, 2);
}

TEST_F(Facade, ATapAndACloseTogetherCompleteTheStartInterstitialOnceAfterTheLaterOne) {
    interstitialReady();
    finishedFirstStart();
    int finished = 0;
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "start");
    screenShown();
    screenClicked();
    advance(0.05f);
    screenClosed();
    advance(0.06f);
    EXPECT_EQ(finished, 0) << "0.1 s counts from the close";
    advance(0.05f);
    EXPECT_EQ(finished, 1);
    // A stalled loop still completes once.
    screenClosed();
    screenClicked();
    advance(0.35f);
    advance(0.35f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(recorder_.take(), (Events{"didDisplayStartInterstitial(start)",
                                        "didClickStartInterstitial(start)", "didCloseStartInterstitial()",
                                        "didCloseStartInterstitial()", "didClickStartInterstitial(start)"}));
}

// ---- Floating icon ----

TEST_F(Facade, TheFloatingIconKeepsItsPositionAndResumesOnlyWhatWasShowing) {
    nimbo::StickeeShower* shower = nimbo::StickeeShower::getInstance();
    OrvaneGameShow::showStickee(100, "a");
    advance(0.0f);
    EXPECT_EQ(shower->getPosition(), 2) << "the first position kept is 2";
    OrvaneGameShow::showStickee(5, "a");
    OrvaneGameShow::showStickee(100, "a");
    advance(0.0f);
    EXPECT_EQ(shower->getPosition(), 5);
    EXPECT_TRUE(OrvaneGameShow::getStickeeIsShowing());

    // Paused while rotating, resumed: rotating again, the location emptied.
    OrvaneGameShow::pauseStickee();
    EXPECT_FALSE(OrvaneGameShow::getStickeeIsShowing());
    OrvaneGameShow::pauseStickee();
    OrvaneGameShow::resumeStickee();
    advance(0.0f);
    EXPECT_TRUE(OrvaneGameShow::getStickeeIsShowing()) << "paused twice, resumed once";
    EXPECT_EQ(shower->getPosition(), 5);

    // A show while paused waits for the resume; a hide while paused cancels it.
    OrvaneGameShow::pauseStickee();
    OrvaneGameShow::showStickee(7, "b");
    advance(0.0f);
    EXPECT_FALSE(OrvaneGameShow::getStickeeIsShowing());
    OrvaneGameShow::hideStickee();
    OrvaneGameShow::resumeStickee();
    advance(0.0f);
    EXPECT_FALSE(OrvaneGameShow::getStickeeIsShowing());

    // Show then hide on one thread: stopped at once, restarted by the posted show.
    OrvaneGameShow::showStickee(100, "c");
    OrvaneGameShow::hideStickee();
    EXPECT_FALSE(OrvaneGameShow::getStickeeIsShowing());
    advance(0.0f);
    EXPECT_TRUE(OrvaneGameShow::getStickeeIsShowing());
    OrvaneGameShow::hideStickee();
}

// ---- Banner, more games ----

TEST_F(Facade, TheBannerIsStartedOnceAndItsShowsAreBookedWithoutADelegate) {
    script("banner", answerOf("banner", {"b1"}));
    nimbo::UserDefaultManager::getInstance()->setBoolForKey("NimboInitFirstLoad", false);
    OrvaneGameShow::startWithDelegate(nullptr);
    for (int i = 0; i < 3; ++i) {
        OrvaneGameShow::cacheBanner();
    }
    ASSERT_TRUE(untilStarts("banner", 1));
    imagesReady<nimbo::AppBannerItem>({"b1"});
    advance(1.0f);
    EXPECT_EQ(starts("banner").size(), 1u);
    promotest::ConsoleLines console;
    OrvaneGameShow::showBanner("top");
    advance(0.0f);
    EXPECT_EQ(console.count("BannerShower DidShowCallBack:sDelegate is nullptr!"), 1u);
    EXPECT_TRUE(nimbo::AppManagerAux::getInstance()->getCurrentAppBannerItem().getPackage() ==
                "com.example.b1");
    // After a destroying hide the banner reports nothing more.
    OrvaneGameShow::startWithDelegate(&recorder_);
    OrvaneGameShow::hideBanner(true);
    advance(0.0f);
    EXPECT_EQ(recorder_.take(), Events{"didHideBanner(top)"});
    OrvaneGameShow::showBanner("top");
    advance(0.0f);
    EXPECT_EQ(recorder_.take(), Events{});
}

TEST_F(Facade, EachCacheOfMoreGamesRequestsTheListWhileItsCallbacksAreInstalledOnce) {
    configure(false, true);
    start();
    OrvaneGameShow::cacheMore();
    OrvaneGameShow::cacheMore();
    ASSERT_TRUE(untilStarts("more", 2));
    ASSERT_TRUE(pump([] { return OrvaneGameShow::hasMore(true); }));
    const Events heard = recorder_.take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "shouldDisplayMore()"), 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "didRefreshMore(3,3)"), 1)
        << "one callback, once per list";

    // A tap on the game's own list is counted and opened by the campaign manager; nobody is told.
    const std::vector<nimbo::AppMoreItem> more = OrvaneGameShow::getMore();
    ASSERT_EQ(more.size(), 3u);
    jvm::take();
    OrvaneGameShow::onMoreItemDidClick(more[0]);
    EXPECT_EQ(jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL").size(), 1u);
    EXPECT_EQ(clicks(more[0].getPackage()), 1);
    EXPECT_EQ(recorder_.take(), Events{});

    OrvaneGameShow::showMore("wall");
    nimbo::MoreShower* shower = nimbo::MoreShower::getInstance();
    EXPECT_EQ(shower->getAppMoreItems().size(), 3u);
    shower->getDidShowMoreCallback()(shower->getAppMoreItems());
    shower->getDidClickMoreItemCallback()(shower->getAppMoreItems()[0]);
    shower->getDidCloseMoreCallback()();
    EXPECT_EQ(recorder_.take(), (Events{"didDisplayMore(wall)", "didClickMore(wall)", "didCloseMore()"}));
}

// ---- Popup, native ----

TEST_F(Facade, PopupAndNativeReportsAreBookedAndTold) {
    script("popup", answerOf("popup", {"p1"}));
    start();
    OrvaneGameShow::cacheAlert();
    ASSERT_TRUE(pump([] { return OrvaneGameShow::hasAlert(); }));
    EXPECT_EQ(recorder_.take(), Events{"didCacheAlertData()"});
    const OrvaneAlertData data = OrvaneGameShow::getOrvaneAlertData();
    EXPECT_EQ(data.package, "com.example.p1");
    EXPECT_EQ(data.name, "p1");
    EXPECT_EQ(data.description, "Play");
    EXPECT_EQ(data.storeURL, "https://store/p1");
    OrvaneGameShow::setAlertIsPresented("menu", false);
    EXPECT_TRUE(OrvaneGameShow::hasAlert()) << "not counted";
    OrvaneGameShow::setAlertIsPresented("menu", true);
    EXPECT_FALSE(OrvaneGameShow::hasAlert());
    OrvaneGameShow::setAlertIsClicked();
    EXPECT_EQ(clicks("com.example.p1"), 1);
    EXPECT_EQ(recorder_.take(),
              (Events{"didDisplayAlert(menu)", "didDisplayAlert(menu)", "didClickAlert(menu)"}));

    EXPECT_EQ(OrvaneGameShow::getNativeItem().getPackage(), "");
    EXPECT_EQ(OrvaneGameShow::buildNative("A"), nullptr);
    OrvaneGameShow::setNativeIsPresented(3, "com.example.n", "https://store/n", "feed");
    OrvaneGameShow::setNativeIsClicked(3, "com.example.n", "https://store/n", "feed");
    EXPECT_EQ(clicks("com.example.n"), 1);
    EXPECT_EQ(recorder_.take(), (Events{"didDisplayNative(feed)", "didClickNative(feed)"}));

    // A presenter set up as `buildNative` would: its token at the time of each event.
    nimbo::NativeShower native;
    OrvaneGameShow::setUpNative(&native, "A");
    nimbo::AppNativeItem item;
    native.getDidShowCallBack()(item);
    native.setToken("B");
    native.getDidClickCallBack()(item);
    native.getDidHideCallBack()(item);
    EXPECT_EQ(recorder_.take(), (Events{"didDisplayNative(A)", "didClickNative(B)", "didHideNative(B)"}));
}

// ---- Where events go ----

// Leaving and coming back reach the statistics once each (told here, as they have not been started), the
// campaign at the return only (an app installed meanwhile leaves the interstitials for good), and the
// time service at the return, which asks its server once for a time no longer held.
TEST_F(Facade, BackgroundAndForegroundReachTheStatisticsTheCampaignAndTheTimeServiceOnce) {
    interstitialReady();
    nimbo::TimeServer* time = nimbo::TimeServer::getInstance();
    time->start(false);
    ASSERT_TRUE(pump([time] { return time->isValid() && !time->pendingRequest(); }));
    time->invalidate(false);
    const auto timeRequests = [this] {
        return server().count("GET", "/rest/api3.do") + server().count("GET", "//ajax/queryServerData.html") +
               server().count("POST", "/config/get_time");
    };
    const size_t asked = timeRequests();
    promotest::ConsoleLines console;

    jvm::answer("NBHelper", "getAppIsInstalled", "true");
    OrvaneGameShow::onAppDidEnterBackground();
    jvm::answer("NBHelper", "getAppIsInstalled", "false");
    advance(0.0f);
    EXPECT_EQ(console.count("[err] Call onAppDidEnterBackground before OrvaneSta::start!"), 1u);
    EXPECT_TRUE(OrvaneGameShow::hasInterstitial()) << "nothing filtered on leaving";
    EXPECT_EQ(timeRequests(), asked) << "nothing asked on leaving";

    jvm::answer("NBHelper", "getAppIsInstalled", "true");
    OrvaneGameShow::onAppDidEnterForeground();
    jvm::answer("NBHelper", "getAppIsInstalled", "false");
    EXPECT_EQ(console.count("[err] Call onAppDidEnterForeground before OrvaneSta::start!"), 1u);
    EXPECT_FALSE(OrvaneGameShow::hasInterstitial()) << "left the list at the return";
    ASSERT_TRUE(pump([time] { return time->isValid() && !time->pendingRequest(); }));
    EXPECT_EQ(timeRequests(), asked + 1);
    time->stop();
}

TEST_F(Facade, ErrorsReachTheLatestDelegateOnlyAfterAStart) {
    nimbo::Error::setCallback({});
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Image Download", "Code: 404");
    advance(0.0f);
    EXPECT_EQ(recorder_.take(), Events{});
    start();
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Image Download", "Code: 404");
    advance(0.0f);
    const Events heard = recorder_.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "didReciveError(NBError_NetworkError,Image Download,us|Code: 404)")
        << "the country first";
    Recorder second;
    OrvaneGameShow::startWithDelegate(&second);
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Image Download", "Code: 404");
    advance(0.0f);
    EXPECT_EQ(recorder_.take(), Events{});
    EXPECT_EQ(second.take().size(), 1u);
}

}  // namespace
