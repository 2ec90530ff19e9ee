// The downloaders' lookups and the presenters, called from other threads while the SDK loop replaces
// lists, reports presentations and fires timers: the thread sanitizer's case. Without Java the
// writable folder is unknown, so every fetch fails to be written and is retried.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/core/PendingWork.h"
#include "sdk/core/Schedule.h"
#include "sdk/promo/AppManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/DownloadManager.h"
#include "sdk/promo/MoreShower.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "sdk/promo/ScreenShower.h"
#include "sdk/promo/StickeeShower.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/sdk_promo/RecordingDelegate.h"

namespace {

using nimbo::AppMoreItem;

// Two threads spin until stop is set, while the test's own thread acts as the SDK loop by calling
// update. Few results are checked, because the point is that the calls overlap. The item list, the
// banner and the screen are filled before the threads start and are only read afterwards, so they
// need no lock of their own.
TEST(PromoThreads, LookupsAndPresenterCallsRunAgainstTheLoop) {
    loopback::Server& server = sdktest::server();
    std::vector<AppMoreItem> list;
    for (std::uint32_t tag = 1; tag <= 20; ++tag) {
        AppMoreItem item;
        item.setTag(tag);
        item.setPackage("com.example.t" + std::to_string(tag));
        item.setImageURL(server.tlsUrl("/img/t" + std::to_string(tag) + ".png"));
        list.push_back(item);
    }
    nimbo::DownloadManager<AppMoreItem>* downloads = nimbo::DownloadManager<AppMoreItem>::getInstance();
    downloads->setCache(-1);
    downloads->setUseCacheIfFails(true);

    nimbo::AppBannerItem banner;
    banner.setPackage("com.example.banner");
    banner.setDescriptions({"a", "b", "c"});
    // The loop below steps 0.4 s at a time, so this interval is passed within two ticks and the 1
    // s screen delay within three. Both timers therefore get many chances to fire during the run.
    banner.setDescriptionInterval(0.6f);
    nimbo::AppScreenItem screen;
    screen.setPackage("com.example.screen");
    screen.setFrame(nimbo::ScreenShower::kStartFrame);
    screen.setStartFullDelayTime(1.0f);

    // Atomic because three threads touch it. A plain bool would be a data race of the test itself
    // and would hide what the sanitizer is meant to look for.
    std::atomic<bool> stop{false};
    std::thread lookups([&] {
        while (!stop) {
            for (const AppMoreItem& item : list) {
                // No file can be written here, so an entry has no local image at any time. The
                // three calls after this one discard their results and are made only to read the
                // downloader's state during replacements.
                EXPECT_EQ(item.getLocalImagePath(), "");
                downloads->getAppIsDownloaded(item);
                downloads->getAppIsDownloading(item);
                downloads->getLocalImagePathOfApp(item);
            }
        }
    });
    std::thread presenters([&] {
        nimbo::BannerShower* bannerShower = nimbo::BannerShower::getInstance();
        nimbo::ScreenShower* screenShower = nimbo::ScreenShower::getInstance();
        nimbo::MoreShower* more = nimbo::MoreShower::getInstance();
        nimbo::StickeeShower* stickee = nimbo::StickeeShower::getInstance();
        // A local captured by reference, so the callback has to be gone before this thread's
        // function returns.
        int shown = 0;
        bannerShower->setDidShowCallBack([&shown](const nimbo::AppBannerItem&) { ++shown; });
        while (!stop) {
            bannerShower->setItem(banner);
            bannerShower->show();
            bannerShower->isVisible();
            screenShower->setAppScreenItem(screen);
            screenShower->show();
            more->setAppMoreItems(list);
            // Each pass hands in the same 20 entries, so the size read back has to be 20 whatever
            // the loop is doing at that moment.
            EXPECT_EQ(more->getAppMoreItems().size(), list.size());
            stickee->setAppStickeeItem(nimbo::AppStickeeItem());
            // Writing back the value just read exercises both the getter and the setter without
            // moving the icon.
            stickee->setPosition(stickee->getPosition());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            bannerShower->hide(false);
        }
        // A hidden banner view ignores a hide, so its callbacks (holding `shown`) go explicitly.
        bannerShower->destroy();
        EXPECT_GT(shown, 0);
    });

    nimbo::Schedule* loop = nimbo::Schedule::getInstance();
    // The 300 rounds of 0.4 s make 120 s of SDK time in a fraction of a second of waiting. The
    // list is replaced in rounds 0, 50, 100, 150, 200 and 250, so lookups meet both fresh lists
    // and lists that have been in use for a while.
    for (int round = 0; round < 300; ++round) {
        if (round % 50 == 0) {
            downloads->setApps(list);
        }
        // The index wraps around the 20 entries: round 47 reports entry 7, for instance.
        downloads->onAppPresented(list[static_cast<size_t>(round) % list.size()]);
        loop->update(0.4f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flag has to be set before the joins, or they would wait forever. The joins come before
    // any clean-up, because both lambdas use locals of this test by reference.
    stop = true;
    lookups.join();
    presenters.join();

    // The downloader and the loop are singletons that outlive this test. An empty list and the
    // removal of the named timers keep a later test's updates from running work that belongs here.
    downloads->setApps({});
    loop->unschedule("doDownload");
    loop->unschedule("ScreenShowerDoShow");
    // Nothing of this case stays in flight.
    EXPECT_TRUE(sdktest::pumpUntil([&server] {
        for (const loopback::Request& request : server.requests()) {
            // A finish time still at its default value marks a request that the server has not
            // finished answering.
            if (request.finished == std::chrono::steady_clock::time_point()) {
                return false;
            }
        }
        // Nor on the worker: an answer's file is written there before it is handed back.
        return nimbo::PendingWork::count() == 0;
    }));
}

// Choices, sorted lists and clicks on other threads while the loop takes over new lists of every
// format from the loopback server's answers.
TEST(PromoThreads, ChoicesSortedListsAndClicksRunAgainstListTakeovers) {
    loopback::Server& server = sdktest::server();
    server.installCannedDefaults();
    nimbo::AppManager* manager = nimbo::AppManager::getInstance();
    nimbo::AppManagerAux* worker = nimbo::AppManagerAux::getInstance();
    manager->startInit();
    manager->startBanner();
    // The banner is on display before the threads start, so list takeovers happen while a banner
    // is being presented.
    manager->showBanner();

    std::atomic<bool> stop{false};
    std::thread readers([&] {
        while (!stop) {
            manager->getCurrentAppScreenItem();
            manager->getCurrentAppAlertItem();
            manager->hasBanner();
            manager->hasMore(true);
            for (const AppMoreItem& item : manager->getSortedMoreItems()) {
                // A list read in the middle of a takeover could show up as an entry without a
                // package.
                EXPECT_FALSE(item.getPackage().empty());
            }
        }
    });
    std::thread clicks([&] {
        while (!stop) {
            // A copy of its own, so front() stays valid even when the loop takes over a new list
            // between the check and the click.
            const std::vector<AppMoreItem> items = manager->getSortedMoreItems();
            if (!items.empty()) {
                manager->setAppIsClicked(items.front());
            }
            // Once a popup has been presented with true it is no longer on offer, so later passes
            // may get an item with an empty package. It is passed on unchecked, which sends empty
            // items through the same calls.
            const nimbo::AppAlertItem popup = manager->getCurrentAppAlertItem();
            manager->setAppIsPresented(popup, true);
            manager->setAppIsClicked(popup);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    nimbo::Schedule* loop = nimbo::Schedule::getInstance();
    for (int round = 0; round < 40; ++round) {
        worker->requestScreenStart();
        worker->requestAlertStart();
        worker->requestBannerStart();
        worker->requestMore();
        // Each round sends three start requests and one more-games request, so the expected total
        // is 4 after round 0 and 160 after round 39. Waiting for it paces the rounds to the
        // server. The result is not checked, so a slow round merely goes on to the next one.
        const size_t answered = 4 * static_cast<size_t>(round + 1);
        sdktest::pumpUntil([&server, answered] {
            return server.count("POST", "/app/start") + server.count("POST", "/app/more") >= answered;
        });
        loop->update(0.5f);
    }
    stop = true;
    readers.join();
    clicks.join();

    manager->hideBanner(true);
    worker->reset();
    EXPECT_TRUE(sdktest::pumpUntil([&server] {
        for (const loopback::Request& request : server.requests()) {
            if (request.finished == std::chrono::steady_clock::time_point()) {
                return false;
            }
        }
        // Nor on the worker: an answer's file is written there before it is handed back.
        return nimbo::PendingWork::count() == 0;
    }));
    // The lists are emptied only after the wait, since an answer still in flight could have
    // brought in a new one.
    nimbo::DownloadManager<AppMoreItem>::getInstance()->setApps({});
    nimbo::DownloadManager<nimbo::AppBannerItem>::getInstance()->setApps({});
    nimbo::DownloadManager<nimbo::AppScreenItem>::getInstance()->setApps({});
    loop->unschedule("doDownload");
}

// The façade from two threads while the loop runs its posted work, timers and the campaign's
// answers: the floating icon's pause, the banner, the start interstitial and the queries.
TEST(PromoThreads, FacadeCallsOnTwoThreadsRunAgainstTheLoop) {
    loopback::Server& server = sdktest::server();
    server.installCannedDefaults();
    // The façade gets the address of this local, so the threads that cause events must be joined
    // before the test ends.
    promotest::Recorder recorder;
    OrvaneGameShow::startWithDelegate(&recorder);
    OrvaneGameShow::cacheBanner();
    OrvaneGameShow::cacheStickee();
    OrvaneGameShow::cacheAlert();

    std::atomic<bool> stop{false};
    std::thread game([&] {
        while (!stop) {
            OrvaneGameShow::hasInterstitial();
            OrvaneGameShow::showInterstitial("game");
            OrvaneGameShow::showStickee(3, "game");
            OrvaneGameShow::hideStickee();
            for (const AppMoreItem& item : OrvaneGameShow::getMore()) {
                OrvaneGameShow::onMoreItemDidClick(item);
            }
            OrvaneGameShow::showStartInterstitial([] {}, "game");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::thread java([&] {
        while (!stop) {
            OrvaneGameShow::pauseStickee();
            OrvaneGameShow::resumeStickee();
            OrvaneGameShow::showBanner("java");
            OrvaneGameShow::setBannerPos(true, 1);
            OrvaneGameShow::hasAlert();
            OrvaneGameShow::setAlertIsPresented("java", false);
            OrvaneGameShow::setInterstitialEnable(true);
            OrvaneGameShow::setNativeIsPresented(1, "com.example.n", "", "java");
            // Draining the recorder here keeps its list from growing and lets take compete with
            // events arriving from the other threads.
            recorder.take();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    nimbo::Schedule* loop = nimbo::Schedule::getInstance();
    for (int round = 0; round < 200; ++round) {
        // 200 ticks of 0.05 s come to 10 s of SDK time.
        loop->update(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    game.join();
    java.join();

    OrvaneGameShow::hideStickee();
    OrvaneGameShow::hideBanner(true);
    // A step of zero seconds lets the loop run the work posted by the two hide calls without
    // moving any timer forward. It has to come before the reset.
    loop->update(0.0f);
    OrvaneGameShow::reset();
    nimbo::AppManagerAux::getInstance()->reset();
    EXPECT_TRUE(sdktest::pumpUntil([&server] {
        for (const loopback::Request& request : server.requests()) {
            if (request.finished == std::chrono::steady_clock::time_point()) {
                return false;
            }
        }
        // Nor on the worker: an answer's file is written there before it is handed back.
        return nimbo::PendingWork::count() == 0;
    }));
    for (const char* timer : {"doDownload", "StartInterstitialClosed", "ScreenShowerDoShow"}) {
        loop->unschedule(timer);
    }
}

}  // namespace
