// The campaign manager against the loopback server, with the SDK loop and the device clock stepped by
// hand, the SDK's random engine seeded and the real Java store: start-up and launch, the answers of
// every format, the choice, presentations and clicks, and the floating icon's and the banner's loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/core/Clock.h"
#include "sdk/core/RandomHelper.h"
#include "sdk/core/SdkLoop.h"
#include "sdk/core/TimeManager.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/DownloadManager.h"
#include "tests/sdk_promo_jvm/CampaignTest.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::drainWorker;
using configtest::pump;
using nimbo::AppAlertItem;
using nimbo::AppBannerItem;
using nimbo::AppManager;
using nimbo::AppMoreItem;
using nimbo::AppScreenItem;
using nimbo::AppStickeeItem;
using promotest::answer;
using promotest::answerOf;
using promotest::app;
using promotest::imageUrl;
using promotest::keysOf;
using promotest::kPlainKeys;
using promotest::kStart;
using recordtest::Report;

using Campaign = promotest::CampaignTest;

// ---- Start-up ----

TEST_F(Campaign, AStartBeforeTheLaunchWaitsForItAndOneAfterItGoesOutAtOnce) {
    // Neither start sends anything yet: both are held until the init answer brings the launch,
    // which then releases them together.
    manager()->startStickee();
    manager()->startMore();
    manager()->startInit();
    ASSERT_TRUE(untilStarts("stickee", 1));
    ASSERT_TRUE(untilStarts("more", 1));
    // One init serves both waiting formats.
    EXPECT_EQ(server().count("POST", "/app/init"), 1u);
    // The default passed in is true, so reading false proves that the key was really written.
    EXPECT_FALSE(nimbo::UserDefaultManager::getInstance()->getBoolForKey("NimboInitFirstLoad", true));
    manager()->startAlert();
    EXPECT_TRUE(untilStarts("popup", 1));
    EXPECT_EQ(starts("stickee").size(), 1u) << "sent once, at the launch";
}

TEST_F(Campaign, WithTheInitDoneOnceNoInitIsSentAndTheWaitingStartsGoOut) {
    manager()->startBanner();
    launch();
    ASSERT_TRUE(untilStarts("banner", 1));
    EXPECT_EQ(server().count("POST", "/app/init"), 0u);
}

TEST_F(Campaign, EachFailedInitIsTriedOnceMoreAfterTheRetryDelay) {
    // The first attempt and its three retries use up these four answers, and only the last one
    // succeeds.
    server().script("POST", "/app/init",
                    {configtest::answer(500, ""), configtest::answer(500, ""), configtest::answer(500, ""),
                     configtest::answer(200, "{}")});
    manager()->startStickee();
    manager()->startInit();
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(reported(1), (std::vector<Report>{{"NetworkError", "Init Request", "us|Code: 500"}}));
        // One second short of the 30 s retry delay, so the number of init requests must not have
        // grown yet.
        advance(29.0f);
        EXPECT_EQ(server().count("POST", "/app/init"), attempt);
        // The last retry comes after a long tick: it still fires once.
        advance(attempt == 3 ? 600.0f : 1.0f);
        ASSERT_TRUE(server().waitFor("POST", "/app/init", attempt + 1));
    }
    // The icon's start has been waiting through all three failures and goes out once the fourth
    // init is answered.
    ASSERT_TRUE(untilStarts("stickee", 1));
    EXPECT_EQ(server().count("POST", "/app/init"), 4u);
}

TEST_F(Campaign, ASecondLaunchIsIgnored) {
    promotest::ConsoleLines lines;
    manager()->startMore();
    launch();
    // Goes straight to the worker, after the fixture's launch has already released the waiting
    // start. The second call must log its line and send nothing more.
    nimbo::AppManagerAux::getInstance()->launch();
    EXPECT_EQ(lines.count("launch already!"), 1u);
    ASSERT_TRUE(untilStarts("more", 1));
    // Pending work is finished before the count, so a duplicate request would not be missed just
    // for being late.
    drainWorker();
    EXPECT_EQ(starts("more").size(), 1u);
}

// ---- Answers ----

TEST_F(Campaign, InterstitialsAreTaggedFromOneAndTheOtherFormatsFromTheDeviceClock) {
    script("screen", answerOf("screen", {"s1", "s2", "s3"}));
    script("popup", answerOf("popup", {"p1", "p2"}));
    launch();
    manager()->startScreen();
    manager()->startAlert();
    imagesReady<AppScreenItem>({"s1", "s2", "s3"});
    std::set<std::uint32_t> tags;
    // The choice is random, so many draws are needed to see each of the three tags. The set then
    // shows both that none is missing and that there is no tag outside 1 to 3.
    for (int i = 0; i < 300; ++i) {
        tags.insert(manager()->getCurrentAppScreenItem().getTag());
    }
    EXPECT_EQ(tags, (std::set<std::uint32_t>{1, 2, 3}));

    ASSERT_TRUE(pump([this] { return !manager()->getCurrentAppAlertItem().getPackage().empty(); }));
    std::vector<std::uint32_t> popups;
    // A popup presented with true leaves the offer, so this walks through the list and ends when
    // an empty item comes back. The vector would also reveal a popup offered twice.
    for (AppAlertItem item = manager()->getCurrentAppAlertItem(); !item.getPackage().empty();
         item = manager()->getCurrentAppAlertItem()) {
        popups.push_back(item.getTag());
        manager()->setAppIsPresented(item, true);
    }
    EXPECT_EQ(popups, (std::vector<std::uint32_t>{kStart + 1, kStart + 2}));
}

