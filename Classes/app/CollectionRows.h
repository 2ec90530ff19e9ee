#pragma once

#include <map>
#include <vector>

#include "app/ChallengeData.h"
#include "sdk/stats/Sta.h"

// The lists the collection page and the trophy list show: the months of daily-challenge history,
// newest first under a heading per year, and the rows they are cut into. Plain rules over the
// statistics of won challenges.
namespace collectionrows {

// From the month before `start`'s to `today`'s, newest first; each year's first listed month follows
// a heading of that year. Only today's month is the current one. A start after today lists nothing.
std::vector<ChallengeData> challengeMonths(const nimbo::Sta::Date& start, const nimbo::Sta::Date& today);

// The rows of a month list: a heading alone in its row, months two to a row.
struct ChallengeRows {
    std::map<int, std::vector<ChallengeData>> entries;
    std::map<int, bool> isTitle;
    int count = 0;
};
ChallengeRows challengeRows(const std::vector<ChallengeData>& months);

// Any list cut into rows of two, in order; the last row of an odd list holds one.
template <typename T>
std::map<int, std::vector<T>> pairRows(const std::vector<T>& list) {
    std::map<int, std::vector<T>> rows;
    for (size_t i = 0; i < list.size(); ++i) {
        rows[static_cast<int>(i / 2)].push_back(list[i]);
    }
    return rows;
}

}  // namespace collectionrows
