#include <gtest/gtest.h>

#include "sdk/core/Clock.h"
#include "sdk/stats/Sta.h"

// The game clock and the SDK's device clock never disagree, whichever of them a test or the host sets.
TEST(GameClock, IsTheSdkDeviceClock) {
    nimbo::Sta::setClockSource([] { return std::int64_t{1707868800} * 1000000 + 999999; });
    EXPECT_EQ(nimbo::Sta::getTimeSinceEpoch(), 1707868800.0);
    EXPECT_EQ(nimbo::Clock::deviceSeconds(), 1707868800);
    nimbo::Clock::setDeviceSource([] { return std::int64_t{1700000000}; });
    EXPECT_EQ(nimbo::Sta::getTimeSinceEpoch(), 1700000000.0);
    nimbo::Sta::setClockSource(nullptr);
    EXPECT_GT(nimbo::Sta::getTimeSinceEpoch(), 1700000000.0);
}

TEST(GameClock, MicrosecondSourcesKeepTheirFraction) {
    nimbo::Clock::setDeviceMicrosSource([] { return std::int64_t{1707868800123456}; });
    EXPECT_EQ(nimbo::Clock::deviceMicros(), 1707868800123456);
    EXPECT_EQ(nimbo::Clock::deviceSeconds(), 1707868800);
    nimbo::Clock::setDeviceSource([] { return std::int64_t{5}; });
    EXPECT_EQ(nimbo::Clock::deviceMicros(), 5000000);
}
