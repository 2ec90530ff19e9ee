// The configuration client's exchanges: the ad server's paths and bodies, the tags it keeps or
// refuses, the interstitial answer's cache, the scrambling proxy of platform 1 and the code-6 rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "sdk/config/AppConfig.h"
#include "sdk/config/RespondItemLocalCB.h"
#include "sdk/config/RespondItemMore.h"
#include "sdk/config/RespondItemScreenStart.h"
#include "sdk/config/RespondItemStickeeStart.h"
#include "sdk/config/TracedItemInit.h"
#include "sdk/config/TracedItemMore.h"
#include "sdk/config/TracedItemScreenStart.h"
#include "sdk/config/TracedItemStickeeStart.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/Clock.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::answer;
using configtest::appConfigTarget;
using configtest::bucketUrl;
using configtest::drainWorker;
using configtest::pump;
using configtest::stored;
using nimbo::RespondItem;
using nimbo::WebManager;

const std::string kScreenAnswer =
    R"({"time":1700000000,"method":1,"frame":0,"cache":2,"time_interval":120,"merge_interval":10,)"
    R"("full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once",)"
    R"("apps":[{"package":"com.example.one","store_url":"s","screen_url":"u","name":"One"}]})";

class WebManagerTest : public configtest::ConfigTest {
protected:
    // An interstitial start request; the callback's success and source, once it has run.
    struct Screen {
        int calls = 0;
        bool success = false;
        bool fromCache = false;
        bool before = false;  // it ran before the request returned
    };
    Screen screenStart(int cacheSeconds) {
        auto heard = std::make_shared<Screen>();
        bool returned = false;
        WebManager::getInstance()->sendScreenStartRequest(
            nimbo::TracedItemScreenStart(),
            [heard, &returned](RespondItem& respond, bool fromCache) {
                ++heard->calls;
                heard->success = respond.getSuccess();
                heard->fromCache = fromCache;
                heard->before = !returned;
            },
            cacheSeconds);
        returned = true;
        EXPECT_TRUE(pump([heard] { return heard->calls == 1; }));
        drainWorker();
        return *heard;
    }

    double expiry() {
        return nimbo::UserDefaultManager::getInstance()->getDoubleForKey(WebManager::kScreenStartCacheKey,
                                                                         -1.0);
    }
};

TEST_F(WebManagerTest, AdServerRequestsPostTheirBodiesToTheirPaths) {
    int heard = 0;
    nimbo::TracedItemInit init;
    init.setDeviceId("dev-1");
    WebManager::getInstance()->sendInitRequest(
        init, [&heard](RespondItem& r) { heard += r.getSuccess() ? 1 : 100; });
    nimbo::TracedItemStickeeStart stickee;
    WebManager::getInstance()->sendStickeeStartRequest(stickee, [&heard](RespondItem& r) {
        auto& answer = static_cast<nimbo::RespondItemStickeeStart&>(r);
        heard += answer.getSuccess() && answer.getApps().size() == 3 ? 1 : 100;
    });
    WebManager::getInstance()->sendMoreRequest(nimbo::TracedItemMore(), [&heard](RespondItem& r) {
        heard += static_cast<nimbo::RespondItemMore&>(r).getSuccess() ? 1 : 100;
    });
    ASSERT_TRUE(pump([&heard] { return heard >= 3; }));
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(server().last("POST", "/app/init")->body, R"({"device_id":"dev-1"})");
    EXPECT_EQ(server().last("POST", "/app/start")->memberOrder(),
              (std::vector<std::string>{"device_id", "device_type", "package", "country", "first_start",
                                        "platform", "mode"}));
    EXPECT_EQ(server().last("POST", "/app/more")->memberOrder(),
              (std::vector<std::string>{"device_id", "package", "country", "lang"}));
}

TEST_F(WebManagerTest, TagsOfAnotherCaseWeakEmptyOrRunningOntoTheNextLineAreNotKept) {
    const std::string url = bucketUrl(appConfigTarget());
    const char* const refused[] = {
        "etag: \"lower\"",   "ETag: W/\"weak\"", "ETag: \"\"", "ETag: \"abc\r\nX-Evil: 1\"",
        "X-ETag: \"other\"",
    };
    for (const char* header : refused) {
        SCOPED_TRACE(header);
        loopback::Answer scripted = answer(200, "{}");
        scripted.headers = {header};
        server().script("GET", appConfigTarget(), {scripted});
        const size_t before = cacheResults().size();
        AppConfig::cacheAppConfigInner();
        ASSERT_TRUE(waitForAppConfigResults(before + 1));
        drainWorker();
        EXPECT_EQ(stored(url), "");
        EXPECT_FALSE(server().last("GET", appConfigTarget())->header("If-None-Match"));
    }
    // A stored value that could carry a line break is never sent back.
    nimbo::UserDefaultManager::getInstance()->setStringForKey(url.c_str(), "a\r\nX-Evil: 1");
    const size_t before = cacheResults().size();
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(waitForAppConfigResults(before + 1));
    EXPECT_FALSE(server().last("GET", appConfigTarget())->header("If-None-Match"));
    EXPECT_FALSE(server().last("GET", appConfigTarget())->header("X-Evil"));
}

