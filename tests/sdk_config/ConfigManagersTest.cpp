// The configuration managers and façades without a Java side: defaults, lookups by type, whole
// snapshots under concurrent replacement, and restarts from another thread against replies on the
// SDK loop (the thread sanitizer build runs these).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/config/AppConfig.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManager.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/config/RemoteConfigManager.h"
#include "sdk/core/Clock.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkLoop.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::AppConfigItem;
using nimbo::AppConfigManagerAux;

std::shared_ptr<const AppConfigItem> record(const std::string& json) {
    auto item = std::make_shared<AppConfigItem>();
    item->deserialize(json);
    return item;
}

TEST(AppConfig, BeforeAnyConfigurationTheGettersGiveTheDefaults) {
    AppConfig* config = AppConfig::getInstance();
    EXPECT_FALSE(config->getIsStartInterstitial());
    EXPECT_FLOAT_EQ(config->getCBIntervalRequest(), 30.0f);
    EXPECT_EQ(config->getStaCountries(), "US,CA,AU,GB,DE,FR");
    EXPECT_EQ(config->getIPServers(), "");
    EXPECT_FALSE(config->isUpToDate());
    EXPECT_EQ(config->getCustomCBData().id, -1);
    RemoteConfig* remote = RemoteConfig::getInstance();
    EXPECT_FALSE(remote->needUpdate()) << "no versions: no update";
    EXPECT_EQ(remote->getLastestVersion(), "");
    EXPECT_FLOAT_EQ(remote->getGameFunctionSettingFloat("x", 2.0f), 2.0f);
}

TEST(AppConfig, SettingsAreLookedUpInTheMapOfTheirTypeOnly) {
    const char* key = "APPCONFIG_S3_AppRestartWaitingTimes";
    AppConfig* config = AppConfig::getInstance();
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat(key, 7200.0f), 7200.0f) << "absent";
    AppConfigManagerAux::getInstance().install(
        record(R"({"game_function_setting":{")" + std::string(key) + R"(":"3600"}})"));
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat(key, 7200.0f), 7200.0f) << "a text";
    EXPECT_EQ(config->getGameFunctionSettingString(key, ""), "3600");
    AppConfigManagerAux::getInstance().install(
        record(R"({"game_function_setting":{")" + std::string(key) + R"(":3600,"on":true}})"));
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat(key, 7200.0f), 3600.0f) << "a number";
    EXPECT_EQ(config->getGameFunctionSettingString(key, "d"), "d");
    EXPECT_TRUE(config->getGameFunctionSettingBool("on", false));
    EXPECT_FALSE(config->getGameFunctionSettingBool(key, false));
    EXPECT_FALSE(config->getGameFunctionSettingBool("On", false)) << "keys match exactly";
}

// Records whose members agree with each other: a reader that sees "n" in one and n in the other has
// seen one whole record.
TEST(AppConfig, ReadersSeeWholeRecordsWhileTheyAreReplaced) {
    constexpr int kReplacements = 1000;
    std::vector<std::shared_ptr<const AppConfigItem>> records;
    for (int n = 1; n <= kReplacements; ++n) {
        records.push_back(record(R"({"sta_countries":")" + std::to_string(n) + R"(","cb_interval_req":)" +
                                 std::to_string(n) + R"(,"game_function_setting":{"n":)" + std::to_string(n) +
                                 "}}"));
    }
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            AppConfig* config = AppConfig::getInstance();
            while (!done.load()) {
                const auto snapshot = nimbo::AppConfigManager::getInstance()->getAppConfigItem();
                const float interval = snapshot->getCBIntervalRequest();
                const auto found = snapshot->getGameFunctionSettingFloat().find("n");
                if (interval != 30.0f &&
                    (snapshot->getStaCountries() != std::to_string(static_cast<int>(interval)) ||
                     found == snapshot->getGameFunctionSettingFloat().end() || found->second != interval)) {
                    ++torn;
                }
                // The façade's copies are whole too.
                const std::string countries = config->getStaCountries();
                if (countries.empty() || config->getGameFunctionSettingFloat("n", 0.0f) < 0.0f) {
                    ++torn;
                }
                ++reads;
            }
        });
    }
    for (const auto& item : records) {
        AppConfigManagerAux::getInstance().install(item);
    }
    while (reads.load() < 3000) {
        std::this_thread::yield();
    }
    done = true;
    for (std::thread& t : readers) {
        t.join();
    }
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), std::to_string(kReplacements));
}

// Resumes after long sleeps restart the fetch from their own thread while replies arrive on the SDK
// loop: at most one request is ever in flight, and nothing races.
TEST(AppConfigManager, RestartsFromAnotherThreadNeverOverlapARequestInFlight) {
    loopback::Server& server = sdktest::server();
    loopback::Answer slow;
    slow.status = 500;
    slow.delayBeforeStatus = std::chrono::milliseconds(20);
    // Without a Java side the package and version are empty: this is the path asked.
    server.script("GET", "/pellumres/projconfig2//.json", {slow});
    std::atomic<std::int64_t> now{1700000000};
    nimbo::Clock::setDeviceSource([&now] { return now.load(); });
    std::atomic<int> results{0};
    nimbo::AppConfigManager::getInstance()->setCacheCallback([&results](bool) { ++results; });
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(sdktest::pumpUntil([&] { return results.load() == 1; }));

    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 0; i < 40; ++i) {
            nimbo::SdkLoop::pause();
            now += 100;
            nimbo::SdkLoop::resume();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        done = true;
    });
    sdktest::pumpUntil([&] { return done.load(); });
    java.join();
    // Every request answered and heard, and none on its way for 200 ms: a request of the last restart
    // that reached the server only after the case would report its answer into the next case.
    auto quietSince = std::chrono::steady_clock::now();
    sdktest::pumpUntil(
        [&] {
            const auto at = std::chrono::steady_clock::now();
            if (server.requests("GET", "/pellumres/projconfig2//.json").size() !=
                static_cast<size_t>(results.load())) {
                quietSince = at;
            }
            return at - quietSince >= std::chrono::milliseconds(200);
        },
        std::chrono::seconds(5));
    nimbo::AppConfigManager::getInstance()->setCacheCallback({});
    nimbo::Clock::setDeviceSource({});

    const auto requests = server.requests("GET", "/pellumres/projconfig2//.json");
    EXPECT_GE(requests.size(), 2u);
    EXPECT_TRUE(loopback::noOverlap(requests));
}

}  // namespace