TEST_F(Campaign, OnlyTheInterstitialAndBannerListsAreThinnedWhenTheyArrive) {
    // Three entries of one package, each with an image of its own: a kept run is two long.
    for (const char* mode : {"screen", "banner", "native", "stickee"}) {
        std::vector<std::string> apps;
        for (int i = 1; i <= 3; ++i) {
            // The package is the same for the three entries but the image name differs, for
            // example screen1 to screen3. The image requests seen by the server therefore tell
            // which entries survived.
            apps.push_back(app(mode, std::string(mode) + "a", 1, std::string(mode) + std::to_string(i)));
        }
        script(mode, answer(keysOf(mode), apps));
    }
    // The popups are identical, so they are counted below by how often one is offered and not by
    // their images.
    std::vector<std::string> popups(3, app("popup", "pa"));
    script("popup", answer(kPlainKeys, popups));
    launch();
    // The formats are started through member pointers, so the five calls share one loop.
    for (auto start : {&AppManager::startScreen, &AppManager::startBanner, &AppManager::startNative,
                       &AppManager::startStickee, &AppManager::startAlert}) {
        (manager()->*start)();
    }
    // The chains end with the third entry's image.
    ASSERT_TRUE(pump([] {
        return nimbo::DownloadManager<AppScreenItem>::getInstance()->getAppIsDownloaded(
                   promotest::entry<AppScreenItem>(0, "com.example.screena", imageUrl("screen3"))) &&
               nimbo::DownloadManager<AppBannerItem>::getInstance()->getAppIsDownloaded(
                   promotest::entry<AppBannerItem>(0, "com.example.bannera", imageUrl("banner3"))) &&
               nimbo::DownloadManager<nimbo::AppNativeItem>::getInstance()->getAppIsDownloaded(
                   promotest::entry<nimbo::AppNativeItem>(0, "com.example.nativea", imageUrl("native3"))) &&
               nimbo::DownloadManager<AppStickeeItem>::getInstance()->getAppIsDownloaded(
                   promotest::entry<AppStickeeItem>(0, "com.example.stickeea", imageUrl("stickee3")));
    }));
    for (const char* mode : {"screen", "banner"}) {
        // The first entry was dropped before its download began, so its image was never requested,
        // while the third was fetched once.
        EXPECT_EQ(server().count("GET", std::string("/img/") + mode + "1.png"), 0u) << mode << ": thinned";
        EXPECT_EQ(server().count("GET", std::string("/img/") + mode + "3.png"), 1u) << mode;
    }
    for (const char* mode : {"native", "stickee"}) {
        EXPECT_EQ(server().count("GET", std::string("/img/") + mode + "1.png"), 1u) << mode << ": kept whole";
    }
    int offered = 0;
    // The limit of 5 keeps the loop from running forever if a presented popup were to stay on
    // offer.
    for (AppAlertItem item = manager()->getCurrentAppAlertItem(); !item.getPackage().empty() && offered < 5;
         item = manager()->getCurrentAppAlertItem()) {
        ++offered;
        manager()->setAppIsPresented(item, true);
    }
    EXPECT_EQ(offered, 3) << "the popups are kept whole";
}

TEST_F(Campaign, AnEmptyListKeepsTheHeldOneAndOnlyMoreGamesHearsOfIt) {
    int dataAnswers = 0;
    std::vector<std::pair<unsigned long, unsigned long>> ready;
    manager()->setAlertDataRespondCallback([&dataAnswers] { ++dataAnswers; });
    manager()->setMoreIsReadyCallback(
        [&ready](unsigned long n, unsigned long in) { ready.emplace_back(n, in); });
    // The first request gets a list with p1 and the second an empty list.
    script("popup", {configtest::answer(200, answerOf("popup", {"p1"})),
                     configtest::answer(200, answer(kPlainKeys, {}))});
    script("more", answer(R"("time_interval":120,"merge_interval":10,"ios_jump_mode":1)", {}));
    launch();
    manager()->startAlert();
    ASSERT_TRUE(pump([&dataAnswers] { return dataAnswers == 1; }));
    // An empty popup list does not trigger the data callback, so the test needs another sign that
    // the second answer was handled. Setting the first-load flag back lets untilLoaded below
    // provide it.
    firstLoadAgain("NimboAlertFirstLoad");
    manager()->startAlert();
    manager()->startMore();
    ASSERT_TRUE(pump([&ready] { return ready.size() == 1; }));
    ASSERT_TRUE(untilLoaded("NimboAlertFirstLoad"));
    EXPECT_EQ(dataAnswers, 1);
    // The empty answer did not replace the list, so p1 is still on offer. The more-games callback,
    // in contrast, is called with zero entries and zero icons.
    EXPECT_EQ(manager()->getCurrentAppAlertItem().getPackage(), "com.example.p1");
    EXPECT_EQ(ready, (std::vector<std::pair<unsigned long, unsigned long>>{{0, 0}}));
}

