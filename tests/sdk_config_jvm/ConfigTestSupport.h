#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/RecordShapes.h"

// What the configuration tests share: the loopback server with its canned answers, the bucket's
// targets, the SDK's reports, the cache callback's results, and stepping the SDK loop's timers.
namespace configtest {

// The development profile's app: its configuration files in the bucket.
std::string appConfigTarget();
std::string remoteConfigTarget();
std::string localListTarget(const std::string& name);
std::string bucketUrl(const std::string& target);

loopback::Answer answer(int status, const std::string& body, const std::string& etag = "");

// A file of the case's writable directory; "" when it does not exist.
std::string writableFile(const std::string& name);
void writeWritableFile(const std::string& name, const std::string& content);
// The SDK store's text under the key ("" when none).
std::string stored(const std::string& key);

// Blocks until every task queued on the SDK worker before this call has run, then ticks the loop
// so that the completions have run too.
void drainWorker();
// Ticks the loop (step 0) until the condition holds; false on timeout.
bool pump(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Advances the loop's timers by `seconds` (one tick starts pending timers, the next advances them).
void advance(float seconds);

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    loopback::Server& server() { return sdktest::server(); }
    // The app-configuration cache callback's results so far (installed by SetUp).
    std::vector<bool> cacheResults() const;
    // Waits for the n-th request of the route to be answered, then for its callback to have run.
    bool waitForAppConfigResults(size_t n);

    recordtest::Reports reports;

private:
    struct Heard {
        std::mutex mutex;
        std::vector<bool> cache;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace configtest
