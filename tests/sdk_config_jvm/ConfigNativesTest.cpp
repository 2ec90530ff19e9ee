// The natives of the Java classes AppConfig, RemoteConfig and the configuration half of
// OrvaneGameShow, called from Java threads as the app calls them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sdk/config/AppConfig.h"
#include "sdk/config/TracedItemMore.h"
#include "sdk/config/WebManager.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::answer;
using configtest::appConfigTarget;
using configtest::pump;
using configtest::remoteConfigTarget;

const std::string kConfiguration = R"({
    "show_start_interstitial": true, "show_stickee": true, "show_local_cb_interstritial": true,
    "show_ampwell": true, "show_friend_game": true, "show_more_games": true, "show_rating_page": true,
    "show_game_wall": true, "show_rewarded_video": true, "hbanner_duration": 4.5, "cb_video_first": true,
    "cb_video_rate": 0.25, "cb_interstitial_rate": 0.75, "cb_interstitial_location": "Hall \u00e9",
    "sta_ta_rate": 50.0,
    "game_function_setting": {"\u6570": 2.5, "\u5f00": true, "\u540d": "\u503c", "number": 3}})";

// Everything a test learns about the configuration here passes through the Java bridge, so the
// conversion of arguments and results is checked along with the values.
class ConfigNativesTest : public configtest::ConfigTest {
protected:
    // The native's result as JSON (the harness writes texts beyond ASCII as \u escapes).
    std::string call(const std::string& cls, const std::string& method, const jvm::JavaArgs& args = {}) {
        return jvm::callOn("java-app", cls, method, args);
    }
};

