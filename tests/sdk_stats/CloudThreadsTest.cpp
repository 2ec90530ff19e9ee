// The cloud-save façade reached from two threads while the SDK loop delivers its results, without a
// JVM, so that ThreadSanitizer sees every access: device pushes from one thread, device pulls from
// another, results on the loop.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/stats/OrvaneCloud.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::Cloud;
using nimbo::OrvaneCloud;

TEST(CloudThreads, DevicePushesAndPullsFromTwoThreadsAgainstTheLoop) {
    loopback::Server& server = sdktest::server();
    server.installCannedDefaults();
    OrvaneCloud* cloud = OrvaneCloud::getInstance();
    struct Heard {
        std::mutex mutex;
        std::vector<int> pushCodes;
        std::vector<int> pullCodes;
    };
    auto heard = std::make_shared<Heard>();
    cloud->setPushDeviceDataCallback([heard](Cloud::Data result) {
        std::lock_guard<std::mutex> lock(heard->mutex);
        heard->pushCodes.push_back(result.errcode);
    });
    cloud->setPullDeviceDataCallback([heard](Cloud::Data result) {
        std::lock_guard<std::mutex> lock(heard->mutex);
        heard->pullCodes.push_back(result.errcode);
    });
    cloud->start("app1");

    constexpr int kRounds = 40;
    std::atomic<bool> go{false};
    std::thread pusher([&] {
        while (!go) {
            std::this_thread::yield();
        }
        for (int i = 1; i <= kRounds; ++i) {
            cloud->pushDeviceData({"dev1", "save " + std::to_string(i)});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::thread puller([&] {
        while (!go) {
            std::this_thread::yield();
        }
        for (int i = 0; i < kRounds; ++i) {
            cloud->pullDeviceData("dev1");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    go = true;
    std::atomic<bool> joined{false};
    std::thread joiner([&] {
        pusher.join();
        puller.join();
        joined = true;
    });
    // The loop runs here, as on the Java side's loop thread, until every pull is answered and the
    // last push has left and come back.
    const auto settled = [&] {
        std::lock_guard<std::mutex> lock(heard->mutex);
        const auto pushes = server.requests("POST", "/cloud/device_push_data");
        return joined && heard->pullCodes.size() == static_cast<size_t>(kRounds) && !pushes.empty() &&
               pushes.back().status != 0 && heard->pushCodes.size() == pushes.size() &&
               server.last("POST", "/cloud/device_push_data")
                       ->content()
                       .find("\"save " + std::to_string(kRounds) + "\"") != std::string::npos;
    };
    EXPECT_TRUE(sdktest::pumpUntil(settled, std::chrono::seconds(30)));
    joiner.join();

    std::lock_guard<std::mutex> lock(heard->mutex);
    EXPECT_EQ(heard->pullCodes, std::vector<int>(kRounds, 0));
    EXPECT_EQ(heard->pushCodes, std::vector<int>(heard->pushCodes.size(), 0));
    // One push in flight at a time: each waited for the one before to be answered.
    EXPECT_TRUE(loopback::noOverlap(server.requests("POST", "/cloud/device_push_data")));
    cloud->setPushDeviceDataCallback({});
    cloud->setPullDeviceDataCallback({});
}

}  // namespace
