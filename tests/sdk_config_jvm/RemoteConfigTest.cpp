// The remote configuration: its fetch through the Java start entry, one request in flight, 304, the
// cache, and the update gate.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/config/RemoteConfigManager.h"
#include "sdk/config/WebManager.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::answer;
using configtest::bucketUrl;
using configtest::drainWorker;
using configtest::pump;
using configtest::remoteConfigTarget;
using configtest::stored;
using configtest::writableFile;

class RemoteConfigTest : public configtest::ConfigTest {
protected:
    size_t heardOnStart() { return jvm::callsOf(jvm::peek(), "RemoteConfig", "onStart").size(); }

    // A record installed by one successful fetch of this body.
    void install(const std::string& body) {
        server().script("GET", remoteConfigTarget(), {answer(200, body)});
        const size_t before = heardOnStart();
        jvm::fire("RemoteConfig", "start");
        jvm::drainJava();
        ASSERT_TRUE(pump([&] { return heardOnStart() == before + 1; }));
        drainWorker();
    }
};

TEST_F(RemoteConfigTest, ASecondStartWhileTheFirstIsInFlightNeverReachesOnStart) {
    loopback::Answer slow = answer(200, R"({"lastest_version":"2.0"})", "r1");
    slow.delayBeforeStatus = std::chrono::milliseconds(300);
    server().script("GET", remoteConfigTarget(), {slow});
    jvm::fire("RemoteConfig", "start");
    jvm::fire("RemoteConfig", "start");
    jvm::drainJava();
    ASSERT_TRUE(pump([&] { return heardOnStart() == 1; }));
    configtest::pump([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(heardOnStart(), 1u);
    EXPECT_EQ(server().count("GET", remoteConfigTarget()), 1u);
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "RemoteConfig", "onStart")[0].args, (jvm::JavaArgs{true}));
    drainWorker();
    EXPECT_EQ(RemoteConfig::getInstance()->getLastestVersion(), "2.0");
    EXPECT_EQ(writableFile("remoteconfig.json"), R"({"lastest_version":"2.0"})");
    EXPECT_EQ(stored(bucketUrl(remoteConfigTarget())), "r1");
    EXPECT_TRUE(RemoteConfig::getInstance()->isUpToDate());
}

TEST_F(RemoteConfigTest, NotModifiedCallsBackTrueAndLeavesUpToDateAlone) {
    server().script("GET", remoteConfigTarget(), {answer(304, "")});
    jvm::fire("RemoteConfig", "start");
    jvm::drainJava();
    ASSERT_TRUE(pump([&] { return heardOnStart() == 1; }));
    EXPECT_EQ(jvm::callsOf(jvm::peek(), "RemoteConfig", "onStart")[0].args, (jvm::JavaArgs{true}));
    EXPECT_FALSE(RemoteConfig::getInstance()->isUpToDate());
    drainWorker();
    EXPECT_EQ(writableFile("remoteconfig.json"), "");
}

TEST_F(RemoteConfigTest, AFailureNeverCallsBack) {
    server().script("GET", remoteConfigTarget(), {answer(404, "")});
    jvm::fire("RemoteConfig", "start");
    jvm::drainJava();
    ASSERT_TRUE(pump([&] { return server().count("GET", remoteConfigTarget()) == 1; }));
    configtest::pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(heardOnStart(), 0u);
}

