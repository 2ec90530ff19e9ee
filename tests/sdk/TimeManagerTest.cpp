#include "sdk/core/TimeManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/Clock.h"
#include "sdk/core/SdkLoop.h"

namespace {

using nimbo::Clock;
using nimbo::SdkLoop;
using nimbo::TimeManager;

class TimeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Clock::setDeviceSource([this] { return now_; });
    }

    std::int64_t now_ = 1'700'000'000;
};

TEST_F(TimeManagerTest, ServerTimeOffsetsTheClientClock) {
    TimeManager* time = TimeManager::getInstance();
    EXPECT_FALSE(time->isTimeAvailable());
    EXPECT_EQ(time->getClientTime(), 1'700'000'000.0);
    time->setServerTime(1'700'000'030.0);
    EXPECT_TRUE(time->isTimeAvailable());
    now_ += 100;
    EXPECT_EQ(time->getClientTime(), 1'700'000'130.0);
    EXPECT_EQ(time->getClientUncorrectedTime(), 1'700'000'100.0);
}

TEST_F(TimeManagerTest, RestartCallbacksRunAfterAbsencesLongerThanTheirInterval) {
    TimeManager* time = TimeManager::getInstance();
    std::vector<std::string> ran;
    time->setRestartCallback("Banner", 7200.0f, [&ran] { ran.push_back("Banner"); });
    time->setRestartCallback("AppConfig", 90.0f, [&ran] { ran.push_back("AppConfig"); });
    time->setRestartCallback("RemoteConfig", 90.0f, [&ran] {
        ran.push_back("RemoteConfig");
        // A restart function may register again.
        TimeManager::getInstance()->setRestartTimeInterval("RemoteConfig", 100000.0f);
    });
    time->setRestartTimeInterval("Screen", 1.0f);  // an interval without a function runs nothing

    SdkLoop::resume();  // nothing is hooked before start()
    time->start();
    time->start();
    SdkLoop::resume();  // no pause since the start: nothing
    EXPECT_TRUE(ran.empty());

    const struct {
        std::int64_t away;
        std::vector<std::string> expected;
    } absences[] = {
        {90, {}},  // exactly the interval is not longer than it
        {100, {"AppConfig", "RemoteConfig"}},
        {100, {"AppConfig"}},             // RemoteConfig registered a longer interval
        {7201, {"AppConfig", "Banner"}},  // ascending byte order of the names
    };
    for (const auto& absence : absences) {
        ran.clear();
        SdkLoop::pause();
        now_ += absence.away;
        SdkLoop::resume();
        EXPECT_EQ(ran, absence.expected) << "away " << absence.away << " s";
    }

    // A resume does not forget the last pause: a second resume without a pause between measures the
    // absence from that same pause.
    ran.clear();
    now_ += 10;
    SdkLoop::resume();
    EXPECT_EQ(ran, (std::vector<std::string>{"AppConfig", "Banner"})) << "7211 s since the last pause";
}

}  // namespace