TEST_F(Campaign, MoreGamesAreReadyWithTheirCountAndAgainOnceEveryIconIsIn) {
    std::vector<std::pair<unsigned long, unsigned long>> ready;
    manager()->setMoreIsReadyCallback(
        [&ready](unsigned long n, unsigned long in) { ready.emplace_back(n, in); });
    launch();
    manager()->startMore();
    ASSERT_TRUE(pump([&ready] { return ready.size() == 2; }));
    // The first pair comes with the list, before any icon is in, and the second when the last of
    // the three icons has arrived. The steps in between, such as 3 and 1, are not reported.
    EXPECT_EQ(ready, (std::vector<std::pair<unsigned long, unsigned long>>{{3, 0}, {3, 3}}));
    EXPECT_TRUE(manager()->hasMore(true));
    // One request for the list and one for each of the three icons; no init is among them.
    EXPECT_EQ(server().requests().size(), 1u + 3u);
}

TEST_F(Campaign, AFreshInterstitialAnswerEmptiesTheWeightFileAndACachedOneRestoresItsWeights) {
    script("screen", answerOf("screen", {"w1", "w2", "w3"}, {3, 3, 3}));
    launch();
    manager()->startScreen();
    imagesReady<AppScreenItem>({"w1", "w2", "w3"});
    // A click lowers a weight and writes the list; the next fresh answer empties the file.
    AppScreenItem first = manager()->getCurrentAppScreenItem();
    manager()->setAppIsClicked(first);
    drainWorker();
    // An empty JSON list would be two characters long, so a longer file must hold entries.
    EXPECT_GT(configtest::writableFile("app_screens.json").size(), 2u);
    // Putting the stored cache time back to zero makes the kept answer too old, so the next start
    // has to ask the server again.
    nimbo::UserDefaultManager::getInstance()->setDoubleForKey("WebManager_cache_screen_start", 0.0);
    // The reset forgets the launch, so launch has to be called again before a start can go out.
    nimbo::AppManagerAux::getInstance()->reset();
    launch();
    firstLoadAgain("NimboScreenFirstLoad");
    manager()->startScreen();
    ASSERT_TRUE(untilLoaded("NimboScreenFirstLoad"));
    imagesReady<AppScreenItem>({"w1", "w2", "w3"});
    drainWorker();
    EXPECT_EQ(starts("screen").size(), 2u);
    // The existence check tells a file that was emptied from one that was deleted, which an empty
    // content alone could not do.
    EXPECT_TRUE(std::filesystem::exists(promotest::writablePath("app_screens.json")));
    EXPECT_EQ(configtest::writableFile("app_screens.json"), "");

    // A cached answer (a new process, the cache still valid): the stored weights come back by tag.
    const struct {
        // In the first case tag 1 takes the stored 7. Tag 2 has a stored weight of 0, which is
        // ignored, so it keeps the answer's 3. Tag 3 is not in the file and keeps 3 as well, and
        // tag 9 matches no held item. In the second case the text cannot be parsed, so all three
        // keep the answer's weight.
        const char* file;
        std::map<std::uint32_t, std::uint32_t> weights;  // by tag
    } cases[] = {
        {R"([{"weight":7,"package":"p","store_url":"s","screen_url":"u","c_tag":1},)"
         R"({"weight":0,"package":"p","store_url":"s","screen_url":"u","c_tag":2},)"
         R"({"weight":5,"package":"p","store_url":"s","screen_url":"u","c_tag":9}])",
         {{1, 7}, {2, 3}, {3, 3}}},
        {"not json", {{1, 3}, {2, 3}, {3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        configtest::writeWritableFile("app_screens.json", c.file);
        // A recognisable server time, 500 s after the start. If the cached answer were treated
        // like a fresh one, it would overwrite this value.
        nimbo::TimeManager::getInstance()->setServerTime(static_cast<double>(kStart + 500));
        nimbo::AppManagerAux::getInstance()->reset();
        launch();
        manager()->startScreen();
        EXPECT_EQ(starts("screen").size(), 2u) << "no request: the cached answer is used";
        EXPECT_EQ(nimbo::TimeManager::getInstance()->getClientTime(), static_cast<double>(kStart + 500))
            << "the server time stays";
        imagesReady<AppScreenItem>({"w1", "w2", "w3"});
        std::map<std::uint32_t, std::uint32_t> weights;
        // The weights can only be seen through the random choice, so enough draws are made to meet
        // each tag. Comparing whole maps also catches a tag that should not exist, such as 9.
        for (int i = 0; i < 300; ++i) {
            const AppScreenItem item = manager()->getCurrentAppScreenItem();
            weights[item.getTag()] = item.getWeight();
        }
        EXPECT_EQ(weights, c.weights);
    }
}

TEST_F(Campaign, EveryInterstitialRequestAfterTheSwitchAsksForTheConfigurationFirst) {
    // The second request fails, so that a retry follows and can be checked for the same flag.
    script("screen", {configtest::answer(200, answerOf("screen", {"c1"})), configtest::answer(500, "")});
    launch();
    manager()->startScreen();
    imagesReady<AppScreenItem>({"c1"});
    drainWorker();
    manager()->showScreenAsS3ConfigFirst();
    // Without this the cached first answer would be used and no second request would be sent.
    nimbo::UserDefaultManager::getInstance()->setDoubleForKey("WebManager_cache_screen_start", 0.0);
    nimbo::AppManagerAux::getInstance()->startScreen();
    ASSERT_TRUE(untilStarts("screen", 2));
    EXPECT_EQ(reported(1).size(), 1u);
    // The retry delay after the failed second request, which produces the third one.
    advance(30.0f);
    ASSERT_TRUE(untilStarts("screen", 3));
    const std::vector<loopback::Request> sent = starts("screen");
    // The first request went out before the switch and must not ask for the configuration. The two
    // later ones carry the flag.
    EXPECT_FALSE((*sent[0].json)["s3_conf"].GetBool());
    EXPECT_TRUE((*sent[1].json)["s3_conf"].GetBool());
    EXPECT_TRUE((*sent[2].json)["s3_conf"].GetBool()) << "the retry too";
}

TEST_F(Campaign, AFailedAnswerKeepsTheListAndLeavesOneRetryPending) {
    // The last scripted answer is used for further requests too: the first one gets the list, and
    // requests two to four get a 500.
    script("popup", {configtest::answer(200, answerOf("popup", {"p1"})), configtest::answer(500, "")});
    launch();
    manager()->startAlert();
    ASSERT_TRUE(pump([this] { return !manager()->getCurrentAppAlertItem().getPackage().empty(); }));
    // Two starts in a row cause two failures, and both ask for a retry.
    manager()->startAlert();
    manager()->startAlert();
    // Only the start requests' failures count: on a busy machine the list's image fetch may report
    // a failure of its own in between.
    std::vector<recordtest::Report> failures;
    const auto startFailures = [&](size_t n) {
        EXPECT_TRUE(pump([&] {
            // Taking the reports removes them from the recorder, so the matching ones are
            // collected in a vector that lives across the polls and across both calls of this
            // lambda.
            for (const recordtest::Report& r : reports.take()) {
                if (r.event == "Alert Start Request") {
                    failures.push_back(r);
                }
            }
            return failures.size() >= n;
        }));
    };
    const recordtest::Report failure{"NetworkError", "Alert Start Request", "us|Code: 500"};
    startFailures(2);
    EXPECT_EQ(failures, std::vector<recordtest::Report>(2, failure));
    EXPECT_EQ(manager()->getCurrentAppAlertItem().getPackage(), "com.example.p1");
    advance(30.0f);
    ASSERT_TRUE(untilStarts("popup", 4));
    startFailures(3);
    EXPECT_EQ(failures, std::vector<recordtest::Report>(3, failure)) << "the retry failed once more";
    // One successful request, two failed starts and a single retry make four. A retry for each
    // failure would have made five.
    EXPECT_EQ(starts("popup").size(), 4u) << "one retry for the two failures";
}

TEST_F(Campaign, AppsInstalledWhileAwayLeaveTheBannerAndInterstitialListsOnly) {
    script("screen", answerOf("screen", {"f1", "f2"}));
    script("banner", answerOf("banner", {"g1", "g2"}));
    script("popup", answerOf("popup", {"f1", "f2"}));
    launch();
    manager()->startScreen();
    manager()->startBanner();
    manager()->startAlert();
    imagesReady<AppScreenItem>({"f1", "f2"});
    imagesReady<AppBannerItem>({"g1", "g2"});
    // f2 is in both the interstitial and the popup list, so one installed app shows how the two
    // formats differ. g1 does the same job for the banners.
    jvm::setInstalled("com.example.f2", true);
    jvm::setInstalled("com.example.g1", true);
    // The installed apps are looked up again on the return to the foreground, so the flags must be
    // set before this call.
    manager()->onAppDidEnterForeground();
    EXPECT_EQ(chosenScreens(), (std::set<std::string>{"com.example.f1"}));
    EXPECT_EQ(nimbo::AppManagerAux::getInstance()->getCurrentAppBannerItem().getPackage(), "com.example.g2");
    // The first popup has to be presented and counted before the second can be offered. That f2
    // then appears shows that it stayed in the list although it is installed.
    AppAlertItem popup = manager()->getCurrentAppAlertItem();
    manager()->setAppIsPresented(popup, true);
    EXPECT_EQ(manager()->getCurrentAppAlertItem().getPackage(), "com.example.f2") << "popups are not thinned";
}

TEST_F(Campaign, ALongSleepRunsEveryRegisteredStartAgain) {
    nimbo::TimeManager::getInstance()->start();
    launch();
    for (auto start : {&AppManager::startScreen, &AppManager::startStickee, &AppManager::startAlert,
                       &AppManager::startBanner, &AppManager::startNative}) {
        (manager()->*start)();
    }
    const char* const modes[] = {"screen", "stickee", "popup", "banner", "native"};
    for (const char* mode : modes) {
        ASSERT_TRUE(untilStarts(mode, 1)) << mode;
    }
    // Work from the first round is finished before the pause, so the second request of each format
    // can only come from the resume.
    drainWorker();
    nimbo::SdkLoop::pause();
    // The device clock jumps between pause and resume, which is how the loop comes to see a long
    // sleep.
    now_ += 86401;  // past the interstitial answer's cache too
    nimbo::SdkLoop::resume();
    for (const char* mode : modes) {
        EXPECT_TRUE(untilStarts(mode, 2)) << mode;
    }
}

// ---- Choice ----

TEST_F(Campaign, TheChoiceFollowsTheWeightsAndPresentedTagsBlockEveryFormatButTheBanner) {
    script("screen", answerOf("screen", {"light", "heavy"}, {1, 3}));
    launch();
    manager()->startScreen();
    imagesReady<AppScreenItem>({"light", "heavy"});
    int light = 0;
    // The weights 1 and 3 add up to 4 and the draw includes both ends, giving five values. Light
    // wins on 0 and 1 and heavy on 2, 3 and 4, so light is expected in 2 of 5 draws, or 4000 of
    // 10000. The standard deviation is about 49, so the tolerance of 200 leaves roughly four of
    // them on each side.
    for (int i = 0; i < 10000; ++i) {
        const AppScreenItem item = manager()->getCurrentAppScreenItem();
        light += item.getPackage() == "com.example.light";
        ASSERT_EQ(item.getWeight(), item.getPackage() == "com.example.light" ? 1u : 3u) << "the held item";
    }
    EXPECT_NEAR(light, 4000, 200) << "draws 0 and 1 of [0, 4]";

    for (const char* mode : {"stickee", "popup", "native", "banner"}) {
        // Each format gets a single entry, so presenting that one leaves nothing else to choose
        // and a blocked tag shows as an empty item.
        script(mode, answerOf(mode, {std::string(mode) + "x"}));
    }
    manager()->startStickee();
    manager()->startAlert();
    manager()->startNative();
    manager()->startBanner();
    imagesReady<AppStickeeItem>({"stickeex"});
    imagesReady<nimbo::AppNativeItem>({"nativex"});
    imagesReady<AppBannerItem>({"bannerx"});
    nimbo::AppManagerAux* worker = nimbo::AppManagerAux::getInstance();
    // The items are fetched before any is presented, because afterwards three of the four formats
    // have nothing left to hand out.
    const AppStickeeItem stickee = worker->getCurrentAppStickeeItem();
    const AppAlertItem popup = manager()->getCurrentAppAlertItem();
    const nimbo::AppNativeItem native = manager()->getCurrentAppNativeItem();
    const AppBannerItem banner = worker->getCurrentAppBannerItem();
    ASSERT_FALSE(stickee.getPackage().empty());
    ASSERT_FALSE(popup.getPackage().empty());
    ASSERT_FALSE(native.getPackage().empty());
    ASSERT_FALSE(banner.getPackage().empty());
    // A popup shown but not counted stays on offer.
    manager()->setAppIsPresented(popup, false);
    EXPECT_EQ(manager()->getCurrentAppAlertItem().getPackage(), popup.getPackage());
    worker->setAppStickeeIsPresented(stickee);
    manager()->setAppIsPresented(popup, true);
    manager()->setAppIsPresented(native);
    manager()->setAppIsPresented(banner);
    // For the icon, the popup and the native item, the presented tag blocks the only entry. The
    // query and the build call for natives agree with the empty choice.
    EXPECT_TRUE(worker->getCurrentAppStickeeItem().getPackage().empty());
    EXPECT_TRUE(manager()->getCurrentAppAlertItem().getPackage().empty());
    EXPECT_TRUE(manager()->getCurrentAppNativeItem().getPackage().empty());
    EXPECT_FALSE(manager()->hasNative());
    EXPECT_EQ(manager()->buildNative(), nullptr);
    EXPECT_TRUE(manager()->hasBanner()) << "a presented banner stays available";
}

// ---- Clicks ----

TEST_F(Campaign, AClickHalvesAnInterstitialWeightOfTwoOrMoreAndWritesTheList) {
    // The weights 3 and 1 cover both sides of the limit: 3 becomes 2, since the half is rounded
    // up, while 1 is not lowered any further.
    script("screen", answerOf("screen", {"k1", "k2"}, {3, 1}));
    launch();
    manager()->startScreen();
    imagesReady<AppScreenItem>({"k1", "k2"});
    std::map<std::string, AppScreenItem> byPackage;
    // The choice is random, so items are drawn until both packages have been seen.
    while (byPackage.size() < 2) {
        const AppScreenItem item = manager()->getCurrentAppScreenItem();
        byPackage[item.getPackage()] = item;
    }
    manager()->setAppIsClicked(byPackage["com.example.k1"]);
    drainWorker();
    const std::string written = configtest::writableFile("app_screens.json");
    const std::string image = promotest::writablePath("com_example_k1_k1.png");
    // The cut is made just after the closing brace of the first entry, so the expected text starts
    // with the list's opening bracket and has no closing one. The entry holds the lowered weight
    // and the path of the downloaded image.
    EXPECT_EQ(written.substr(0, written.find("},{") + 1),
              R"([{"weight":2,"package":"com.example.k1","store_url":"https://store/k1","ios_jump_mode":1,)"
              R"("adjust_tracker":"","adjust_creative":"","image_url":")" +
                  imageUrl("k1") + R"(","c_tag":1,"screen_url":")" + imageUrl("k1") +
                  R"(","frame":0,"c_native_img_url":")" + image + R"(","name":"k1"})");
    std::vector<AppScreenItem> stored;
    // Reading the file back checks that it is valid as a whole and that the entry not clicked kept
    // its weight.
    ASSERT_TRUE(nimbo::AppItem::deserialize(written, stored));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].getWeight(), 1u);

    // Weight 1 stays, and nothing is written.
    configtest::writeWritableFile("app_screens.json", "before");
    manager()->setAppIsClicked(byPackage["com.example.k2"]);
    drainWorker();
    EXPECT_EQ(configtest::writableFile("app_screens.json"), "before");
    // The click on k2 is still counted under its package, although its weight and the file are
    // left alone.
    EXPECT_EQ(jvm::userDefaults().find("AppMethodTimes_com.example.k2") != std::string::npos, true);
}

