// The daily challenge's calendar rules: where a month's days fall in the week grid, which day and month
// a calendar opens on, a month's trophy and what the next one needs, and the trophy a win reaches.

#include "app/ChallengeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class ChallengeRules : public GameFixture {
protected:
    static void win(int year, int month, int first, int last) {
        for (int day = first; day <= last; ++day) {
            StatisticsMgr::getInstance()->setChallengeData(year, month, day, false);
        }
    }
};

nimbo::Sta::Date date(int year, int month, int day) {
    nimbo::Sta::Date d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

TEST_F(ChallengeRules, DaysFallInTheirWeekdayColumnsAndANewRowOnEachSundayButTheFirst) {
    const struct {
        int year;
        int month;
        int firstColumn;  // 0 Sunday
        int days;
        int rows;
    } cases[] = {
        {2024, 9, 0, 30, 5},   // begins on a Sunday: day 1 at column 0, row 0
        {2025, 3, 6, 31, 6},   // begins on a Saturday and needs six rows
        {2024, 2, 4, 29, 5},   // a leap February
        {2100, 2, 1, 28, 5},   // not a leap year
        {2000, 2, 2, 29, 5},   // a leap year though divisible by 100
        {2023, 12, 5, 31, 6},  // the December before a January
        {2026, 2, 0, 28, 4},   // four whole weeks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        const std::vector<challengerules::DayCell> cells =
            challengerules::monthCells(c.year, c.month, true, 0);
        ASSERT_EQ(static_cast<int>(cells.size()), c.days);
        EXPECT_EQ(cells.front().column, c.firstColumn);
        EXPECT_EQ(cells.front().row, 0);
        EXPECT_EQ(cells.back().row, c.rows - 1);
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].column, (cells[i - 1].column + 1) % 7);
            EXPECT_EQ(cells[i].row, cells[i - 1].row + (cells[i].column == 0 ? 1 : 0));
        }
    }
    // Weekdays counted from Monday.
    EXPECT_EQ(challengerules::weekDay(2024, 2, 14), 3);
    EXPECT_EQ(challengerules::weekDay(2024, 9, 1), 7);
    EXPECT_EQ(challengerules::weekDay(2025, 1, 1), 3);
}

TEST_F(ChallengeRules, ADayCanBeChosenUpToTodayOrAllOfAPastMonthAndCarriesItsWin) {
    setClock(utc(2024, 5, 3));
    win(2024, 5, 4, 4);  // on the 3rd: not the day itself
    setClock(utc(2024, 5, 12));
    win(2024, 5, 3, 3);  // later still
    StatisticsMgr::getInstance()->cleanData();
    setClock(utc(2024, 5, 3));
    win(2024, 5, 3, 3);  // on the day
    setClock(utc(2024, 5, 12));
    win(2024, 5, 4, 4);  // later
    const std::vector<challengerules::DayCell> current = challengerules::monthCells(2024, 5, false, 12);
    EXPECT_TRUE(current[11].selectable);
    EXPECT_FALSE(current[12].selectable);
    EXPECT_TRUE(current[2].won && current[2].wonSameDay);
    EXPECT_TRUE(current[3].won && !current[3].wonSameDay);
    EXPECT_FALSE(current[4].won);
    const std::vector<challengerules::DayCell> past = challengerules::monthCells(2024, 4, true, 12);
    EXPECT_TRUE(past.back().selectable);
}

