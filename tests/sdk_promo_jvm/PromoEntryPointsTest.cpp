// The natives of the Java classes OrvaneGameShow and of the four cross-promotion views, called from
// Java threads as the app calls them, with the Android delegate and presenters talking to the Java
// stand-ins: texts converted both ways (null, non-ASCII, beyond the BMP), answers back, the
// responder's arguments in its order, and an interstitial from request to click.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/MoreShower.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "sdk/promo/ScreenShower.h"
#include "sdk/promo/StickeeShower.h"
#include "tests/sdk_promo_jvm/CampaignTest.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::pump;
using jvm::JavaArgs;
using nimbo::AppScreenItem;
using promotest::answerOf;

const std::string kText = "Gr\xc3\xbc\xc3\x9f \xf0\x9f\x98\x80";  // "Grüß 😀"

// The keys of a JSON object, in order.
std::vector<std::string> keysOf(const std::string& json) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    std::vector<std::string> keys;
    if (d.IsObject()) {
        for (const auto& member : d.GetObject()) {
            keys.emplace_back(member.name.GetString());
        }
    }
    return keys;
}

std::string member(const std::string& json, const char* key) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (!d.IsObject() || !d.HasMember(key) || !d[key].IsString()) {
        return "<none>";
    }
    return d[key].GetString();
}

class PromoEntryPoints : public promotest::CampaignTest {
protected:
    void SetUp() override {
        promotest::CampaignTest::SetUp();
        OrvaneGameShow::reset();
        nimbo::ScreenShower::getInstance()->setAppScreenItem(AppScreenItem());
        nimbo::MoreShower::getInstance()->setAppMoreItems({});
        // No view callbacks are left from an earlier case.
        nimbo::ScreenShower* screen = nimbo::ScreenShower::getInstance();
        screen->setShouldShowAppCallback({});
        screen->setDidShowAppCallback({});
        screen->setDidClickAppCallback({});
        screen->setDidCloseAppCallback({});
        nimbo::MoreShower* more = nimbo::MoreShower::getInstance();
        more->setShouldShowMoreCallback({});
        more->setDidShowMoreCallback({});
        more->setDidCloseMoreCallback({});
        more->setDidClickMoreItemCallback({});
        jvm::restoreClasses();  // the views' own stand-ins answer here
        // The app's responder agrees to every fetch and show.
        for (const char* question :
             {"shouldDisplayInterstitial", "shouldDisplayStartInterstitial", "shouldDisplayMore"}) {
            jvm::answer("OrvaneGameShowResponder", question, "true");
        }
        jvm::take();
    }
    void TearDown() override {
        nimbo::ScreenShower* screen = nimbo::ScreenShower::getInstance();
        screen->setShouldShowAppCallback({});
        screen->setDidShowAppCallback({});
        screen->setDidClickAppCallback({});
        screen->setDidCloseAppCallback({});
        OrvaneGameShow::reset();
        promotest::CampaignTest::TearDown();
    }

    static std::string call(const std::string& cls, const std::string& method, const JavaArgs& args = {}) {
        return jvm::callOn("java-app", cls, method, args);
    }
    static std::vector<jvm::JavaCall> responder(const char* method) {
        return jvm::callsOf(jvm::peek(), "OrvaneGameShowResponder", method);
    }

    // Started through the Java entry, launched at once.
    void start() {
        nimbo::UserDefaultManager::getInstance()->setBoolForKey("NimboInitFirstLoad", false);
        EXPECT_EQ(call("OrvaneGameShow", "start"), "null");
    }
};

