#include "sdk/core/PendingWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Schedule.h"
#include "tests/sdk/SdkTestSupport.h"

// A request or a worker task is pending from the call that starts it until its completion waits on
// the SDK loop: once nothing is pending, one tick of the loop delivers everything begun before, however
// slowly the machine answered.
namespace {

using nimbo::PendingWork;
using nimbo::network::HttpClient;
using nimbo::network::HttpRequest;

// Waits, without ticking the loop, until nothing is pending.
bool settles() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PendingWork::count() != 0) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(PendingWork, RequestsOfBothModesArePendingUntilTheirAnswerWaitsOnTheLoop) {
    loopback::Answer slow;
    slow.body = "late";
    slow.delayBeforeStatus = std::chrono::milliseconds(200);
    sdktest::server().script("GET", "/slow", {slow, slow});
    int answered = 0;
    for (bool queued : {false, true}) {
        auto request = sdktest::request(HttpRequest::Type::GET, sdktest::server().plainUrl("/slow"));
        request->setResponseCallback([&answered](HttpClient*, const auto&) { ++answered; });
        queued ? HttpClient::getInstance()->send(request) : HttpClient::getInstance()->sendImmediate(request);
        EXPECT_EQ(PendingWork::count(), 1) << (queued ? "queued" : "immediate");
        ASSERT_TRUE(settles());
        EXPECT_EQ(answered, queued ? 1 : 0) << "the answer waits for the loop";
        nimbo::Schedule::getInstance()->update(0.0f);
        EXPECT_EQ(answered, queued ? 2 : 1);
    }
}

TEST(PendingWork, AWorkerTaskIsPendingUntilItsCompletionWaitsOnTheLoop) {
    std::atomic<bool> release{false};
    bool done = false;
    nimbo::addAsyncTask(
        [&release] {
            while (!release) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        },
        [&done](bool) { done = true; });
    nimbo::addAsyncTask({}, {});
    EXPECT_EQ(PendingWork::count(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(PendingWork::count(), 2) << "the first task still runs";
    release = true;
    ASSERT_TRUE(settles());
    EXPECT_FALSE(done);
    nimbo::Schedule::getInstance()->update(0.0f);
    EXPECT_TRUE(done);
}

}  // namespace