TEST_F(ChallengeRules, TheSelectedDayIsTheLatestNotWonAndTheCalendarOpensWhereOneIsLeft) {
    struct Won {
        int month;  // 0 this month, -1 the month before
        int first;
        int last;
    };
    const struct {
        const char* name;
        nimbo::Sta::Date today;
        std::vector<Won> won;
        bool previous;
        int selected;
    } cases[] = {
        {"the 1st, nothing won", date(2024, 5, 1), {}, false, 1},
        {"today not won", date(2024, 5, 12), {{0, 1, 11}}, false, 12},
        {"a day before today not won", date(2024, 5, 12), {{0, 1, 6}, {0, 8, 12}}, false, 7},
        {"up to today won, one left last month",
         date(2024, 5, 12),
         {{0, 1, 12}, {-1, 1, 16}, {-1, 18, 30}},
         true,
         17},
        {"up to today won, last month's last left", date(2024, 5, 12), {{0, 1, 12}, {-1, 1, 29}}, true, 30},
        {"everything won", date(2024, 5, 12), {{0, 1, 12}, {-1, 1, 30}}, false, 12},
        {"January goes back to December", date(2024, 1, 3), {{0, 1, 3}, {-1, 1, 30}}, true, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsMgr::getInstance()->cleanData();
        const challengerules::Month before = challengerules::previousMonth(c.today.year, c.today.month);
        for (const Won& w : c.won) {
            win(w.month == 0 ? c.today.year : before.year, w.month == 0 ? c.today.month : before.month,
                w.first, w.last);
        }
        const challengerules::Opening opening = challengerules::openingMonth(c.today);
        EXPECT_EQ(opening.previous, c.previous);
        const challengerules::Month shown =
            opening.previous ? before : challengerules::Month{c.today.year, c.today.month};
        EXPECT_EQ(opening.month.year, shown.year);
        EXPECT_EQ(opening.month.month, shown.month);
        const int bound = opening.previous ? (shown.month == 12 ? 31 : 30) : c.today.day;
        EXPECT_EQ(challengerules::selectedDay(shown.year, shown.month, bound), c.selected);
    }
    EXPECT_EQ(challengerules::latestUnwonDay(2024, 1, 3), -1) << "every day from the 3rd down was won";
}

TEST_F(ChallengeRules, AMonthsTrophyAndWhatTheNextNeeds) {
    const struct {
        int won;
        int days;
        int image;
        const char* next;
        int needed;
    } cases[] = {
        {0, 30, 4, "daily_bronze", 10}, {9, 31, 4, "daily_bronze", 1},  {10, 31, 3, "daily_silver", 10},
        {15, 30, 3, "daily_silver", 5}, {19, 31, 3, "daily_silver", 1}, {20, 31, 2, "daily_gold", 11},
        {25, 30, 2, "daily_gold", 5},   {30, 31, 2, "daily_gold", 1},   {31, 31, 1, nullptr, 0},
        {28, 28, 1, nullptr, 0},        {29, 29, 1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.won << " of " << c.days);
        const challengerules::MonthTrophy trophy = challengerules::monthTrophy(c.won, c.days);
        EXPECT_EQ(trophy.image, c.image);
        EXPECT_EQ(trophy.nextKey ? std::string(trophy.nextKey) : std::string(), c.next ? c.next : "");
        EXPECT_EQ(trophy.winsNeeded, c.needed);
    }
}

TEST_F(ChallengeRules, TheTenthTwentiethAndLastWinReachTheirTrophyAndLightTheFlag) {
    const struct {
        int count;
        int days;
        int tier;
    } cases[] = {{10, 31, 1}, {20, 31, 2}, {31, 31, 3}, {28, 28, 3}, {29, 29, 3},
                 {30, 30, 3}, {11, 31, 0}, {1, 31, 0},  {21, 31, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.days);
        data()->setIsGetOneCup(false);
        EXPECT_EQ(challengerules::recordTrophyReached(c.count, c.days), c.tier);
        EXPECT_EQ(data()->getIsGetOneCup(), c.tier > 0);
    }
    EXPECT_STREQ(challengerules::tierNameKey(1), "daily_bronze");
    EXPECT_STREQ(challengerules::tierNameKey(2), "daily_silver");
    EXPECT_STREQ(challengerules::tierNameKey(3), "daily_gold");
    EXPECT_STREQ(challengerules::tierNameKey(7), "daily_bronze");
}

}  // namespace
