// The activity calendar as its asset is read: entries in document order, wrong types read as missing,
// and the reference time read as local standard time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityCalendar.h"
#include "tests/support/GameFixture.h"

namespace {

using Entry = ActivityCalendar::Entry;

class ActivityCalendarTest : public testsupport::GameFixture {};

TEST_F(ActivityCalendarTest, EntriesKeepTheirOrderAndAValueOfAnotherTypeReadsAsMissing) {
    const ActivityCalendar calendar = ActivityCalendar::fromText(R"({
        "9": {"startTime": "2024-03-04 00:00:00", "day": 7, "type": 0, "resId": 2, "name": "activity_name_garden",
              "levels": [3, "x", 4.5, 80, -1, 12]},
        "3": {"startTime": 20240304, "day": "7", "type": "1", "resId": [1], "name": 5, "levels": {"0": 1}},
        "4": [1, 2],
        "9": {"type": 1}
    })");
    ASSERT_EQ(calendar.entries().size(), 3u) << "a member that is not an object is no activity";
    const Entry& first = calendar.entries()[0];
    EXPECT_EQ(first.id, 9);
    EXPECT_EQ(first.day, 7);
    EXPECT_EQ(first.type, 0);
    EXPECT_EQ(first.resId, 2);
    EXPECT_EQ(first.name, "activity_name_garden");
    EXPECT_EQ(first.levels, (std::vector<int>{3, 80, -1, 12})) << "entries that are not integers are skipped";
    const Entry& second = calendar.entries()[1];
    EXPECT_EQ(second.id, 3);
    EXPECT_EQ(second.startTime, "");
    EXPECT_EQ(second.day, 0);
    EXPECT_EQ(second.type, 0) << R"("type": "1" reads as missing)";
    EXPECT_EQ(second.resId, 0);
    EXPECT_EQ(second.name, "");
    EXPECT_TRUE(second.levels.empty());
    // A second member of a name is visited in its place, and a look-up finds the first.
    EXPECT_EQ(calendar.entries()[2].type, 1);
    ASSERT_NE(calendar.find(9), nullptr);
    EXPECT_EQ(calendar.find(9)->type, 0);
    EXPECT_EQ(calendar.find(4), nullptr);
    EXPECT_EQ(calendar.find(7), nullptr);

    for (const char* text : {"", "{", "[]", "[{\"0\": {}}]", "7", "null", "{\"0\": {\"day\": 2e308}}"}) {
        EXPECT_TRUE(ActivityCalendar::fromText(text).entries().empty()) << text;
    }
}

TEST_F(ActivityCalendarTest, StartsEightHoursAfterItsReferenceTimeAndEndsDaysAfterIt) {
    const ActivityCalendar calendar = ActivityCalendar::fromText(
        R"({"1": {"startTime": "2024-03-04 00:00:00", "day": 7}, "2": {"day": 3}, "3": {"startTime": "soon"}})");
    const double base = utc(2024, 3, 4, 0);
    EXPECT_EQ(ActivityCalendar::startTime(*calendar.find(1)), base + 8 * 3600);
    EXPECT_EQ(ActivityCalendar::endTime(*calendar.find(1)), base + 7 * 86400);
    // Without a reference time the base is 0.
    EXPECT_EQ(ActivityCalendar::startTime(*calendar.find(2)), 28800);
    EXPECT_EQ(ActivityCalendar::endTime(*calendar.find(2)), 3 * 86400);
    EXPECT_EQ(ActivityCalendar::baseTime("soon"), 0);
    EXPECT_EQ(ActivityCalendar::endTime(*calendar.find(3)), 0);
}

// The calendar's hours are standard time in every season.
class ActivityCalendarBerlinTest : public testsupport::GameFixture {
protected:
    std::string timeZone() const override { return "Europe/Berlin"; }
};

TEST_F(ActivityCalendarBerlinTest, ASummerStartShowsAnHourLaterOnTheWallClock) {
    // 00:00 of 1 July read as standard time (UTC+1) is 23:00 UTC, 01:00 on the summer wall clock.
    EXPECT_EQ(ActivityCalendar::baseTime("2024-07-01 00:00:00"), utc(2024, 6, 30, 23));
    const ActivityCalendar calendar =
        ActivityCalendar::fromText(R"({"5": {"startTime": "2024-07-01 00:00:00", "day": 7}})");
    // The start at 08:00 of the text is 09:00 on the wall clock (07:00 UTC).
    EXPECT_EQ(ActivityCalendar::startTime(*calendar.find(5)), utc(2024, 7, 1, 7));
    // In winter standard time is the wall clock's.
    EXPECT_EQ(ActivityCalendar::baseTime("2024-01-08 00:00:00"), utc(2024, 1, 7, 23));
}

}  // namespace
