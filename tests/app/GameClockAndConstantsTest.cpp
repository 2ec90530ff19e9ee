/*
 * Pins down how the clock turns an injected time into whole seconds and a calendar date, and the
 * exact text of constants that stored data and file paths depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameConstants.h"
#include "sdk/stats/Sta.h"

namespace {

TEST(GameClock, WholeSecondsAndTheLocalCalendar) {
    // The source counts microseconds; the trailing 999999 must be cut off, not rounded up to the
    // next second.
    nimbo::Sta::setClockSource([] { return int64_t{1700000000999999}; });
    EXPECT_EQ(nimbo::Sta::getTimeSinceEpoch(), 1700000000.0);
    // The source is static state, so the frozen one must not outlive this check.
    nimbo::Sta::setClockSource(nullptr);

    // At midnight UTC, zones west of UTC still have 31 December, so these values need a zone at or
    // east of it. Weekdays count from 0 for Sunday, months from 1.
    nimbo::Sta::Date sunday = nimbo::Sta::localDate(1672531200);  // 1 January 2023, 00:00 UTC
    EXPECT_EQ(sunday.year, 2023);
    EXPECT_EQ(sunday.month, 1);
    EXPECT_EQ(sunday.day, 1);
    EXPECT_EQ(sunday.weekday, 0);
}

// These texts are keys of stored data and paths of shipped files.
TEST(GameConstants, StoredKeysAndPathsAreExact) {
    EXPECT_EQ(std::string(kImagePrefix) + "number.png", "kolibo/number.png");
    EXPECT_STREQ(kSavedGameKey, "GAME_DATA");
    EXPECT_STREQ(kSavedGameTimeKey, "GAME_DATA_TIME");
    EXPECT_STREQ(kAnimAccEndShowReward, "ANIM_ACC_ENDSHOW_REWARD");
    EXPECT_STREQ(kBonusLabels[0], "");
    EXPECT_EQ(kSizeDevice, engine::Size(750.0f, 1334.0f));
}

}  // namespace
