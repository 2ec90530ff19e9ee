// The months of daily-challenge history and the rows the collection page cuts them into.

#include "app/CollectionRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StatisticsMgr.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class CollectionRows : public GameFixture {};

nimbo::Sta::Date date(int year, int month, int day) {
    nimbo::Sta::Date d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

// Each row as text: "[2024]" for a heading, "[5 4]" for a row of months.
std::vector<std::string> rowsOf(const collectionrows::ChallengeRows& rows) {
    std::vector<std::string> shown;
    for (int row = 0; row < rows.count; ++row) {
        std::string text;
        for (const ChallengeData& entry : rows.entries.at(row)) {
            text +=
                (text.empty() ? "" : " ") + std::to_string(rows.isTitle.at(row) ? entry.year : entry.month);
        }
        shown.push_back("[" + text + "]");
    }
    return shown;
}

TEST_F(CollectionRows, MonthsFromTheOneBeforeTheStartNewestFirstUnderTheirYears) {
    const struct {
        const char* name;
        nimbo::Sta::Date start;
        nimbo::Sta::Date today;
        std::vector<std::string> rows;
    } cases[] = {
        {"start March", date(2024, 3, 10), date(2024, 5, 5), {"[2024]", "[5 4]", "[3 2]"}},
        {"start January", date(2024, 1, 3), date(2024, 2, 10), {"[2024]", "[2 1]", "[2023]", "[12]"}},
        {"start this month", date(2024, 5, 1), date(2024, 5, 5), {"[2024]", "[5 4]"}},
        {"start in January of this month",
         date(2024, 1, 1),
         date(2024, 1, 20),
         {"[2024]", "[1]", "[2023]", "[12]"}},
        {"a past year whole",
         date(2023, 2, 1),
         date(2024, 1, 5),
         {"[2024]", "[1]", "[2023]", "[12 11]", "[10 9]", "[8 7]", "[6 5]", "[4 3]", "[2 1]"}},
        {"start after today", date(2024, 7, 1), date(2024, 5, 5), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(collectionrows::challengeRows(collectionrows::challengeMonths(c.start, c.today))),
                  c.rows);
    }
}

TEST_F(CollectionRows, AMonthCarriesItsWinsAndDaysAndOnlyTodaysIsCurrent) {
    StatisticsMgr::getInstance()->setChallengeData(2024, 2, 3, false);
    StatisticsMgr::getInstance()->setChallengeData(2024, 2, 4, false);
    const std::vector<ChallengeData> months =
        collectionrows::challengeMonths(date(2024, 2, 1), date(2024, 3, 2));
    ASSERT_EQ(months.size(), 4u);  // 2024, March, February, January
    EXPECT_TRUE(months[0].isTitle);
    EXPECT_FALSE(months[0].isCurrentMonth);
    EXPECT_EQ(months[0].month, 0);
    EXPECT_TRUE(months[1].isCurrentMonth);
    EXPECT_EQ(months[1].monthDays, 31);
    EXPECT_FALSE(months[2].isCurrentMonth);
    EXPECT_EQ(months[2].month, 2);
    EXPECT_EQ(months[2].winDays, 2);
    EXPECT_EQ(months[2].monthDays, 29);
}

TEST_F(CollectionRows, AnyListCutsIntoPairs) {
    EXPECT_TRUE(collectionrows::pairRows(std::vector<int>{}).empty());
    const auto rows = collectionrows::pairRows(std::vector<int>{1, 2, 3});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(rows.at(1), (std::vector<int>{3}));
}

}  // namespace