TEST_F(WebManagerTest, TheLocalListHandsItsTagBackWithoutStoringIt) {
    const std::string target = configtest::localListTarget("ccbconfig");
    server().script("GET", target, {answer(200, "[]", "l1")});
    std::string tag;
    bool success = false;
    int calls = 0;
    WebManager::getInstance()->sendLocalCBRequest("ccbconfig", [&](RespondItem& r, const std::string& body) {
        auto& list = static_cast<nimbo::RespondItemLocalCB&>(r);
        tag = list.getETag();
        success = list.getSuccess() && !list.getUseCache() && body == "[]";
        ++calls;
    });
    ASSERT_TRUE(pump([&calls] { return calls == 1; }));
    EXPECT_TRUE(success);
    EXPECT_EQ(tag, "l1");
    EXPECT_EQ(stored(bucketUrl(target)), "");
    // With the tag stored by whoever keeps the list, the next request is answered 304.
    WebManager::storeETag(bucketUrl(target), tag);
    bool usedCache = false;
    WebManager::getInstance()->sendLocalCBRequest("ccbconfig", [&](RespondItem& r, const std::string& body) {
        auto& list = static_cast<nimbo::RespondItemLocalCB&>(r);
        usedCache = list.getSuccess() && list.getUseCache() && body.empty();
        ++calls;
    });
    ASSERT_TRUE(pump([&calls] { return calls == 2; }));
    EXPECT_TRUE(usedCache);
    EXPECT_EQ(server().last("GET", target)->header("If-None-Match"), "\"l1\"");
}

TEST_F(WebManagerTest, TheInterstitialAnswerIsCachedForTheGivenTime) {
    std::int64_t now = 1700000000;
    nimbo::Clock::setDeviceSource([&now] { return now; });
    server().script(loopback::Route{"POST", "/app/start", "/mode", "screen"}, {answer(200, kScreenAnswer)});

    // No cache time: always the network, never the cache.
    EXPECT_TRUE(screenStart(0).success);
    EXPECT_EQ(expiry(), -1.0);
    EXPECT_FALSE(WebManager::getInstance()->checkScreenStartCache());

    // A good answer with apps is kept for the time, counted from the sending.
    Screen network = screenStart(86400);
    EXPECT_TRUE(network.success);
    EXPECT_FALSE(network.fromCache);
    EXPECT_EQ(expiry(), 1700000000.0 + 86400);
    EXPECT_EQ(configtest::writableFile(WebManager::kScreenStartCacheKey), kScreenAnswer);
    EXPECT_EQ(server().count("POST", "/app/start"), 2u);

    // While it holds, the cache answers at once, even a text that no longer reads.
    Screen cached = screenStart(86400);
    EXPECT_TRUE(cached.success && cached.fromCache && cached.before);
    configtest::writeWritableFile(WebManager::kScreenStartCacheKey, "garbage");
    cached = screenStart(86400);
    EXPECT_TRUE(!cached.success && cached.fromCache && cached.before);
    EXPECT_EQ(server().count("POST", "/app/start"), 2u);

    // A missing file ends the cache, and so does its expiry.
    std::remove((jvm::writableDir() + "/" + WebManager::kScreenStartCacheKey).c_str());
    EXPECT_FALSE(WebManager::getInstance()->checkScreenStartCache());
    EXPECT_EQ(expiry(), 0.0);
    EXPECT_FALSE(screenStart(86400).fromCache);
    now += 86400 + 1;
    EXPECT_FALSE(WebManager::getInstance()->checkScreenStartCache());
    EXPECT_EQ(expiry(), 0.0);

    // An answer without apps is passed on and not cached.
    server().script(
        loopback::Route{"POST", "/app/start", "/mode", "screen"},
        {answer(200, R"({"time":1,"method":1,"frame":0,"cache":2,"time_interval":120,"merge_interval":1,)"
                     R"("full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once",)"
                     R"("apps":[]})")});
    EXPECT_TRUE(screenStart(86400).success);
    EXPECT_EQ(expiry(), 0.0);
    nimbo::Clock::setDeviceSource({});
}