// The Java calls made so far, by method name.
std::vector<std::string> javaSoFar() {
    std::vector<std::string> methods;
    // peek leaves the recorded calls in place, so a callback can look at them without taking them
    // away from the later checks.
    for (const jvm::JavaCall& call : jvm::peek()) {
        methods.push_back(call.method);
    }
    return methods;
}

bool has(const std::vector<std::string>& methods, const std::string& method) {
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

TEST_F(Campaign, AClickCountsThenReplacesTheIconThenOpensThePageThenMovesTheBannerOn) {
    script("stickee", answerOf("stickee", {"i1", "i2"}));
    script("banner", answerOf("banner", {"b1", "b2"}));
    launch();
    manager()->startStickee();
    manager()->startBanner();
    imagesReady<AppStickeeItem>({"i1", "i2"});
    imagesReady<AppBannerItem>({"b1", "b2"});
    // What the icon's and the banner's presenters are handed, with the Java calls made before.
    std::vector<std::pair<std::string, std::vector<std::string>>> handed;
    // Both callbacks store a snapshot of the Java calls made so far. The order of counting,
    // opening the page and presenting is then read from what each snapshot does and does not
    // contain.
    manager()->setStickeeAppWillDisplayCallback(
        [&handed](const AppStickeeItem& item) { handed.emplace_back(item.getPackage(), javaSoFar()); });
    nimbo::BannerShower::getInstance()->setDidShowCallBack([this, &handed](const AppBannerItem& item) {
        // The presentation has to be reported from here, because the rotation goes by the banners
        // already presented.
        manager()->setAppIsPresented(item);
        handed.emplace_back(item.getPackage(), javaSoFar());
    });
    manager()->startAutoShowStickeeApp();
    manager()->showBanner();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].first, "com.example.i1");
    EXPECT_EQ(handed[1].first, "com.example.b1");

    handed.clear();
    // Calls made during the set-up are dropped, so the snapshots below contain just those caused
    // by the tap.
    jvm::take();
    AppStickeeItem icon = nimbo::AppManagerAux::getInstance()->getCurrentAppStickeeItem();
    ASSERT_EQ(icon.getPackage(), "com.example.i2") << "i1 was handed out";
    // The tap on i1: counted, then the next icon, then the store page.
    AppStickeeItem i1 = icon;
    i1.setPackage("com.example.i1");
    i1.setStoreURL("https://store/i1");
    manager()->setAppIsClicked(i1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, "com.example.i2");
    // When the next icon is handed over the click has been stored, but the store page is not open
    // yet. The page's call shows up only in the list taken afterwards.
    EXPECT_TRUE(has(handed[0].second, "setIntegerForKey"));
    EXPECT_FALSE(has(handed[0].second, "openStoreURL"));
    const auto opened = jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (jvm::JavaArgs{"com.example.i1", "https://store/i1"}));

    // The tap on the banner: counted, the page, then the next banner at once.
    handed.clear();
    manager()->setAppIsClicked(nimbo::BannerShower::getInstance()->getItem());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, "com.example.b2");
    // The banner goes the other way round from the icon: the page is already open when the next
    // banner is handed over.
    EXPECT_TRUE(has(handed[0].second, "openStoreURL"));

    // In download mode 1 the download page opens; a floating icon, without a name, gives its package.
    manager()->setDownloadMode(static_cast<nimbo::DownloadMode>(1));
    // Removes the calls of the earlier taps, so the two download calls below are the only ones of
    // their kind.
    jvm::take();
    manager()->setAppIsClicked(i1);
    nimbo::AppMoreItem more;
    more.setPackage("com.example.m");
    more.setName("More");
    more.setStoreURL("https://store/m");
    manager()->setAppIsClicked(more);
    const auto downloads = jvm::callsOf(jvm::take(), "Extension", "openDownloadURL");
    ASSERT_EQ(downloads.size(), 2u);
    // The arguments are package, name and address. For the icon the package stands in for the
    // name, while the more-games item passes the name it has.
    EXPECT_EQ(downloads[0].args, (jvm::JavaArgs{"com.example.i1", "com.example.i1", "https://store/i1"}));
    EXPECT_EQ(downloads[1].args, (jvm::JavaArgs{"com.example.m", "More", "https://store/m"}));
}

