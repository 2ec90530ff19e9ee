// Records built on two threads at once while the recorder starts and the lookup answers on the SDK
// loop: run without a JVM, so that ThreadSanitizer (which skips the JVM programs) sees every access.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "sdk/stats/IPServer.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::IPServer;
using nimbo::Sta;

TEST(StaThreads, RecordsBuiltOnTwoThreadsSeeTheIdentityAndTheCountryWhole) {
    loopback::Answer germany;
    germany.body = R"({"countryCode":"de","query":"203.0.113.9"})";
    sdktest::server().script("GET", "/json", {germany});

    // Written by the callback on both builder threads and read by the test thread while they run,
    // hence atomic.
    std::atomic<int> built{0};
    std::atomic<bool> torn{false};
    Sta* sta = Sta::getInstance();
    sta->setEventCallback([&built, &torn](const char*, const char* json) {
        const std::string text = json;
        // Before start the identity is empty; after it, whole.
        const bool before = text.find(R"("app_id":"")") != std::string::npos;
        // The app id and the version are set by the same call to start, so a record with one but
        // not the other was built from a half-set identity.
        const bool after = text.find(R"("app_id":"app-1")") != std::string::npos &&
                           text.find(R"("version":"007")") != std::string::npos;
        const bool country = text.find(R"("country":"")") != std::string::npos ||
                             text.find(R"("country":"de")") != std::string::npos;
        if (!(before || after) || !country) {
            torn = true;
        }
        ++built;
        return false;
    });

    std::atomic<bool> stop{false};
    auto builder = [sta, &stop](int level) {
        while (!stop) {
            sta->onEventLevel(level, Sta::LevelWin, false, false, 0, 0, 0, 0, nullptr);
            sta->onBonus("coin", level);
        }
    };
    std::thread engine(builder, 1);
    std::thread java(builder, 2);
    std::thread starter([sta] { sta->start("app-1", "dev-1", "007"); });
    IPServer::getInstance()->start();
    const bool answered = sdktest::pumpUntil([] { return IPServer::getInstance()->status(); });
    // Records built after the answer matter as well, so the test waits for more than 100 beyond
    // this count before it stops the builders.
    const int atAnswer = built.load();
    sdktest::pumpUntil([&built, atAnswer] { return built.load() > atAnswer + 100; });
    // Must come before the joins, as the builders loop until it is set. The EXPECTs wait until
    // after the joins, and no ASSERT stands before them: leaving the function with a joinable
    // thread would end the program.
    stop = true;
    engine.join();
    java.join();
    starter.join();

    EXPECT_TRUE(answered);
    EXPECT_FALSE(torn);
    EXPECT_EQ(IPServer::getInstance()->get("country"), "DE");
    std::string last;
    // The other threads have been joined, so the callback runs on this thread alone and a plain
    // string will do.
    sta->setEventCallback([&last](const char*, const char* json) {
        last = json;
        return false;
    });
    sta->onEventEnterForeground();
    EXPECT_NE(last.find(R"("country":"de")"), std::string::npos) << last;
}

}  // namespace
