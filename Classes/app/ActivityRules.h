#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/ActivityCalendar.h"

// The rules of the timed activities over plain data, apart from the manager that keeps their state:
// which activity comes next, which board a level plays on, and what a won postcard level completes.
namespace activityrules {

// A postcard collection has three postcards: levels 1 to 9, 10 to 18 and 19 to 34.
constexpr int kPostcardCount = 3;
constexpr int kLastBoard = 74;

// The next activity: the first entry in calendar order that is running or still to come, by the clock
// of its own activity. An entry that has ended is passed over, and so is one whose end is exactly now;
// a postcard collection the player completed never returns.
struct Next {
    enum class State { None, Running, Upcoming };
    State state = State::None;
    int id = 0;
    int64_t start = 0;
    int64_t end = 0;
};
Next chooseNext(const ActivityCalendar& calendar, const std::function<bool(int id)>& completedPostcard,
                const std::function<double(int id)>& clock);

// The 0-based board (0 to 74) that a level (counted from 1) of an activity with these "levels" plays
// on; 0 for a level the list does not hold or an entry below 1.
int boardOf(const std::vector<int>& levels, int levelIndex);

// Whether every level flag is set (non-zero); an empty list is complete.
bool allWon(const std::vector<int>& flags);

// The postcard (0, 1 or 2) a level belongs to; levels of 0 or less count as the first.
int postcardOf(int level);

// Marks a won level in the flags (a level outside 1 to the count marks the nearest entry) and answers
// the postcard it completes, or -1: none when the list is empty or a level of that postcard is not won
// (entries past the end of the list count as not won).
int markWon(std::vector<int>& flags, int level);

}  // namespace activityrules
