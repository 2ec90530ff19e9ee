#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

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

TEST(GameClock, CutsTheFractionOfTheSecond) {
    nimbo::Sta::setClockSource([] { return std::int64_t{1700000000} * 1000000 + 999999; });
    EXPECT_EQ(nimbo::Sta::getTimeSinceEpoch(), 1700000000.0);
    nimbo::Sta::setClockSource(nullptr);
}

TEST(GameClock, SplitsATimeInTheDeviceZoneAndInUtc) {
    // Five hours west of UTC, without daylight saving.
    ASSERT_EQ(setenv("TZ", "<-05>5", 1), 0);
    tzset();
    struct Expected {
        int year, month, day, hour, minute, second, weekday;
    };
    auto same = [](const nimbo::Sta::Date& d, const Expected& e) {
        return d.year == e.year && d.month == e.month && d.day == e.day && d.hour == e.hour &&
               d.minute == e.minute && d.second == e.second && d.weekday == e.weekday;
    };
    const struct {
        long seconds;
        Expected local;
        Expected utc;
    } cases[] = {
        {1704067200, {2023, 12, 31, 19, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 1}},        // 1 January, UTC
        {1699765199, {2023, 11, 11, 23, 59, 59, 6}, {2023, 11, 12, 4, 59, 59, 0}},  // a Sunday, UTC
        {1699783200, {2023, 11, 12, 5, 0, 0, 0}, {2023, 11, 12, 10, 0, 0, 0}},      // a Sunday in both
        {0, {1969, 12, 31, 19, 0, 0, 3}, {1970, 1, 1, 0, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(nimbo::Sta::localDate(c.seconds), c.local)) << c.seconds;
        EXPECT_TRUE(same(nimbo::Sta::utcDate(c.seconds), c.utc)) << c.seconds;
    }
    ASSERT_EQ(setenv("TZ", "UTC", 1), 0);
    tzset();
}