TEST_F(WebManagerTest, AnInterstitialAnswerThatCannotBeCachedLeavesNoExpiry) {
    nimbo::Clock::setDeviceSource([] { return std::int64_t{1700000000}; });
    server().script(loopback::Route{"POST", "/app/start", "/mode", "screen"}, {answer(200, kScreenAnswer)});
    // A folder where the cache file goes: the answer cannot be written.
    std::filesystem::create_directories(jvm::writableDir() + "/" + WebManager::kScreenStartCacheKey +
                                        "/inside");
    const Screen network = screenStart(86400);
    EXPECT_TRUE(network.success);
    EXPECT_FALSE(network.fromCache);
    EXPECT_EQ(expiry(), 0.0);
    EXPECT_FALSE(WebManager::getInstance()->checkScreenStartCache());
    EXPECT_FALSE(screenStart(86400).fromCache) << "the next request goes to the network";
    nimbo::Clock::setDeviceSource({});
}

}  // namespace

// Platform 1 reads its configuration through the proxy. The platform is read once per process, and
// every case runs in a process of its own.
TEST_F(WebManagerTest, OnPlatformOneTheConfigurationComesScrambledThroughTheProxyWithoutTags) {
    std::string key = buildsettings::javaPackageSdk + std::string(".platform");
    for (char& c : key) {
        c = c == '/' ? '.' : c;
    }
    jvm::setMetaData(key, "appstore");
    const std::string scrambler = nimbo::SdkSettings::get().kS3EncryptedResKey;
    const std::string cacheName = buildsettings::appConfigCacheName;
    // A stale plain copy is still read while the scrambled one is missing.
    configtest::writeWritableFile("appconfig.json", R"({"sta_countries":"IT"})");
    EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), "IT");

    const std::string bucket = bucketUrl(appConfigTarget());
    nimbo::UserDefaultManager::getInstance()->setStringForKey(bucket.c_str(), "old");
    const std::string body = R"({"sta_countries":"JP"})";
    loopback::Answer proxied = answer(200, body, "p1");
    proxied.scrambleKey = scrambler;
    server().script("GET", "/op/s3_res?url=" + bucket, {proxied, answer(200, "nonsense")});
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(waitForAppConfigResults(1));
    drainWorker();
    EXPECT_EQ(cacheResults(), (std::vector<bool>{true}));
    EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), "JP");
    const auto request = server().last("GET", "/op/s3_res");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->target, "/op/s3_res?url=" + bucket) << "the bucket URL follows unescaped";
    EXPECT_FALSE(request->header("If-None-Match"));
    EXPECT_EQ(server().count("GET", appConfigTarget()), 0u);
    EXPECT_EQ(configtest::writableFile(cacheName), nimbo::StringUtil::xorstr(body, scrambler));
    EXPECT_EQ(configtest::writableFile("appconfig.json"), R"({"sta_countries":"IT"})")
        << "never written here";
    EXPECT_EQ(stored(bucket), "old");

    // A reply that does not look like JSON once unscrambled fails without a report of the client.
    reports.take();
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(waitForAppConfigResults(2));
    EXPECT_EQ(cacheResults().back(), false);
    EXPECT_TRUE(reports.take().empty());
    EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), "JP");
}

// A host name that does not resolve gives code 6, which is reported only while the device has a
// network. This case points the ad server at such a host before the settings are fixed.
TEST(WebManagerHostNotResolved, CodeSixIsReportedOnlyWithTheNetworkUp) {
    ASSERT_TRUE(nimbo::SdkSettings::provide("tls", "1@nohost.invalid"));
    recordtest::Reports reports;
    for (bool network : {false, true}) {
        SCOPED_TRACE(network ? "network up" : "no network");
        jvm::answer("NBHelper", "getNetworkIsAvailable", network ? "true" : "false");
        int calls = 0;
        bool success = true;
        WebManager::getInstance()->sendInitRequest(nimbo::TracedItemInit(), [&](RespondItem& r) {
            success = r.getSuccess();
            ++calls;
        });
        ASSERT_TRUE(pump([&calls] { return calls == 1; }, std::chrono::seconds(60)));
        EXPECT_FALSE(success);
        const auto heard = reports.take();
        if (network) {
            EXPECT_EQ(heard,
                      (std::vector<recordtest::Report>{{"NetworkError", "Init Request", "us|Code: 6"}}));
        } else {
            EXPECT_TRUE(heard.empty());
        }
    }
}