TEST_F(PromoEntryPoints, AnInterstitialGoesFromTheRequestThroughTheJavaViewToTheStorePage) {
    configure(true, false);
    script("screen", answerOf("screen", {"one"}, {2}));
    start();
    EXPECT_EQ(call("OrvaneGameShow", "cacheInterstitial"), "null");
    imagesReady<AppScreenItem>({"one"});
    EXPECT_EQ(call("OrvaneGameShow", "hasInterstitial"), "true");
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "showInterstitial", {""}), "null");
    const std::vector<jvm::JavaCall> calls = jvm::take();
    const auto set = jvm::callsOf(calls, "NBScreenShower", "setAppScreenItemByJson");
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(jvm::callsOf(calls, "NBScreenShower", "doShow").size(), 1u);
    EXPECT_LT(set[0].seq, jvm::callsOf(calls, "NBScreenShower", "doShow")[0].seq);
    const std::string json = set[0].args[0].text();
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"weight", "package", "store_url", "ios_jump_mode", "adjust_tracker",
                                        "adjust_creative", "image_url", "c_tag", "screen_url", "frame",
                                        "c_native_img_url", "name"}));
    EXPECT_EQ(member(json, "c_native_img_url").rfind(jvm::writableDir(), 0), 0u) << json;

    EXPECT_EQ(call("NBScreenShower", "shouldDisplay", {json}), "true");
    EXPECT_EQ(call("NBScreenShower", "onDisplay", {json}), "null");
    const auto displayed = responder("didDisplayInterstitial");
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].args[0].text(), "") << "the location comes first";
    EXPECT_EQ(member(displayed[0].args[1].text(), "package"), "com.example.one");
    jvm::take();
    EXPECT_EQ(call("NBScreenShower", "onClick", {json}), "null");
    configtest::drainWorker();
    EXPECT_EQ(nimbo::AppManagerAux::getInstance()->getCurrentAppScreenItem().getWeight(), 1u);
    EXPECT_NE(configtest::writableFile("app_screens.json").find("\"weight\":1"), std::string::npos);
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getIntegerForKey("AppMethodTimes_com.example.one", 0),
              1);
    const auto opened = jvm::callsOf(jvm::peek(), "NBHelper", "openStoreURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args[0].text(), "com.example.one");
    EXPECT_EQ(opened[0].args[1].text(), "https://store/one");
    EXPECT_EQ(responder("didClickInterstitial").size(), 1u);
}

TEST_F(PromoEntryPoints, WithTheSwitchOffNothingIsAskedOrFetched) {
    start();
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "cacheInterstitial"), "null");
    advance(0.0f);
    EXPECT_TRUE(responder("shouldDisplayInterstitial").empty());
    EXPECT_TRUE(starts("screen").empty());
    EXPECT_EQ(call("OrvaneGameShow", "hasInterstitial"), "false");
}