TEST_F(Campaign, APopupClickWithoutAnyInterstitialListPassesTheRealItem) {
    script("popup", answerOf("popup", {"p1"}));
    launch();
    manager()->startAlert();
    ASSERT_TRUE(pump([this] { return !manager()->getCurrentAppAlertItem().getPackage().empty(); }));
    // Nothing has been presented yet, so the item returned is empty. Merely being on offer does
    // not make a popup the last presented one.
    EXPECT_TRUE(manager()->getLastPresentedAppAlertItem().getPackage().empty());
    manager()->setAppIsPresented(manager()->getCurrentAppAlertItem(), true);
    EXPECT_EQ(manager()->getLastPresentedAppAlertItem().getPackage(), "com.example.p1");
    // Asking for the last interstitial when no list was ever loaded must give an empty item and
    // not fail.
    EXPECT_TRUE(manager()->getLastPresentedAppScreenItem().getPackage().empty()) << "no interstitial list";
}

TEST_F(Campaign, MoreGamesComeFewestClicksFirstAndInServerOrderOtherwise) {
    launch();
    manager()->startMore();
    ASSERT_TRUE(pump([this] { return manager()->hasMore(false); }));
    const auto order = [this] {
        std::vector<std::string> packages;
        for (const AppMoreItem& item : manager()->getSortedMoreItems()) {
            packages.push_back(item.getPackage());
        }
        return packages;
    };
    // None has been clicked yet, so the three counts are equal and the server's order decides.
    EXPECT_EQ(order(), (std::vector<std::string>{"com.example.one", "com.example.two", "com.example.three"}));
    // A copy made before any click, so the indexes below keep meaning one and two while the sorted
    // order changes.
    std::vector<AppMoreItem> items = manager()->getSortedMoreItems();
    manager()->setAppIsClicked(items[1]);
    EXPECT_EQ(order(), (std::vector<std::string>{"com.example.one", "com.example.three", "com.example.two"}));
    manager()->setAppIsClicked(items[0]);
    // one and two now have a click each and three has none, so three comes first. The tie between
    // the other two falls back to the server's order, which puts one before two.
    EXPECT_EQ(order(), (std::vector<std::string>{"com.example.three", "com.example.one", "com.example.two"}));
    jvm::take();
    order();
    // Three entries give three reads. Reading the counts inside the sort's comparisons would cost
    // a number of Java calls that depends on the order.
    EXPECT_EQ(jvm::callsOf(jvm::take(), "NBUserDefault", "getIntegerForKey").size(), 3u)
        << "each count is read once per call";
}

