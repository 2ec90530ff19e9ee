/*
 * Plain functions over values the caller passes in, with nothing remembered between calls.
 * chooseNext walks the calendar and asks two callbacks for the completed state and the clock of
 * each activity; the others read level lists or flags. markWon is the one that changes its
 * argument, and it uses postcardOf to pick the levels it then checks.
 */
#include "app/ActivityRules.h"

#include <algorithm>
#include <cstddef>

namespace activityrules {

namespace {

constexpr int kPostcardType = 0;
// The first level of each postcard, and the level after the last one.
constexpr int kPostcardFirstLevel[kPostcardCount + 1] = {1, 10, 19, 35};

}  // namespace

Next chooseNext(const ActivityCalendar& calendar, const std::function<bool(int id)>& completedPostcard,
                const std::function<double(int id)>& clock) {
    for (const ActivityCalendar::Entry& visited : calendar.entries()) {
        const int id = visited.id;
        if (visited.type == kPostcardType && completedPostcard(id)) {
            continue;
        }
        const double now = clock(id);
        const ActivityCalendar::Entry* entry = calendar.find(id);
        // An id that find does not return gets 0 for both times, so a clock above 0 passes it over
        // below.
        const int64_t start = entry ? ActivityCalendar::startTime(*entry) : 0;
        const int64_t end = entry ? ActivityCalendar::endTime(*entry) : 0;
        const double startAt = static_cast<double>(start);
        const double endAt = static_cast<double>(end);
        // With start 100 and end 200, a clock of 201 stops here, while 200 fails all three tests
        // and the loop simply goes on.
        if (now > endAt) {
            continue;
        }
        if (startAt <= now && now < endAt) {
            return Next{Next::State::Running, id, start, end};
        }
        if (now < startAt) {
            return Next{Next::State::Upcoming, id, start, end};
        }
    }
    return Next{};
}

int boardOf(const std::vector<int>& levels, int levelIndex) {
    // Widened before subtracting, so the lowest int does not overflow.
    const long long k = static_cast<long long>(levelIndex) - 1;
    if (k < 0 || k >= static_cast<long long>(levels.size())) {
        return 0;
    }
    const int board = levels[static_cast<size_t>(k)];
    return board < 1 ? 0 : std::min(board - 1, kLastBoard);
}

bool allWon(const std::vector<int>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](int flag) { return flag != 0; });
}

int postcardOf(int level) {
    return level > 18 ? 2 : (level > 9 ? 1 : 0);
}

int markWon(std::vector<int>& flags, int level) {
    if (flags.empty()) {
        return -1;
    }
    const long long last = static_cast<long long>(flags.size()) - 1;
    const long long index = std::clamp(static_cast<long long>(level) - 1, 0LL, last);
    flags[static_cast<size_t>(index)] = 1;
    // Taken from the level as given, not from the clamped index: with 9 flags, level 12 sets entry
    // 8 but checks levels 10 to 18, and answers -1.
    const int postcard = postcardOf(level);
    for (int l = kPostcardFirstLevel[postcard]; l < kPostcardFirstLevel[postcard + 1]; ++l) {
        const size_t k = static_cast<size_t>(l - 1);
        if (k >= flags.size() || flags[k] == 0) {
            return -1;
        }
    }
    return postcard;
}

}  // namespace activityrules