// Reads the packaged values first, then replaces both configurations from the server and walks a
// table of natives over the fetched records.
TEST_F(ConfigNativesTest, EveryNativeAnswersFromTheCurrentRecord) {
    // Before anything is fetched: the packaged copy.
    EXPECT_EQ(call("AppConfig", "getIsStartInterstitial"), "false");
    // A text comes back with its JSON quotes, which keeps the stored word "None" apart from the
    // bare null of a native that returns nothing.
    EXPECT_EQ(call("AppConfig", "getCBInterstitialLocation"), "\"None\"");
    // Both answers are scripted before the natives that request them run.
    server().script("GET", appConfigTarget(), {answer(200, kConfiguration)});
    server().script("GET", remoteConfigTarget(),
                    {answer(200, R"({"min_version":"2.0","mandatory_version":"1.5","lastest_version":"2.1",)"
                                 R"("lastest_url":"https://store/\u00e9","update_prompts":0})")});
    EXPECT_EQ(call("AppConfig", "cacheAppConfig"), "null");
    // The native returns before the fetch has finished. Without this wait the table could still
    // read the packaged record.
    ASSERT_TRUE(waitForAppConfigResults(1));
    EXPECT_EQ(call("RemoteConfig", "start"), "null");
    ASSERT_TRUE(pump([] { return jvm::callsOf(jvm::peek(), "RemoteConfig", "onStart").size() == 1; }));

    // The rows run in order against one record. No custom interstitial is set up in this test, so
    // its getters expect -1 and empty texts, and marking one as shown must still be accepted.
    const struct {
        const char* cls;
        const char* method;
        jvm::JavaArgs args;
        const char* expected;
    } cases[] = {
        {"AppConfig", "getIsStartInterstitial", {}, "true"},
        {"AppConfig", "getIsStickee", {}, "true"},
        {"AppConfig", "getIsLocalCBInterstititial", {}, "true"},
        {"AppConfig", "getIsAmpwell", {}, "true"},
        {"AppConfig", "getIsFriendGame", {}, "true"},
        {"AppConfig", "getIsMoreGame", {}, "true"},
        {"AppConfig", "getIsRatingPage", {}, "true"},
        {"AppConfig", "getIsGameWall", {}, "true"},
        {"AppConfig", "getIsRewardVideo", {}, "true"},
        {"AppConfig", "getIsCBVideoFirst", {}, "true"},
        {"AppConfig", "getHBannerShowTime", {}, "4.5"},
        {"AppConfig", "getCBVideoRate", {}, "0.25"},
        {"AppConfig", "getCBInterstitialRate", {}, "0.75"},
        {"AppConfig", "getStaTARate", {}, "50.0"},
        {"AppConfig", "getCBInterstitialLocation", {}, "\"Hall \\u00e9\""},
        {"AppConfig", "getCustomCBDataTheId", {}, "-1"},
        {"AppConfig", "getCustomCBDataName", {}, "\"\""},
        {"AppConfig", "getCustomCBDataBundleId", {}, "\"\""},
        {"AppConfig", "getCustomCBDataStoreURL", {}, "\"\""},
        {"AppConfig", "getCustomCBDataLocalImagePath", {}, "\"\""},
        {"AppConfig", "setCurrentCustomCBShowed", {}, "null"},
        {"AppConfig", "getGameFunctionSettingBool", {"\xe5\xbc\x80", false}, "true"},
        {"AppConfig", "getGameFunctionSettingBool", {"number", true}, "true"},  // a number is no switch
        {"AppConfig", "getGameFunctionSettingFloat", {"\xe6\x95\xb0", 1.0f}, "2.5"},
        {"AppConfig", "getGameFunctionSettingFloat", {"\xe5\x90\x8d", 7.0f}, "7.0"},  // a text is no number
        {"AppConfig", "getGameFunctionSettingString", {"\xe5\x90\x8d", "d"}, "\"\\u503c\""},
        {"AppConfig", "getGameFunctionSettingString", {"missing", nullptr}, "\"\""},
        {"AppConfig", "getGameFunctionSettingString", {"missing", "d"}, "\"d\""},
        {"RemoteConfig", "needUpdate", {}, "true"},
        {"RemoteConfig", "isMandatory", {}, "true"},
        {"RemoteConfig", "isShow", {}, "true"},
        {"RemoteConfig", "getLastestVersion", {}, "\"2.1\""},
        {"RemoteConfig", "getLastestUrl", {}, "\"https://store/\\u00e9\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.cls, c.method, c.args), c.expected) << c.cls << "." << c.method;
    }
}

// Follows two entries of equal weight from download to offer, through one full round of showing,
// and then with their apps reported as installed.
TEST_F(ConfigNativesTest, TheCustomInterstitialIsOfferedOnceItsImageIsDownloaded) {
    // The image addresses are put together at run time because they point at the loopback server.
    configtest::writeWritableFile(
        "ccbconfig.json",
        R"([{"id":3,"name":"Local","description":"D","weight":1,"bundleId":"com.local.app",)"
        R"("imageURL":")" +
            server().tlsUrl("/img/local.png") +
            R"(","storeURL":"https://store/local"},)"
            R"({"id":4,"name":"Other","description":"D","weight":1,"bundleId":"com.other",)"
            R"("imageURL":")" +
            server().tlsUrl("/img/other.png") + R"(","storeURL":"https://store/other"}])");
    EXPECT_EQ(call("AppConfig", "getCustomCBDataTheId"), "-1") << "the images are not in yet";
    EXPECT_EQ(call("AppConfig", "getCustomCBDataLocalImagePath"), "\"\"");
    ASSERT_TRUE(pump([] {
        // The local name is the bundle id with its dots turned into underscores, then the last
        // part of the image URL: com.local.app and /img/local.png give com_local_app_local.png.
        return !configtest::writableFile("com_local_app_local.png").empty() &&
               !configtest::writableFile("com_other_other.png").empty();
    }));
    // A file that is no longer empty may still be in the middle of its write, so the worker is
    // drained first.
    configtest::drainWorker();
    // An image on disk is not yet an offer, so the id is polled until it changes from -1.
    ASSERT_TRUE(pump([this] { return call("AppConfig", "getCustomCBDataTheId") != "-1"; }));

    // The entry offered first, as the Java side reads it; once shown, the other one.
    const struct {
        const char* id;
        const char* name;
        const char* bundle;
        const char* store;
        const char* image;
    } entries[] = {
        {"3", "\"Local\"", "\"com.local.app\"", "\"https://store/local\"", "com_local_app_local.png"},
        {"4", "\"Other\"", "\"com.other\"", "\"https://store/other\"", "com_other_other.png"}};
    // Either entry may come first. Id 3 gives the order 0, 1 and id 4 gives 1, 0.
    const size_t first = call("AppConfig", "getCustomCBDataTheId") == "3" ? 0 : 1;
    for (size_t k : {first, 1 - first}) {
        EXPECT_EQ(call("AppConfig", "getCustomCBDataTheId"), entries[k].id);
        EXPECT_EQ(call("AppConfig", "getCustomCBDataName"), entries[k].name);
        EXPECT_EQ(call("AppConfig", "getCustomCBDataBundleId"), entries[k].bundle);
        EXPECT_EQ(call("AppConfig", "getCustomCBDataStoreURL"), entries[k].store);
        EXPECT_EQ(call("AppConfig", "getCustomCBDataLocalImagePath"),
                  "\"" + jvm::writableDir() + "/" + entries[k].image + "\"");
        // Reading leaves the offer as it is. This call moves it on, and without it the second pass
        // would meet the same entry again.
        call("AppConfig", "setCurrentCustomCBShowed");
    }
    // An installed app is never offered.
    jvm::answer("NBHelper", "getAppIsInstalled", "true");
    // The scripted reply holds for both bundle ids, so no entry is left to offer.
    EXPECT_EQ(call("AppConfig", "getCustomCBDataTheId"), "-1");
    jvm::answer("NBHelper", "getAppIsInstalled", "false");
    // Both entries have been shown by now, yet one is offered again. Which one is left open.
    EXPECT_NE(call("AppConfig", "getCustomCBDataTheId"), "-1") << "a new cycle";
}

TEST_F(ConfigNativesTest, SetDebugTurnsTheAdServerDebugLinesOn) {
    // Counts the lines that begin with the prefix. The total covers the whole log, so callers
    // compare it with an earlier count.
    const auto debugLines = [] {
        size_t n = 0;
        for (const auto& record : jvm::androidLog()) {
            n += record.tag == "NimboShow" && record.text.find("More Request! Post Body:") == 0 ? 1 : 0;
        }
        return n;
    };
    // The last false shows that the switch can be turned off again after it was on.
    for (bool on : {false, true, false}) {
        call("OrvaneGameShow", "setDebug", {on});
        const size_t before = debugLines();
        int calls = 0;
        nimbo::WebManager::getInstance()->sendMoreRequest(nimbo::TracedItemMore(),
                                                          [&calls](nimbo::RespondItem&) { ++calls; });
        // The callback writes to a local of this pass, so the pass must not end before it has run.
        ASSERT_TRUE(pump([&calls] { return calls == 1; }));
        // With b lines before the loop, the expected totals after the three passes are b, b + 1
        // and b + 1.
        EXPECT_EQ(debugLines(), before + (on ? 1 : 0)) << (on ? "on" : "off");
    }
}

}  // namespace
