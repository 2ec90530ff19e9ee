#include "app/HallRules.h"

#include <cmath>
#include <cstddef>

namespace hallrules {

namespace {

constexpr size_t kStageLevels = 9;

bool allWon(const std::vector<int>& flags, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        if (k >= flags.size() || flags[k] != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool offerShows(double secondsLeft) {
    return std::trunc(secondsLeft) > 0.0;
}

int postcardStage(const std::vector<int>* levelFlags) {
    if (!levelFlags) {
        return 2;
    }
    if (!allWon(*levelFlags, 0, kStageLevels)) {
        return 0;
    }
    return allWon(*levelFlags, kStageLevels, 2 * kStageLevels) ? 2 : 1;
}

bool rankImproved(const std::vector<RankRow>& rows, int storedPlace) {
    int own = 0;
    int place = storedPlace;
    bool zeroSeen = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (rows[i].isMe) {
            own = position;
        }
        if (storedPlace == 0 && !zeroSeen && rows[i].score == 0.0f) {
            zeroSeen = true;
            place = position;
        }
    }
    return own < place;
}

}  // namespace hallrules
