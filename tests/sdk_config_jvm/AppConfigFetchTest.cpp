// The app configuration's fetch cycle against the bucket on the loopback server: the exact URL, the
// entity tag kept with the cache, 304, refused bodies, failed writes, the retries and the restart.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "sdk/config/AppConfig.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/Clock.h"
#include "sdk/core/SdkLoop.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::answer;
using configtest::appConfigTarget;
using configtest::bucketUrl;
using configtest::drainWorker;
using configtest::pump;
using configtest::stored;
using configtest::writableFile;

const std::string kFrance = R"({"sta_countries":"FR","game_function_setting":{"x":1}})";

class AppConfigFetchTest : public configtest::ConfigTest {
protected:
    // One fetch answered by the given script; waits for its result and its cache write.
    void fetch(std::vector<loopback::Answer> answers) {
        server().script("GET", appConfigTarget(), std::move(answers));
        const size_t before = cacheResults().size();
        AppConfig::cacheAppConfigInner();
        ASSERT_TRUE(waitForAppConfigResults(before + 1));
        drainWorker();
    }

    std::string countries() { return AppConfig::getInstance()->getStaCountries(); }
};

TEST_F(AppConfigFetchTest, TheTagIsStoredWithTheCachedBodyAndRevalidatesTheNextFetch) {
    fetch({answer(200, kFrance, "abc")});
    EXPECT_EQ(cacheResults(), (std::vector<bool>{true}));
    const auto first = server().last("GET", appConfigTarget());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->target, appConfigTarget()) << "the exact bucket path, no query";
    EXPECT_FALSE(first->header("If-None-Match"));
    EXPECT_EQ(countries(), "FR");
    EXPECT_EQ(writableFile("appconfig.json"), kFrance);
    EXPECT_EQ(stored(bucketUrl(appConfigTarget())), "abc");
    EXPECT_TRUE(AppConfig::getInstance()->isUpToDate());

    // The same tag comes back: 304 keeps the record and the cache and still reports success.
    fetch({answer(200, R"({"sta_countries":"DE"})", "abc")});
    const auto second = server().last("GET", appConfigTarget());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->header("If-None-Match"), "\"abc\"");
    EXPECT_EQ(second->status, 304);
    EXPECT_EQ(cacheResults(), (std::vector<bool>{true, true}));
    EXPECT_EQ(countries(), "FR");
    EXPECT_EQ(writableFile("appconfig.json"), kFrance);
}

TEST_F(AppConfigFetchTest, ABodyThatIsNotAnObjectIsAFailureThatKeepsRecordCacheAndTag) {
    fetch({answer(200, kFrance, "v1")});
    for (const char* body : {"7", "not json", "[1]"}) {
        SCOPED_TRACE(body);
        fetch({answer(200, body, "v2")});
        EXPECT_EQ(cacheResults().back(), false);
        EXPECT_EQ(countries(), "FR");
        EXPECT_EQ(writableFile("appconfig.json"), kFrance);
        EXPECT_EQ(stored(bucketUrl(appConfigTarget())), "v1");
    }
    // The refusal runs the retry path.
    const size_t asked = server().count("GET", appConfigTarget());
    const size_t heard = cacheResults().size();
    advance(30.0f);
    ASSERT_TRUE(server().waitFor("GET", appConfigTarget(), asked + 1));
    ASSERT_TRUE(waitForAppConfigResults(heard + 1));
}

TEST_F(AppConfigFetchTest, AnEmptyObjectGivesTheDefaults) {
    fetch({answer(200, kFrance, "v1")});
    fetch({answer(200, "{}", "v2")});
    EXPECT_EQ(cacheResults(), (std::vector<bool>{true, true}));
    EXPECT_EQ(countries(), "US,CA,AU,GB,DE,FR");
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("x", -1.0f), -1.0f);
    EXPECT_EQ(writableFile("appconfig.json"), "{}");
    EXPECT_EQ(stored(bucketUrl(appConfigTarget())), "v2");
}

TEST_F(AppConfigFetchTest, AFailedCacheWriteKeepsTheOldFileAndItsTag) {
    fetch({answer(200, kFrance, "v1")});
    reports.take();
    // Files may not grow past 1 KiB for a moment: the new body cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string large =
        R"({"sta_countries":"DE","local_cb_version":")" + std::string(4000, '9') + "\"}";
    fetch({answer(200, large, "v2")});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);

    EXPECT_EQ(cacheResults(), (std::vector<bool>{true, true}));
    EXPECT_EQ(countries(), "DE") << "the record stays in memory";
    EXPECT_EQ(writableFile("appconfig.json"), kFrance);
    EXPECT_EQ(stored(bucketUrl(appConfigTarget())), "v1");
    const auto heard = reports.take();
    EXPECT_NE(
        std::find(heard.begin(), heard.end(),
                  recordtest::Report{"FileSystemError", "AppConfigManagerAux", "writeStringToFile failed"}),
        heard.end());
    // The next fetch revalidates the file that is still there.
    fetch({answer(200, kFrance, "v1")});
    EXPECT_EQ(server().last("GET", appConfigTarget())->header("If-None-Match"), "\"v1\"");
}

