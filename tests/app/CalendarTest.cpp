// The calendar and date helpers over the game clock's local dates.

#include "app/Calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ZTUtils.h"
#include "tests/support/GameFixture.h"

namespace {

using Calendar = testsupport::GameFixture;

// A later calendar date, compared as (year, month, day) together, so a clock set back never reads
// as a new day.
TEST_F(Calendar, PastDaysComparesWholeDates) {
    struct Case {
        double first, second;
        bool later;
    };
    for (const Case& c : std::vector<Case>{
             {utc(2025, 1, 31), utc(2025, 2, 1), true},
             {utc(2025, 2, 1, 0, 0, 1), utc(2025, 2, 1, 23, 59, 59), false},
             {utc(2025, 12, 15), utc(2026, 1, 10), true},
             {utc(2025, 3, 10), utc(2025, 2, 20), false},
             {utc(2026, 1, 1), utc(2025, 12, 31), false},
             {-1.0, utc(2024, 2, 14), true},
         }) {
        EXPECT_EQ(calendar::bPastDays(c.first, c.second), c.later) << c.first << " → " << c.second;
    }
}

TEST_F(Calendar, TimeOfDayOnTheSameLocalDate) {
    // 14 February 2024 at 20:30:05, and at midnight.
    EXPECT_EQ(calendar::localDateToUtcTime(static_cast<long>(kValentine), 20, 30, 5), 1707942605L);
    EXPECT_EQ(calendar::localDateToUtcTime(static_cast<long>(kValentine), 0, 0, 0), 1707868800L);
}

// A zone with daylight saving: Berlin's rule written out, so no zone database is needed. In 2025 its
// clocks go forward on 30 March and back on 26 October.
class CalendarInBerlin : public testsupport::GameFixture {
protected:
    std::string timeZone() const override { return "CET-1CEST,M3.5.0,M10.5.0/3"; }
};

TEST_F(CalendarInBerlin, TimeOfDayOnTheDaysTheClocksChange) {
    const struct {
        const char* what;
        double given;
        int hour;
        double expected;
    } cases[] = {
        {"00:30 before the clocks go forward, then noon", utc(2025, 3, 29, 23, 30), 12, utc(2025, 3, 30, 10)},
        {"00:30 before the clocks go back, then noon", utc(2025, 10, 25, 22, 30), 12, utc(2025, 10, 26, 11)},
        {"a summer day", utc(2025, 7, 1, 12), 20, utc(2025, 7, 1, 18)},
        {"a winter day", utc(2025, 1, 15, 12), 0, utc(2025, 1, 14, 23)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar::localDateToUtcTime(static_cast<long>(c.given), c.hour, 0, 0),
                  static_cast<long>(c.expected))
            << c.what;
    }
}

TEST_F(CalendarInBerlin, LocalDatesOfTheOtherHalfOfTheYear) {
    setClock(utc(2025, 7, 1));
    EXPECT_EQ(ZTUtils::LocalDateToTimeStamp(2025, 1, 15, 0, 0, 0), static_cast<long>(utc(2025, 1, 14, 23)));
    setClock(utc(2025, 1, 15));
    EXPECT_EQ(ZTUtils::LocalDateToTimeStamp(2025, 7, 1, 0, 0, 0), static_cast<long>(utc(2025, 6, 30, 22)));
}

TEST(CalendarDates, DaysAddedRollIntoTheNextMonthAndYear) {
    const struct {
        int year, month, day, add;
        int toYear, toMonth, toDay;
    } cases[] = {
        {2024, 1, 31, 1, 2024, 2, 1},  {2024, 12, 31, 1, 2025, 1, 1}, {2024, 2, 28, 1, 2024, 2, 29},
        {2024, 2, 29, 1, 2024, 3, 1},  {2023, 2, 28, 1, 2023, 3, 1},  {2024, 1, 30, 5, 2024, 2, 4},
        {2024, 6, 15, 3, 2024, 6, 18}, {2024, 4, 30, 0, 2024, 4, 30},
    };
    for (const auto& c : cases) {
        nimbo::Sta::Date date;
        date.year = c.year;
        date.month = c.month;
        date.day = c.day;
        date.hour = 7;
        const nimbo::Sta::Date later = calendar::DateAddDays(date, c.add);
        EXPECT_EQ(later.year, c.toYear) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.month, c.toMonth) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.day, c.toDay) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.hour, 7);
    }
    EXPECT_EQ(calendar::getMonthAllDay(1900, 2), 28);
    EXPECT_EQ(calendar::getMonthAllDay(2000, 2), 29);
    EXPECT_EQ(calendar::getMonthAllDay(2023, 2), 28);
    EXPECT_EQ(calendar::getMonthAllDay(2023, 11), 30);
    EXPECT_EQ(calendar::getMonthAllDay(2023, 12), 31);
    EXPECT_EQ(calendar::getMonthAllDay(2023, 13), 31);
}

// A player nine hours east of UTC (a POSIX zone, so no zone database is needed): noon and 16:00 UTC
// on 14 February are 21:00 that day and 01:00 the next.
class CalendarNineHoursEast : public testsupport::GameFixture {
protected:
    std::string timeZone() const override { return "JST-9"; }
};

TEST_F(CalendarNineHoursEast, DaysFollowThePlayersZone) {
    EXPECT_TRUE(calendar::bPastDays(kValentine, kValentine + 4 * 3600.0));
    setTimeZone("UTC");
    EXPECT_FALSE(calendar::bPastDays(kValentine, kValentine + 4 * 3600.0));
}

}  // namespace
