// The seven-day sign-in: the day due after the last claim, read at the server time.

#include "app/DailyBonusRules.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class DailyBonusRules : public GameFixture {
protected:
    std::string timeZone() const override { return "America/New_York"; }
};

TEST_F(DailyBonusRules, TheDayDueAfterTheLastClaim) {
    // 10:00 in New York on 5 May 2024.
    const double now = utc(2024, 5, 5, 14);
    const double day = 86400.0;
    const struct {
        const char* name;
        double lastClaim;
        int storedDay;
        double serverTime;
        bool twoMinuteDays;
        int day;
        bool claimed;
    } cases[] = {
        {"never", 0.0, 0, now, false, 1, false},
        {"never, stored day left over", -5.0, 4, now, false, 1, false},
        {"yesterday on day 3", now - day, 3, now, false, 4, false},
        {"yesterday on day 7", now - day, 7, now, false, 1, false},
        {"yesterday, late in the evening", utc(2024, 5, 5, 3, 59), 2, now, false, 3, false},
        {"two days ago", now - 2 * day, 5, now, false, 1, false},
        {"today", now - 3600.0, 3, now, false, 3, true},
        {"today, just after local midnight", utc(2024, 5, 5, 4, 0, 1), 3, now, false, 3, true},
        {"31 December, read on 1 January", utc(2024, 1, 1, 4), 2, utc(2024, 1, 1, 14), false, 3, false},
        {"last of February in a leap year", utc(2024, 2, 29, 14), 6, utc(2024, 3, 1, 14), false, 7, false},
        // A day of 23 or 25 hours: "yesterday" is the claim's date plus one, not the claim plus 24 h.
        {"23:30 before the clocks go forward, read the next evening", utc(2024, 3, 10, 4, 30), 3,
         utc(2024, 3, 11, 0), false, 4, false},
        {"00:30 before the clocks go back, read the next noon", utc(2024, 11, 2, 4, 30), 3,
         utc(2024, 11, 3, 17), false, 4, false},
        {"no server time, a claim on record", now - 3 * day, 5, -1.0, false, 5, true},
        {"two-minute days: 100 s ago", now - 100.0, 2, now, true, 2, true},
        {"two-minute days: 130 s ago", now - 130.0, 2, now, true, 3, false},
        {"two-minute days: a week ago is still the next day", now - 7 * day, 7, now, true, 1, false},
        {"stored 0 today", now - 60.0, 0, now, false, 1, true},
        {"stored 9 today", now - 60.0, 9, now, false, 7, true},
        {"stored -2 today", now - 60.0, -2, now, false, 1, true},
        {"stored 9 yesterday", now - day, 9, now, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const dailybonus::DayDue due =
            dailybonus::dayDue(c.lastClaim, c.storedDay, c.serverTime, c.twoMinuteDays);
        EXPECT_EQ(due.day, c.day);
        EXPECT_EQ(due.claimedToday, c.claimed);
    }
}

TEST_F(DailyBonusRules, EachDayOfTheCycleHasItsReward) {
    const int amounts[] = {2, 100, 3, 120, 3, 150, 4};
    for (int day = 1; day <= 7; ++day) {
        dailybonus::Reward reward;
        ASSERT_TRUE(dailybonus::rewardOfDay(day, reward));
        EXPECT_EQ(reward.kind, day % 2 == 0 ? 1 : 8) << day;
        EXPECT_EQ(reward.amount, amounts[day - 1]) << day;
    }
    for (int day : {0, 8, -1}) {
        dailybonus::Reward reward{1, 1};
        EXPECT_FALSE(dailybonus::rewardOfDay(day, reward));
        EXPECT_EQ(reward.amount, 0);
    }
}

}  // namespace