// Each native from a Java thread: its answer, and what reached the façade or came back to Java.
TEST_F(PromoEntryPoints, EveryNativeReachesItsOperationWithItsArgumentsConverted) {
    start();
    // The views' callbacks are installed on the loop.
    // The interstitial view's events, as its presenter hears them.
    std::vector<std::string> screen;
    nimbo::ScreenShower* shower = nimbo::ScreenShower::getInstance();
    shower->setShouldShowAppCallback([&screen](const AppScreenItem& item) {
        screen.push_back("should:" + item.getPackage());
        return true;
    });
    shower->setDidShowAppCallback(
        [&screen](const AppScreenItem& item) { screen.push_back("show:" + item.getPackage()); });
    shower->setDidClickAppCallback(
        [&screen](const AppScreenItem& item) { screen.push_back("click:" + item.getPackage()); });
    shower->setDidCloseAppCallback(
        [&screen](const AppScreenItem& item) { screen.push_back("close:" + item.getPackage()); });
    for (const char* cache : {"cacheStickee", "cacheBanner", "cacheAlert", "cacheMore"}) {
        EXPECT_EQ(call("OrvaneGameShow", cache), "null");
    }
    advance(0.0f);
    const struct {
        const char* cls;
        const char* method;
        JavaArgs args;
        const char* answer;
    } cases[] = {
        {"OrvaneGameShow", "onAppDidEnterBackground", {}, "null"},
        {"OrvaneGameShow", "onAppDidEnterForeground", {}, "null"},
        {"OrvaneGameShow", "willShowInterstitlal", {}, "null"},
        {"OrvaneGameShow", "cacheInterstitial", {}, "null"},
        {"OrvaneGameShow", "hasInterstitial", {}, "false"},
        {"OrvaneGameShow", "showInterstitial", {nullptr}, "null"},
        {"OrvaneGameShow", "showInterstitial", {kText}, "null"},
        {"OrvaneGameShow", "isInterstitialCheckEnable", {}, "false"},
        {"OrvaneGameShow", "getInterstitialDownloadMode", {}, "0"},
        {"OrvaneGameShow", "setInterstitialEnable", {false}, "null"},
        {"OrvaneGameShow", "isInterstitialEnable", {}, "false"},
        {"OrvaneGameShow", "setInterstitialEnable", {true}, "null"},
        {"OrvaneGameShow", "isInterstitialEnable", {}, "true"},
        {"OrvaneGameShow", "isStartInterstitialShowed", {}, "true"},
        {"OrvaneGameShow", "enableStartInterstitialFirstStart", {}, "null"},
        {"OrvaneGameShow", "isStartInterstitialShowed", {}, "false"},
        {"OrvaneGameShow", "showStartInterstitial", {kText}, "null"},
        {"OrvaneGameShow", "cacheStickee", {}, "null"},
        {"OrvaneGameShow", "showStickeeNative", {5, kText}, "null"},
        {"OrvaneGameShow", "getStickeeIsShowing", {}, "false"},
        {"OrvaneGameShow", "pauseStickee", {}, "null"},
        {"OrvaneGameShow", "resumeStickee", {}, "null"},
        {"OrvaneGameShow", "hideStickee", {}, "null"},
        {"OrvaneGameShow", "cacheAlert", {}, "null"},
        {"OrvaneGameShow", "hasAlert", {}, "false"},
        {"OrvaneGameShow", "getOrvaneAlertDataTag", {}, "0"},
        {"OrvaneGameShow", "getOrvaneAlertDataPackage", {}, "\"\""},
        {"OrvaneGameShow", "getOrvaneAlertDataImageURL", {}, "\"\""},
        {"OrvaneGameShow", "getOrvaneAlertDataStoreURL", {}, "\"\""},
        {"OrvaneGameShow", "getOrvaneAlertDataName", {}, "\"\""},
        {"OrvaneGameShow", "getOrvaneAlertDataDescription", {}, "\"\""},
        {"OrvaneGameShow", "setAlertIsPresented", {kText, false}, "null"},
        {"OrvaneGameShow", "setAlertIsClicked", {}, "null"},
        {"OrvaneGameShow", "cacheBanner", {}, "null"},
        {"OrvaneGameShow", "hasBanner", {}, "false"},
        {"OrvaneGameShow", "showBanner", {kText}, "null"},
        {"OrvaneGameShow", "setBannerPos", {true, 2}, "null"},
        {"OrvaneGameShow", "hideBanner", {true}, "null"},
        {"OrvaneGameShow", "setBannerIsClicked", {}, "null"},
        {"OrvaneGameShow", "cacheNative", {}, "null"},
        {"OrvaneGameShow", "hasNative", {}, "false"},
        {"OrvaneGameShow", "getNativeItem", {}, "\"\""},
        {"OrvaneGameShow", "setNativeIsPresented", {3, "com.example.n", nullptr, kText}, "null"},
        {"OrvaneGameShow", "setNativeIsClicked", {3, "com.example.n", "https://store/n", kText}, "null"},
        {"OrvaneGameShow", "cacheMore", {}, "null"},
        {"OrvaneGameShow", "hasMore", {true}, "false"},
        {"OrvaneGameShow", "showMore", {kText}, "null"},
        {"OrvaneGameShow", "getMoreGames", {}, "\"[]\""},
        {"OrvaneGameShow", "onMoreItemDidClick", {"not json"}, "null"},
        {"OrvaneGameShow", "onMoreItemDidClick", {nullptr}, "null"},
        {"OrvaneGameShow", "setDebug", {false}, "null"},
        {"OrvaneGameShow", "cacheAppConfig", {}, "null"},
        {"NBScreenShower", "shouldDisplay", {"{}"}, "true"},
        {"NBScreenShower", "shouldDisplay", {"not json"}, "true"},
        {"NBScreenShower", "onDisplay", {nullptr}, "null"},
        {"NBScreenShower", "onClick", {"{}"}, "null"},
        {"NBScreenShower", "onClose", {"{}"}, "null"},
        {"NBStickeeShower", "onDisplay", {kText, nullptr, "u", true, -1, 1.5f, "p", 4}, "null"},
        {"NBStickeeShower", "onClick", {kText, nullptr, "u", true, -1, 1.5f, "p", 4}, "null"},
        {"NBStickeeShower", "onClose", {kText, nullptr, "u", false, 2, 1.5f, nullptr, 4}, "null"},
        {"NBBannerShower", "onClick", {kText, "i", nullptr, 7, kText, "Get"}, "null"},
        {"NBMoreShower", "shouldDisplay", {}, "false"},
        {"NBMoreShower", "onDisplay", {}, "null"},
        {"NBMoreShower", "onClick", {kText, "i", "s", nullptr, 9}, "null"},
        {"NBMoreShower", "onClose", {}, "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.cls, c.method, c.args), c.answer)
            << c.cls << "." << c.method << " " << testing::PrintToString(c.args);
    }
    EXPECT_FALSE(jvm::pendingJavaException());
    advance(0.0f);
    configtest::drainWorker();
    // What reached the façade: the stored locations in the responder's reports, the native records.
    const auto alert = responder("didDisplayAlert");
    ASSERT_EQ(alert.size(), 1u);
    EXPECT_EQ(alert[0].args[0].text(), kText);
    const auto native = responder("didDisplayNative");
    ASSERT_EQ(native.size(), 1u);
    EXPECT_EQ(native[0].args[0].text(), kText);
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getIntegerForKey("AppMethodTimes_com.example.n", 0),
              1);
    EXPECT_EQ(responder("didFailedToShowInterstitial").size(), 1u);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "OrvaneGameShow", "showStartInterstitialFinishedCallback").size(), 1u)
        << "no interstitial: over at once";
    EXPECT_EQ(nimbo::StickeeShower::getInstance()->getPosition(), 5);
    const auto positions = jvm::callsOf(jvm::peek(), "NBStickeeShower", "setPosition");
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back().args, (JavaArgs{5}));
    EXPECT_EQ(call("OrvaneGameShow", "isTimeAvailable"),
              OrvaneGameShow::isTimeAvailable() ? "true" : "false");
    EXPECT_NEAR(std::stod(call("OrvaneGameShow", "getServerTime")), OrvaneGameShow::getServerTime(), 1.0);
    EXPECT_EQ(responder("didCloseStickee").size(), 1u);
    EXPECT_EQ(responder("didClickStickee").size(), 1u);
    EXPECT_EQ(responder("didDisplayStickee").size(), 1u);
    EXPECT_EQ(screen, (std::vector<std::string>{"should:", "should:", "show:", "click:", "close:"}))
        << "{}, a text that is not JSON and null read as an item without package";
    const auto clickedBanner = responder("didClickBanner");
    ASSERT_EQ(clickedBanner.size(), 2u) << "setBannerIsClicked on the empty banner, then the view's tap";
    EXPECT_EQ(member(clickedBanner[0].args[1].text(), "package"), "");
    EXPECT_EQ(member(clickedBanner[1].args[1].text(), "package"), kText);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "NBBannerShower", "setPos").size(), 1u);
}