TEST_F(RemoteConfigTest, ThreeFailuresThirtySecondsApartThenNothing) {
    server().script("GET", remoteConfigTarget(), {answer(500, "")});
    // Each failure is reported from the reply, which also sets the retry timer.
    size_t failures = 0;
    auto failed = [&](size_t n) {
        return pump([&] {
            failures += reports.take().size();
            return failures == n;
        });
    };
    jvm::fire("RemoteConfig", "start");
    jvm::drainJava();
    ASSERT_TRUE(failed(1));
    for (size_t n = 2; n <= 3; ++n) {
        configtest::advance(29.0f);
        configtest::pump([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(server().count("GET", remoteConfigTarget()), n - 1) << "not before 30 s";
        configtest::advance(1.0f);
        ASSERT_TRUE(failed(n));
    }
    configtest::advance(300.0f);
    configtest::pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(server().count("GET", remoteConfigTarget()), 3u) << "the cycle has ended";
    EXPECT_EQ(heardOnStart(), 0u);
}

// A stored entity tag whose cache file is gone or cut short is not sent: the whole file comes.
class RemoteConfigLostCacheTest : public RemoteConfigTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        nimbo::WebManager::storeETag(bucketUrl(remoteConfigTarget()), "r1");
        if (*GetParam()) {
            configtest::writeWritableFile("remoteconfig.json", GetParam());
        }
        RemoteConfigTest::SetUp();
    }
};

TEST_P(RemoteConfigLostCacheTest, TheStoredTagIsNotSentAndTheWholeFileComes) {
    server().script("GET", remoteConfigTarget(), {answer(200, R"({"lastest_version":"2.0"})", "r1")});
    jvm::fire("RemoteConfig", "start");
    jvm::drainJava();
    ASSERT_TRUE(pump([&] { return heardOnStart() == 1; }));
    drainWorker();
    const auto request = server().last("GET", remoteConfigTarget());
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->header("If-None-Match"));
    EXPECT_EQ(RemoteConfig::getInstance()->getLastestVersion(), "2.0");
    EXPECT_TRUE(RemoteConfig::getInstance()->isUpToDate());
    EXPECT_EQ(writableFile("remoteconfig.json"), R"({"lastest_version":"2.0"})");
}

INSTANTIATE_TEST_SUITE_P(Caches, RemoteConfigLostCacheTest,
                         ::testing::Values("", R"({"lastest_version":"2.0")"),
                         [](const ::testing::TestParamInfo<const char*>& cache) {
                             return std::string(*cache.param ? "CutShort" : "Gone");
                         });

TEST_F(RemoteConfigTest, TheUpdateGateComparesTheAppsVersion) {
    // The app reports version 1.0.0 (the development profile).
    const struct {
        const char* body;
        bool needUpdate;
        bool mandatory;
    } cases[] = {
        {R"({"min_version":"","min_versions":""})", false, false},
        {R"({"min_version":"1.0.1","mandatory_version":"1.0.0"})", true, false},
        {R"({"min_version":"1.0.1","mandatory_version":"1.2"})", true, true},
        {R"({"min_version":"0.9","min_versions":"0.8, 1.0.0"})", true, false},
        {R"({"min_version":"0.9","min_versions":"1.0"})", false, false},
        {R"({"min_version":"0.9","min_versions":"1.0.0","mandatory_versions":"1.0.0,"})", true, true},
        {R"({"min_version":"0.9","mandatory_version":"2.0"})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        install(c.body);
        EXPECT_EQ(RemoteConfig::getInstance()->needUpdate(), c.needUpdate);
        EXPECT_EQ(RemoteConfig::getInstance()->isMandatory(), c.mandatory);
    }
}

TEST_F(RemoteConfigTest, ThePromptIsDueEveryPromptsPlusOneOpens) {
    const struct {
        int prompts;
        int opens;
        bool shown;
    } cases[] = {
        {-1, 1, false}, {0, 0, true}, {0, 5, true},  {1, 0, false},      {1, 1, true},        {1, 2, false},
        {1, 3, true},   {2, 4, true}, {2, 3, false}, {INT_MAX, 1, true}, {INT_MAX, 0, false},
    };
    int installed = INT_MIN;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.prompts) + " prompts, " + std::to_string(c.opens) + " opens");
        if (c.prompts != installed) {
            install(R"({"update_prompts":)" + std::to_string(c.prompts) + "}");
            installed = c.prompts;
        }
        jvm::seedUserDefaults(R"({"sta_playtimes":{"type":"int","value":)" + std::to_string(c.opens) + "}}");
        EXPECT_EQ(RemoteConfig::getInstance()->isShow(), c.shown);
    }
}

}  // namespace