// ---- The floating icon and the banner on their own ----

TEST_F(Campaign, TheFloatingIconLoopRunsOnceShowsOneIconWithoutASwitchTimeAndPollsWhileNoneIsReady) {
    // The second icon's image comes only with its retry, 30 s later.
    server().script("GET", "/img/o2.png", {configtest::answer(404, ""), configtest::answer(200, "png")});
    script("stickee", answerOf("stickee", {"o1", "o2"}));
    int closed = 0;
    std::vector<std::string> displayed;
    manager()->setStickeeAppWillCloseCallback([&closed] { ++closed; });
    manager()->setStickeeAppWillDisplayCallback(
        [&displayed](const AppStickeeItem& item) { displayed.push_back(item.getPackage()); });
    // A stop without a start before it must not reach the close callback.
    manager()->stopAutoShowStickeeApp();
    EXPECT_EQ(closed, 0) << "not started";
    launch();
    manager()->startStickee();
    imagesReady<AppStickeeItem>({"o1"});
    EXPECT_EQ(reported(1).size(), 1u) << "o2 failed";
    manager()->startAutoShowStickeeApp();
    // The second start must not begin another loop or show the icon again, so a single display is
    // expected.
    manager()->startAutoShowStickeeApp();
    EXPECT_EQ(displayed, std::vector<std::string>{"com.example.o1"});
    elapse(20);
    EXPECT_EQ(displayed.size(), 1u) << "switch time 0: one icon";
    // A click asks for the next icon, which is not ready: the loop polls every second.
    const AppStickeeItem o1 = promotest::entry<AppStickeeItem>(0, "com.example.o1", imageUrl("o1"));
    manager()->setAppIsClicked(o1);
    EXPECT_EQ(displayed.size(), 1u);
    // With the 20 s above this makes the 30 s after which o2's image is fetched again.
    elapse(10);
    ASSERT_TRUE(server().waitFor("GET", "/img/o2.png", 2));
    drainWorker();
    ASSERT_TRUE(pump([this, &displayed] {
        // Each poll also moves the clock by one second, since the loop looks for a ready icon once
        // a second and would not see the new image while time stands still.
        elapse(1);
        return displayed.size() == 2;
    }));
    EXPECT_EQ(displayed[1], "com.example.o2");
    manager()->stopAutoShowStickeeApp();
    // Just one close is counted: the stop made before the loop was started did not add to it.
    EXPECT_EQ(closed, 1);
}

