// The server time against the loopback server's three time routes: which values are taken, the
// "Date" fallback, the order of the endpoints, the carrying forward on the monotonic clock and the
// triggers of a synchronisation. A program without a JVM: the service needs no Java, and
// ThreadSanitizer runs its concurrency case.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/Clock.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/stats/TimeServer.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::TimeServer;

constexpr char kRoute0[] = "/rest/api3.do?api=mtop.common.getTimestamp";
constexpr char kRoute1[] = "//ajax/queryServerData.html";
constexpr char kRoute2[] = "/config/get_time";
constexpr char kDate[] = "Date: Sun, 06 Nov 1994 08:49:37 GMT";
constexpr std::int64_t kDateSeconds = 784111777;

loopback::Answer answer(int status, const std::string& body, const std::string& dateLine = "") {
    loopback::Answer a;
    a.status = status;
    a.body = body;
    a.dateLine = dateLine;
    return a;
}

class TimeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server();
        // The monotonic clock is the test's: a time is carried forward only when the test says.
        nimbo::Clock::setLoopSource([this]() -> std::optional<std::int64_t> { return monoMicros_.load(); });
    }
    void TearDown() override { nimbo::Clock::setLoopSource(nullptr); }

    loopback::Server& server() { return sdktest::server(); }
    TimeServer* time() { return TimeServer::getInstance(); }

    void script(loopback::Answer first, loopback::Answer second, loopback::Answer third) {
        server().script("GET", kRoute0, {std::move(first)});
        server().script("GET", kRoute1, {std::move(second)});
        server().script("POST", kRoute2, {std::move(third)});
    }
    // Ticks the SDK loop until the service holds a time.
    bool synchronised() {
        return sdktest::pumpUntil([this] { return time()->isValid(); });
    }
    void advance(std::chrono::milliseconds by) { monoMicros_ += by.count() * 1000; }
    size_t asked(int endpoint) {
        const char* routes[] = {kRoute0, kRoute1, kRoute2};
        return server().count(endpoint == 2 ? "POST" : "GET", routes[endpoint]);
    }

    std::atomic<std::int64_t> monoMicros_{5'000'000'000};
};

// Which answer gives which time: the pointer's value when it is one, else the "Date" line of the
// same 2xx answer; answers outside 2xx are skipped whatever they hold.
TEST_F(TimeServerTest, EachEndpointGivesItsValueOrItsDateLine) {
    const loopback::Answer missing =
        answer(404, "{\"data\":{\"t\":\"7000000\"},\"serverTime\":7000000}", kDate);
    const loopback::Answer failing = answer(500, "{\"time\":7000}", kDate);
    const struct {
        const char* name;
        loopback::Answer first, second, third;
        std::int64_t expected;
        int endpoint;  // that gave the time
    } cases[] = {
        {"text at /data/t", answer(200, "{\"data\":{\"t\":\"5000123\"}}"), missing, missing, 5000, 0},
        {"number at /serverTime", missing, answer(200, "{\"serverTime\":5000123}"), missing, 5000, 1},
        {"seconds at /time", missing, failing, answer(200, "{\"time\":5000}"), 5000, 2},
        {"a leading number of a text", answer(200, "{\"data\":{\"t\":\"  +5000999ms\"}}"), missing, missing,
         5000, 0},
        {"0", missing, missing, answer(200, "{\"time\":0}", kDate), kDateSeconds, 2},
        {"negative", missing, missing, answer(200, "{\"time\":-5}", kDate), kDateSeconds, 2},
        {"real", missing, missing, answer(200, "{\"time\":2.5}", kDate), kDateSeconds, 2},
        {"text without digits", missing, missing, answer(200, "{\"time\":\"abc\"}", kDate), kDateSeconds, 2},
        {"null", missing, missing, answer(200, "{\"time\":null}", kDate), kDateSeconds, 2},
        {"object", missing, missing, answer(200, "{\"time\":{\"s\":5000}}", kDate), kDateSeconds, 2},
        {"milliseconds below a second", answer(200, "{\"data\":{\"t\":999}}", kDate), missing, missing,
         kDateSeconds, 0},
        {"pointer missing", missing, answer(200, "{\"server\":5000123}", kDate), missing, kDateSeconds, 1},
        {"unparsable body", answer(200, "<html>busy</html>", kDate), missing, missing, kDateSeconds, 0},
        {"garbage, then no answer at all", answer(200, "\xff\xfe\x01", ""),
         [] {
             loopback::Answer dropped;
             dropped.close = loopback::Answer::Close::NoAnswer;
             return dropped;
         }(),
         answer(200, "{\"time\":5000}"), 5000, 2},
    };
    time()->start(true);  // started without a synchronisation; each case asks for one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.first, c.second, c.third);
        server().reset();
        time()->invalidate(true);
        ASSERT_TRUE(synchronised());
        EXPECT_EQ(time()->now(), c.expected);
        // Asked in order, each once, up to the one that answered.
        for (int endpoint = 0; endpoint < 3; ++endpoint) {
            EXPECT_EQ(asked(endpoint), endpoint <= c.endpoint ? 1u : 0u) << "endpoint " << endpoint;
        }
    }
}