TEST_F(AppConfigFetchTest, ThreeFailuresThirtySecondsApartThenNothingUntilALongSleep) {
    std::int64_t now = 1700000000;
    nimbo::Clock::setDeviceSource([&now] { return now; });
    server().script("GET", appConfigTarget(), {answer(500, "")});
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(waitForAppConfigResults(1));
    for (size_t n = 2; n <= 3; ++n) {
        advance(29.0f);
        nimbo::Schedule::getInstance()->update(0.0f);
        EXPECT_EQ(server().count("GET", appConfigTarget()), n - 1) << "not before 30 s";
        advance(1.0f);
        ASSERT_TRUE(waitForAppConfigResults(n));
    }
    EXPECT_EQ(cacheResults(), (std::vector<bool>{false, false, false}));
    const auto heard = reports.take();
    ASSERT_EQ(heard.size(), 3u);
    // Network reasons carry the device's two-letter country.
    EXPECT_EQ(heard[0], (recordtest::Report{"NetworkError", "AppConfig Request", "us|Code: 500"}));
    advance(300.0f);
    configtest::pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(server().count("GET", appConfigTarget()), 3u) << "the cycle has ended";

    // A short sleep changes nothing; one longer than 90 s starts a new cycle from the resuming thread.
    nimbo::SdkLoop::pause();
    now += 60;
    nimbo::SdkLoop::resume();
    EXPECT_EQ(server().count("GET", appConfigTarget()), 3u);
    nimbo::SdkLoop::pause();
    now += 91;
    nimbo::SdkLoop::resume();
    ASSERT_TRUE(server().waitFor("GET", appConfigTarget(), 4));
    ASSERT_TRUE(waitForAppConfigResults(4));
    nimbo::Clock::setDeviceSource({});
}

// A stored entity tag whose cache file is gone or cut short: the tag is not sent, so the whole file
// comes and is cached again, rather than a 304 that would leave the packaged copy in use for good.
class AppConfigLostCacheTest : public AppConfigFetchTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        nimbo::WebManager::storeETag(bucketUrl(appConfigTarget()), "abc");
        if (*GetParam()) {
            configtest::writeWritableFile("appconfig.json", GetParam());
        }
        AppConfigFetchTest::SetUp();
    }
};

TEST_P(AppConfigLostCacheTest, TheStoredTagIsNotSentAndTheWholeFileComes) {
    fetch({answer(200, kFrance, "abc")});
    const auto request = server().last("GET", appConfigTarget());
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->header("If-None-Match"));
    EXPECT_EQ(request->status, 200);
    EXPECT_EQ(countries(), "FR");
    EXPECT_EQ(writableFile("appconfig.json"), kFrance);
    EXPECT_TRUE(AppConfig::getInstance()->isUpToDate());
    // The file is there again: the next fetch revalidates it.
    fetch({answer(200, kFrance, "abc")});
    EXPECT_EQ(server().last("GET", appConfigTarget())->header("If-None-Match"), "\"abc\"");
}

INSTANTIATE_TEST_SUITE_P(Caches, AppConfigLostCacheTest, ::testing::Values("", R"({"sta_countries":"FR")"),
                         [](const ::testing::TestParamInfo<const char*>& cache) {
                             return std::string(*cache.param ? "CutShort" : "Gone");
                         });

TEST_F(AppConfigFetchTest, TheJavaSideHearsEveryResultThroughTheStartEntry) {
    jvm::fire("OrvaneGameShow", "start");
    jvm::drainJava();
    server().script("GET", appConfigTarget(), {answer(200, kFrance), answer(500, "")});
    jvm::fire("OrvaneGameShow", "cacheAppConfig");
    jvm::drainJava();
    ASSERT_TRUE(pump([] { return jvm::callsOf(jvm::peek(), "AppConfig", "onCacheAppConfig").size() == 1; }));
    jvm::fire("AppConfig", "cacheAppConfig");
    jvm::drainJava();
    ASSERT_TRUE(pump([] { return jvm::callsOf(jvm::peek(), "AppConfig", "onCacheAppConfig").size() == 2; }));
    const auto heard = jvm::callsOf(jvm::take(), "AppConfig", "onCacheAppConfig");
    EXPECT_EQ(heard[0].args, (jvm::JavaArgs{true}));
    EXPECT_EQ(heard[1].args, (jvm::JavaArgs{false}));
}

}  // namespace

namespace {

// Loading at the first touch: the cached copy unless it is not an object, then the packaged one.
TEST(AppConfigLoading, ACachedCopyThatIsNotAnObjectIsPassedOverLikeAMissingOne) {
    recordtest::Reports reports;
    configtest::writeWritableFile("appconfig.json", "nonsense");
    // The packaged copy has game-function settings; the defaults have none.
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("02_DailyOpenLevel", -1.0f), 48.0f);
    EXPECT_EQ(reports.take(), (std::vector<recordtest::Report>{recordtest::json(
                                  "AppConfigItem", "Deserialize Error: json result is null.")}));
}

TEST(AppConfigLoading, AnArrayCacheIsPassedOverWithoutAReport) {
    recordtest::Reports reports;
    configtest::writeWritableFile("appconfig.json", "[1]");
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("02_DailyOpenLevel", -1.0f), 48.0f);
    EXPECT_TRUE(reports.take().empty());
}

TEST(AppConfigLoading, AGoodCacheComesFirst) {
    configtest::writeWritableFile("appconfig.json", R"({"sta_countries":"FR"})");
    EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), "FR");
    EXPECT_FLOAT_EQ(AppConfig::getInstance()->getGameFunctionSettingFloat("02_DailyOpenLevel", -1.0f), -1.0f);
}

}  // namespace
