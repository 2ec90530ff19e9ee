/*
 * Works in two steps: challengeMonths makes one flat list of headings and months, taking each
 * month's won days from StatisticsMgr, and challengeRows cuts such a list into rows. The second
 * step relies on the order of the first, since a heading decides where a pair of months breaks
 * off.
 */
#include "app/CollectionRows.h"

#include "app/Calendar.h"
#include "app/StatisticsMgr.h"

namespace collectionrows {

std::vector<ChallengeData> challengeMonths(const nimbo::Sta::Date& start, const nimbo::Sta::Date& today) {
    // Months become single numbers, year * 12 + month, so a range across years is a plain
    // comparison. A start in January 2024 gives 24288, December 2023; one in March 2024 gives
    // 24290, February.
    const int lowest = start.month == 1 ? (start.year - 1) * 12 + 12 : start.year * 12 + (start.month - 1);
    const int highest = today.year * 12 + today.month;
    // Steps back with a January start, or the loop would never visit that December.
    const int lowestYear = start.month == 1 ? start.year - 1 : start.year;
    std::vector<ChallengeData> months;
    for (int year = today.year; year >= lowestYear; --year) {
        for (int month = 12; month >= 1; --month) {
            const int index = year * 12 + month;
            if (index > highest || index < lowest) {
                continue;
            }
            const bool current = year == today.year && month == today.month;
            // A past year's list begins at December and this year's at the current month; in
            // December both hold and still give one heading.
            if (month == 12 || current) {
                ChallengeData heading;
                heading.isTitle = true;
                heading.year = year;
                months.push_back(heading);
            }
            ChallengeData entry;
            entry.isCurrentMonth = current;
            entry.year = year;
            entry.month = month;
            entry.winDays = StatisticsMgr::getInstance()->getChallengeCount(year, month);
            entry.monthDays = calendar::getMonthAllDay(year, month);
            months.push_back(entry);
        }
    }
    return months;
}

ChallengeRows challengeRows(const std::vector<ChallengeData>& months) {
    ChallengeRows rows;
    bool open = false;
    for (const ChallengeData& entry : months) {
        if (entry.isTitle) {
            rows.isTitle[rows.count] = true;
            rows.entries[rows.count].push_back(entry);
            ++rows.count;
            // Closes a row holding a single month, so months of two years never share one.
            open = false;
        } else if (!open) {
            rows.isTitle[rows.count] = false;
            rows.entries[rows.count].push_back(entry);
            ++rows.count;
            open = true;
        } else {
            rows.entries[rows.count - 1].push_back(entry);
            open = false;
        }
    }
    return rows;
}

}  // namespace collectionrows