TEST_F(TimeServerTest, RequestsAreSentAsWritten) {
    const loopback::Answer missing = answer(404, "");
    script(missing, missing, answer(200, "{\"time\":5000}"));
    time()->start(false);
    ASSERT_TRUE(synchronised());
    const std::vector<loopback::Request> requests = server().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, std::string("GET ") + kRoute0);
    // Two slashes after the host, as written.
    EXPECT_EQ(requests[1].method + " " + requests[1].target, std::string("GET ") + kRoute1);
    EXPECT_EQ(requests[2].method + " " + requests[2].target, std::string("POST ") + kRoute2);
    EXPECT_EQ(requests[2].body, "{}");
    for (const loopback::Request& request : requests) {
        EXPECT_EQ(request.listener, loopback::Listener::Tls);
        EXPECT_FALSE(request.header("Content-Type")) << request.target;
        EXPECT_FALSE(request.header("User-Agent")) << request.target;
    }
}

TEST_F(TimeServerTest, AStalledHandshakeEndsInItsConnectTimeout) {
    // The first service takes the connection and never completes the handshake.
    const int stalled = server().startListener(loopback::Listener::StalledTls);
    ASSERT_TRUE(nimbo::SdkSettings::provide("time0", std::to_string(stalled)));
    script(answer(200, "{\"data\":{\"t\":\"9000000\"}}"), answer(200, "{\"serverTime\":5000123}"),
           answer(200, "{\"time\":7000}"));
    time()->start(false);
    // The client's own connect timeout is 45 s: the endpoint's 3 s ends the wait.
    const auto first = time()->pendingRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getTimeoutForConnect(), 3);
    EXPECT_NE(first->getUrl().find("/rest/api3.do?api=mtop.common.getTimestamp"), std::string::npos);
    ASSERT_TRUE(sdktest::pumpUntil([this] {
        const auto out = time()->pendingRequest();
        return out && out->getUrl().find("//ajax/queryServerData.html") != std::string::npos;
    }));
    EXPECT_EQ(time()->pendingRequest()->getTimeoutForConnect(), 3);
    ASSERT_TRUE(synchronised());
    EXPECT_EQ(time()->now(), 5000);
    EXPECT_EQ(asked(0), 0u);
    EXPECT_EQ(asked(1), 1u);
}