TEST_F(PromoEntryPoints, MoreGamesTravelAsOneArrayAndATappedEntryComesBackWhole) {
    configure(false, true);
    start();
    EXPECT_EQ(call("OrvaneGameShow", "cacheMore"), "null");
    EXPECT_EQ(call("OrvaneGameShow", "cacheMore"), "null");
    ASSERT_TRUE(untilStarts("more", 2));
    ASSERT_TRUE(pump([] { return OrvaneGameShow::hasMore(true); }));
    const auto refreshed = responder("didRefreshMore");
    ASSERT_FALSE(refreshed.empty());
    EXPECT_EQ(refreshed[0].args, (JavaArgs{3LL, 0LL}));
    EXPECT_EQ(refreshed[0].desc, "(JJ)V");

    const std::string list = call("OrvaneGameShow", "getMoreGames");
    rapidjson::Document outer;
    outer.Parse(list.c_str(), list.size());
    ASSERT_TRUE(outer.IsString()) << list;
    const std::string games = outer.GetString();
    rapidjson::Document array;
    array.Parse(games.c_str(), games.size());
    ASSERT_TRUE(array.IsArray() && array.Size() == 3u) << games;
    EXPECT_EQ(std::string(array[0]["package"].GetString()), OrvaneGameShow::getMore()[0].getPackage());
    EXPECT_EQ(games.find(' '), std::string::npos) << "compact";

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    array[1].Accept(writer);
    const std::string entry = buffer.GetString();
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "onMoreItemDidClick", {entry}), "null");
    const auto opened = jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args[0].text(), member(entry, "package"));
    EXPECT_EQ(opened[0].args[1].text(), member(entry, "store_url"));
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getIntegerForKey(
                  ("AppMethodTimes_" + member(entry, "package")).c_str(), 0),
              1);

    // The view gets the list as parallel arrays.
    EXPECT_EQ(call("OrvaneGameShow", "showMore", {"wall"}), "null");
    const auto handed = jvm::callsOf(jvm::peek(), "NBMoreShower", "setAppMoreItemsByList");
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].args.size(), 5u);
    EXPECT_EQ(handed[0].args[0].items().size(), 3u);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "NBMoreShower", "show").size(), 1u);
    EXPECT_EQ(call("NBMoreShower", "shouldDisplay"), "true");
}

