#include "tests/sdk/SdkTestSupport.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"

namespace sdktest {
namespace {

// A test program runs many cases in one process: every case of a program that links this support
// meets the SDK as a process of its own would (as under ctest, one case per process).
std::atomic<loopback::Server*> gServer{nullptr};

class FreshSdkForEachCase : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        nimbo::ProcessState::reset();
        if (loopback::Server* started = gServer.load()) {
            started->startOver();
        }
    }
};

[[maybe_unused]] const bool kFreshProcesses = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSdkForEachCase());
    return true;
}();

}  // namespace

loopback::Server& server() {
    // Destroyed at exit, which also removes its temporary folder; request threads still in flight
    // then see their connection close.
    static loopback::Server instance;
    gServer.store(&instance);
    // Given at every call until the settings are fixed: a reset of the process state forgets them.
    nimbo::SdkSettings::provide("plain", std::to_string(instance.plainPort()));
    nimbo::SdkSettings::provide("tls", std::to_string(instance.tlsPort()));
    nimbo::SdkSettings::provide("ca", instance.caFile());
    return instance;
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        nimbo::Schedule::getInstance()->update(0.0f);
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Fetched fetch(const std::shared_ptr<nimbo::network::HttpRequest>& request,
              std::chrono::milliseconds timeout) {
    auto result = std::make_shared<Fetched>();
    const std::thread::id loop = std::this_thread::get_id();
    // Weak: the result holds the response, which holds the request and so this callback.
    std::weak_ptr<Fetched> into = result;
    request->setResponseCallback(
        [into, loop](nimbo::network::HttpClient*, std::shared_ptr<nimbo::network::HttpResponse> response) {
            if (std::shared_ptr<Fetched> fetched = into.lock()) {
                ++fetched->callbacks;
                fetched->onLoopThread = fetched->onLoopThread && std::this_thread::get_id() == loop;
                fetched->response = std::move(response);
            }
        });
    nimbo::network::HttpClient::getInstance()->sendImmediate(request);
    pumpUntil([&result] { return result->callbacks > 0; }, timeout);
    // One more tick: a second callback of the same request would show here.
    nimbo::Schedule::getInstance()->update(0.0f);
    return *result;
}

std::shared_ptr<nimbo::network::HttpRequest> request(nimbo::network::HttpRequest::Type type,
                                                     const std::string& url, std::vector<std::string> headers,
                                                     const std::string& body) {
    auto made = std::make_shared<nimbo::network::HttpRequest>();
    made->setRequestType(type);
    made->setUrl(url);
    made->setHeaders(headers);
    made->setRequestData(body.data(), body.size());
    return made;
}

std::string text(const std::vector<char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace sdktest