TEST_F(TimeServerTest, TheTimeGoesOnWithTheMonotonicClockNotTheDevice) {
    script(answer(200, "{\"data\":{\"t\":\"5000123\"}}"), answer(404, ""), answer(404, ""));
    time()->start(false);
    ASSERT_TRUE(synchronised());
    EXPECT_TRUE(time()->hasCache());
    EXPECT_EQ(time()->now(), 5000);
    // The player moves the device clock a day ahead; two seconds pass.
    nimbo::Clock::setDeviceSource([] { return std::int64_t{1'900'000'000}; });
    advance(std::chrono::milliseconds(2999));
    EXPECT_EQ(time()->now(), 5002);
    EXPECT_EQ(time()->utc(), 5002);
    EXPECT_EQ(time()->last(), 5002);
    nimbo::Clock::setDeviceSource(nullptr);

    // Forgetting the validity keeps the last time going, and sends nothing.
    server().reset();
    time()->invalidate(false);
    EXPECT_FALSE(time()->isValid());
    EXPECT_EQ(time()->now(), 0);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(time()->last(), 5003);
    EXPECT_TRUE(time()->hasCache());
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(server().requests().size(), 0u);
}

TEST_F(TimeServerTest, OnlyTheListedTriggersSynchronise) {
    script(answer(200, "{\"data\":{\"t\":\"5000123\"}}"), answer(404, ""), answer(404, ""));
    // Not started: nothing.
    time()->sync();
    time()->onResume();
    EXPECT_EQ(time()->now(), 0);
    // Started without auto-sync: the return to the foreground sends nothing either.
    time()->start(true);
    time()->onPause();
    time()->onResume();
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(server().requests().size(), 0u);
    // A start that allows it synchronises; once a time is held, neither a start nor a return asks.
    time()->start(false);
    ASSERT_TRUE(synchronised());
    server().reset();
    time()->start(false);
    time()->onResume();
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(server().requests().size(), 0u);
}

TEST_F(TimeServerTest, ACycleThatFailsEverywhereStartsOverAtTheFirstEndpoint) {
    // A lower-case header name and a date without its zone are no "Date" line.
    loopback::Answer lowerCase = answer(200, "{}", "");
    lowerCase.headers = {"date: Sun, 06 Nov 1994 08:49:37 GMT"};
    loopback::Answer noZone = answer(200, "nonsense", "Date: Sun, 06 Nov 1994 08:49:37");
    script(lowerCase, noZone, answer(503, "{\"time\":5000}", kDate));
    time()->start(false);
    ASSERT_TRUE(sdktest::pumpUntil([this] { return asked(2) == 1; }));
    // No retry of its own: only a trigger begins the next cycle, at endpoint 0.
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(server().requests().size(), 3u);
    EXPECT_FALSE(time()->isValid());
    EXPECT_EQ(time()->last(), 0);
    script(answer(200, "{\"data\":{\"t\":\"6000000\"}}"), answer(404, ""), answer(404, ""));
    server().reset();
    // The answer of the last endpoint may still be on its way to the loop: the return asks only once
    // nothing is in flight.
    ASSERT_TRUE(sdktest::pumpUntil([this] {
        time()->onResume();
        return asked(0) == 1;
    }));
    ASSERT_TRUE(synchronised());
    EXPECT_EQ(time()->now(), 6000);
    EXPECT_EQ(server().requests().size(), 1u);
}

TEST(TimeServerDates, HeaderDatesAreCutOutAsWritten) {
    const struct {
        const char* headers;
        const char* date;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nServer: x\r\n",
         "Sun, 06 Nov 1994 08:49:37 GMT"},
        {"HTTP/1.1 200 OK\r\ndate: Sun, 06 Nov 1994 08:49:37 GMT\r\n", ""},
        {"HTTP/1.1 200 OK\r\nDate:Sun, 06 Nov 1994 08:49:37 GMT\r\n", ""},
        {"HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 +0000\r\n", ""},
        // The first "Date: " wins, and the text runs to the first "GMT" after it.
        {"Date: Mon, 07 Nov 1994 08:49:37\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\n",
         "Mon, 07 Nov 1994 08:49:37\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeServer::parseHeaderDate(c.headers), c.date) << c.headers;
    }
}

TEST(TimeServerDates, DatesReadAsUtcInEveryZone) {
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kathmandu", "Pacific/Chatham"}) {
        SCOPED_TRACE(zone);
        ::setenv("TZ", zone, 1);
        ::tzset();
        EXPECT_EQ(TimeServer::parse("Sun, 06 Nov 1994 08:49:37 GMT"), kDateSeconds);
        // Summer in the northern zones.
        EXPECT_EQ(TimeServer::parse("Tue, 15 Jul 2025 12:00:00 GMT"), 1752580800);
        EXPECT_EQ(TimeServer::parse(""), 0);
        // What the format cannot read stays zero: no time of 1 or more comes of it.
        EXPECT_LT(TimeServer::parse("yesterday"), 1);
        EXPECT_EQ(TimeServer::parse("Sun, 06 Nov 1994"), 784080000);
    }
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

// Two threads start the service at once, readers poll it all along: one request is out at a time,
// and a reader sees either no time or the synchronised one.
TEST_F(TimeServerTest, ConcurrentStartsSendOneRequestAndReadersNeverSeeHalfATime) {
    loopback::Answer slow = answer(200, "{\"data\":{\"t\":\"5000123\"}}");
    slow.delayBeforeStatus = std::chrono::milliseconds(200);
    script(slow, answer(404, ""), answer(404, ""));
    std::atomic<bool> done{false};
    std::atomic<int> oddReadings{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([this] {
            for (int n = 0; n < 50; ++n) {
                time()->start(false);
                time()->onResume();
            }
        });
    }
    threads.emplace_back([this, &done, &oddReadings] {
        while (!done.load()) {
            const std::int64_t now = time()->now();
            if (now != 0 && (now < 5000 || now > 5001)) {
                ++oddReadings;
            }
        }
    });
    for (size_t i = 0; i < 2; ++i) {
        threads[i].join();
    }
    ASSERT_TRUE(synchronised());
    done = true;
    threads[2].join();
    EXPECT_EQ(asked(0), 1u);
    EXPECT_EQ(oddReadings.load(), 0);
    EXPECT_EQ(time()->now(), 5000);
}

}  // namespace
