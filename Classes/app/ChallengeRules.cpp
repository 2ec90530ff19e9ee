/*
 * Answers the calendar's questions from the won days StatisticsMgr holds, asking it again on each
 * call. openingMonth and selectedDay both build on latestUnwonDay, and the grid columns and
 * weekdays share one weekday formula. The trophy functions are arithmetic on counts the caller
 * supplies; recordTrophyReached alone changes stored state.
 */
#include "app/ChallengeRules.h"

#include "app/Calendar.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"

namespace challengerules {
namespace {

// 0 = Monday … 6 = Sunday, January and February counted as months 13 and 14 of the year before.
int mondayBased(int year, int month, int day) {
    int m = month;
    int y = year;
    // Starting the year in March puts the leap day at its end, so the month term needs no
    // leap-year case.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    // Floors of negative years as a calendar counts them.
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The weekday of the month's 1st before the remainder by 7. For March 2024: 1 + 6 + 2 + 2024 +
    // 506 - 20 + 5 = 2524, which leaves 4, a Friday.
    const int first =
        1 + 2 * m + floorDiv(3 * (m + 1), 5) + y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
    const int w = (first + day - 1) % 7;
    // The remainder keeps the sign of a negative sum, so 7 brings it back into 0 to 6.
    return w < 0 ? w + 7 : w;
}

}  // namespace

int weekDay(int year, int month, int day) {
    return mondayBased(year, month, day) + 1;
}

int weekColumn(int year, int month, int day) {
    // Turns the Monday-based number into a Sunday-first column: Sunday 6 becomes 0, Monday 0
    // becomes 1.
    return (mondayBased(year, month, day) + 1) % 7;
}

std::vector<DayCell> monthCells(int year, int month, bool pastMonth, int todayDay) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    const int days = calendar::getMonthAllDay(year, month);
    std::vector<DayCell> cells;
    cells.reserve(static_cast<size_t>(days));
    int row = 0;
    int column = weekColumn(year, month, 1);
    for (int day = 1; day <= days; ++day, column = (column + 1) % 7) {
        // A 31-day month that starts on a Saturday puts day 1 alone in row 0 and reaches row 5 on
        // day 30.
        if (column == 0 && day != 1) {
            ++row;
        }
        DayCell cell;
        cell.day = day;
        cell.column = column;
        cell.row = row;
        cell.selectable = pastMonth || day <= todayDay;
        cell.won = stats->getIsChallenge(year, month, day);
        cell.wonSameDay = cell.won && stats->getSameDayChallenge(year, month, day);
        cells.push_back(cell);
    }
    return cells;
}

int latestUnwonDay(int year, int month, int bound) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    // A bound below 1 skips the loop and answers -1, the same as a fully won range.
    for (int day = bound; day >= 1; --day) {
        if (!stats->getIsChallenge(year, month, day)) {
            return day;
        }
    }
    return -1;
}

int selectedDay(int year, int month, int bound) {
    const int day = latestUnwonDay(year, month, bound);
    return day < 0 ? bound : day;
}

Month previousMonth(int year, int month) {
    return month <= 1 ? Month{year - 1, 12} : Month{year, month - 1};
}

Opening openingMonth(const nimbo::Sta::Date& today) {
    Opening opening;
    opening.month = Month{today.year, today.month};
    // The current month is tried first, and only up to today. When the previous month is fully won
    // as well, the opening stays on the current month.
    if (latestUnwonDay(today.year, today.month, today.day) > 0) {
        return opening;
    }
    const Month before = previousMonth(today.year, today.month);
    if (latestUnwonDay(before.year, before.month, calendar::getMonthAllDay(before.year, before.month)) > 0) {
        opening.month = before;
        opening.previous = true;
    }
    return opening;
}

MonthTrophy monthTrophy(int winDays, int monthDays) {
    // The image shows the trophy already earned while the key names the next one: 12 wins give
    // image 3 with "daily_silver" and 8 to go; 20 wins in a 30-day month give image 2 with
    // "daily_gold" and 10 to go.
    if (winDays >= 10 && winDays <= 19) {
        return MonthTrophy{3, "daily_silver", 20 - winDays};
    }
    if (winDays >= 20 && winDays < monthDays) {
        return MonthTrophy{2, "daily_gold", monthDays - winDays};
    }
    if (winDays >= monthDays) {
        return MonthTrophy{1, nullptr, 0};
    }
    return MonthTrophy{4, "daily_bronze", 10 - winDays};
}

int trophyImageNumber(int winDays, int monthDays) {
    return monthTrophy(winDays, monthDays).image;
}

int winTier(int countAfterWin, int monthDays) {
    // Compared for equality so that only the win that reaches a tier reports it: the 10th answers
    // 1, the 11th answers 0.
    if (countAfterWin == 20) {
        return 2;
    }
    if (countAfterWin == 10) {
        return 1;
    }
    return countAfterWin >= monthDays ? 3 : 0;
}

int recordTrophyReached(int countAfterWin, int monthDays) {
    const int tier = winTier(countAfterWin, monthDays);
    if (tier > 0) {
        GameDataService::getGameInstance()->setIsGetOneCup(true);
    }
    return tier;
}

const char* tierNameKey(int tier) {
    switch (tier) {
        case 2:
            return "daily_silver";
        case 3:
            return "daily_gold";
        default:
            return "daily_bronze";
    }
}

}  // namespace challengerules