TEST_F(Campaign, BannersAreShownInListOrderEachForItsRefreshIntervalThenRoundRobin) {
    // b4 has no image; it is skipped by both passes.
    server().script("GET", "/img/b4.png", {configtest::answer(404, "")});
    script("banner", {configtest::answer(200, answerOf("banner", {"b1", "b2", "b3", "b4"})),
                      configtest::answer(200, answerOf("banner", {"n1", "n2"}))});
    std::vector<std::string> shown;
    nimbo::BannerShower::getInstance()->setDidShowCallBack([this, &shown](const AppBannerItem& item) {
        manager()->setAppIsPresented(item);
        // The prefix com.example. is 12 characters long, so com.example.b1 is recorded as b1.
        shown.push_back(item.getPackage().substr(12));
    });
    launch();
    manager()->startBanner();
    imagesReady<AppBannerItem>({"b1", "b2", "b3"});
    manager()->showBanner();
    // A repeated call while the banner is already showing must not present it again or move on to
    // the next one.
    manager()->showBanner();
    EXPECT_EQ(shown, std::vector<std::string>{"b1"});
    // Each step is 20 s in two halves, which is one refresh interval. Five steps add b2, b3, b1,
    // b2 and b3 to the first b1.
    for (int step = 0; step < 5; ++step) {
        elapse(10);
        elapse(10);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b1", "b2", "b3", "b1", "b2", "b3"}));

    // A click moves on at once; the timer then waits the whole interval again.
    manager()->setAppIsClicked(nimbo::BannerShower::getInstance()->getItem());
    EXPECT_EQ(shown.back(), "b1");
    elapse(19);
    EXPECT_EQ(shown.back(), "b1");
    elapse(1);
    EXPECT_EQ(shown.back(), "b2");

    // A new list 5 s after a switch keeps the banner until its 20 s are over.
    elapse(5);
    const size_t before = shown.size();
    manager()->startBanner();
    // Both new images are waited for, so the later switch depends on the timer and not on a
    // download.
    ASSERT_TRUE(pump([] {
        auto* downloads = nimbo::DownloadManager<AppBannerItem>::getInstance();
        return downloads->getAppIsDownloaded(
                   promotest::entry<AppBannerItem>(0, "com.example.n1", imageUrl("n1"))) &&
               downloads->getAppIsDownloaded(
                   promotest::entry<AppBannerItem>(0, "com.example.n2", imageUrl("n2")));
    }));
    EXPECT_EQ(shown.size(), before);
    // Together with the 5 s before the new list this makes 19 s, still inside the interval. The
    // next second completes the 20 s and shows the first banner of the new list.
    elapse(14);
    EXPECT_EQ(shown.size(), before);
    elapse(1);
    EXPECT_EQ(shown.back(), "n1");

    manager()->hideBanner(false);
    // Hiding a banner that is already hidden must change nothing.
    manager()->hideBanner(false);
    // Two full intervals, in which a running rotation would have shown n2 and then n1 again.
    elapse(40);
    EXPECT_EQ(shown.back(), "n1") << "hidden: no rotation";
}

}  // namespace