TEST_F(PromoEntryPoints, TheMoreGamesViewGetsTheTagsInListOrderAndAnEmptyListShowsNothing) {
    std::vector<nimbo::AppMoreItem> list;
    for (std::uint32_t tag : {7u, 0u, 12u}) {
        list.push_back(promotest::entry<nimbo::AppMoreItem>(tag, "com.example.t" + std::to_string(tag), "i"));
    }
    nimbo::MoreShower* shower = nimbo::MoreShower::getInstance();
    shower->setAppMoreItems(list);
    auto handed = jvm::callsOf(jvm::take(), "NBMoreShower", "setAppMoreItemsByList");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].args[4], jvm::JavaValue::array({7, 0, 12}));
    EXPECT_EQ(handed[0].args[0],
              jvm::JavaValue::array({"com.example.t7", "com.example.t0", "com.example.t12"}));
    shower->setAppMoreItems({});
    shower->show();
    const std::vector<jvm::JavaCall> calls = jvm::take();
    handed = jvm::callsOf(calls, "NBMoreShower", "setAppMoreItemsByList");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].args[4], jvm::JavaValue::array({}));
    EXPECT_TRUE(jvm::callsOf(calls, "NBMoreShower", "show").empty());
}

TEST_F(PromoEntryPoints, TheBannerViewIsAskedBeforeItIsShownHiddenOrMoved) {
    nimbo::BannerShower* banner = nimbo::BannerShower::getInstance();
    banner->setPos(false, 2);
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "NBBannerShower", "setPos").empty()) << "the pair it starts with";
    banner->setPos(true, 2);
    const auto moved = jvm::callsOf(jvm::take(), "NBBannerShower", "setPos");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].args, (JavaArgs{true, 2}));
    jvm::answer("NBBannerShower", "isVisible", "false");
    int hidden = 0;
    banner->setDidHideCallBack([&hidden](const nimbo::AppBannerItem&) { ++hidden; });
    banner->hide(true);
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "NBBannerShower", "hide").empty());
    EXPECT_TRUE(banner->getDidHideCallBack()) << "callbacks kept";
    jvm::answer("NBBannerShower", "isVisible", "true");
    banner->show();
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "NBBannerShower", "show").empty()) << "visible already";
    banner->setPos(false, 2);
    banner->setDidHideCallBack({});
    jvm::take();
}

// A tap the Java banner reports before the SDK has started reaches nobody and counts nothing; once the
// banner is started and shown, the same tap reaches the responder with the banner's item and location.
TEST_F(PromoEntryPoints, ABannerTapReportedBeforeTheStartReachesNobody) {
    nimbo::BannerShower* banner = nimbo::BannerShower::getInstance();
    banner->setDidClickCallBack({});  // as a fresh process has it: the start installs it
    EXPECT_EQ(call("OrvaneGameShow", "setBannerIsClicked"), "null");
    advance(0.0f);
    EXPECT_TRUE(responder("didClickBanner").empty());
    EXPECT_TRUE(jvm::callsOf(jvm::peek(), "NBHelper", "openStoreURL").empty());

    script("banner", answerOf("banner", {"b1"}));
    start();
    EXPECT_EQ(call("OrvaneGameShow", "cacheBanner"), "null");
    ASSERT_TRUE(untilStarts("banner", 1));
    imagesReady<nimbo::AppBannerItem>({"b1"});
    EXPECT_EQ(call("OrvaneGameShow", "showBanner", {"hall"}), "null");
    advance(0.0f);
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "setBannerIsClicked"), "null");
    advance(0.0f);
    configtest::drainWorker();
    const auto clicked = responder("didClickBanner");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].args[0].text(), "hall");
    EXPECT_EQ(member(clicked[0].args[1].text(), "package"), "com.example.b1");
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getIntegerForKey("AppMethodTimes_com.example.b1", 0),
              1);
    // Destroyed as the view shows it, so that no case after this one meets a shown banner.
    jvm::answer("NBBannerShower", "isVisible", "true");
    EXPECT_EQ(call("OrvaneGameShow", "hideBanner", {true}), "null");
    advance(0.0f);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "NBBannerShower", "hide").size(), 1u);
}

// A start interstitial with a start delay goes to the view once that much loop time has passed, and
// its close completes it for the Java side once.
TEST_F(PromoEntryPoints, AStartInterstitialIsShownAfterItsDelayAndCompletesOnceForJava) {
    configure(true, false);
    std::string keys = promotest::kScreenKeys;
    keys.replace(keys.find("\"full_delay_time\":0"), std::string("\"full_delay_time\":0").size(),
                 "\"full_delay_time\":2500");  // milliseconds
    script("screen", promotest::answer(keys, {promotest::app("screen", "one")}));
    start();
    EXPECT_EQ(call("OrvaneGameShow", "cacheInterstitial"), "null");
    imagesReady<AppScreenItem>({"one"});
    nimbo::UserDefaultManager::getInstance()->setBoolForKey("StartInterstitialFirstStart", false);
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "showStartInterstitial", {"start"}), "null");
    EXPECT_TRUE(jvm::callsOf(jvm::peek(), "NBScreenShower", "doShow").empty());
    advance(2.4f);
    EXPECT_TRUE(jvm::callsOf(jvm::peek(), "NBScreenShower", "doShow").empty());
    advance(0.1f);
    ASSERT_EQ(jvm::callsOf(jvm::peek(), "NBScreenShower", "doShow").size(), 1u);
    const std::string json =
        jvm::callsOf(jvm::peek(), "NBScreenShower", "setAppScreenItemByJson")[0].args[0].text();
    EXPECT_EQ(call("NBScreenShower", "shouldDisplay", {json}), "true");
    EXPECT_EQ(call("NBScreenShower", "onDisplay", {json}), "null");
    EXPECT_EQ(call("NBScreenShower", "onClick", {json}), "null");
    EXPECT_EQ(call("NBScreenShower", "onClose", {json}), "null");
    advance(0.35f);
    advance(0.35f);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "OrvaneGameShow", "showStartInterstitialFinishedCallback").size(),
              1u);
    EXPECT_EQ(responder("didDisplayStartInterstitial").size(), 1u);
    EXPECT_EQ(call("OrvaneGameShow", "isStartInterstitialShowed"), "true") << "once: shown in this run";
}

// Java classes without the methods asked: the responder's hollow twin lets interstitials be fetched
// and shown but never a start interstitial; the banner view's falls back to the presenter's flag.
TEST_F(PromoEntryPoints, WithoutTheJavaQuestionsTheFallbacksDecide) {
    jvm::redirectToHollow(jvm::Role::Sdk, "OrvaneGameShowResponder");
    configure(true, false);
    script("screen", answerOf("screen", {"one"}));
    start();
    EXPECT_EQ(call("OrvaneGameShow", "cacheInterstitial"), "null");
    imagesReady<AppScreenItem>({"one"});
    EXPECT_EQ(starts("screen").size(), 1u);
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "showInterstitial", {"x"}), "null");
    const auto set = jvm::callsOf(jvm::peek(), "NBScreenShower", "setAppScreenItemByJson");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(call("NBScreenShower", "shouldDisplay", {set[0].args[0].text()}), "true");

    nimbo::UserDefaultManager::getInstance()->setBoolForKey("StartInterstitialFirstStart", false);
    jvm::take();
    EXPECT_EQ(call("OrvaneGameShow", "showStartInterstitial", {"s"}), "null");
    EXPECT_EQ(call("NBScreenShower", "shouldDisplay", {set[0].args[0].text()}), "false");
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "OrvaneGameShow", "showStartInterstitialFinishedCallback").size(),
              1u);
    jvm::restoreClasses();

    jvm::redirectToHollow(jvm::Role::Sdk, "NBBannerShower");
    nimbo::BannerShower* banner = nimbo::BannerShower::getInstance();
    EXPECT_FALSE(banner->isVisible());
    banner->show();
    EXPECT_TRUE(banner->isVisible()) << "the presenter's own flag";
    banner->hide(false);
    EXPECT_FALSE(banner->isVisible());
    jvm::restoreClasses();
}

}  // namespace
