#include "app/MatchRules.h"

#include <limits>

namespace matchrules {

namespace {

constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

int64_t chancesDue(int64_t elapsed, int32_t timeCd) {
    const int64_t period = static_cast<int64_t>(timeCd) * kSecondsPerMinute;
    if (period <= 0 || elapsed < period) {
        return 0;
    }
    // Held within the count's own range: a row counts its chances in 32 bits.
    return std::min<int64_t>(elapsed / period, std::numeric_limits<int32_t>::max());
}

int32_t heldChances(int32_t stored, int64_t due) {
    if (stored < 0) {
        return 0;
    }
    return static_cast<int64_t>(stored) > due ? static_cast<int32_t>(due) : stored;
}

bool playsAt(float ifPlay, int32_t draw) {
    return ifPlay * 100.0f >= static_cast<float>(draw);
}

int tier(int place) {
    if (place >= 1 && place <= 3) {
        return place;
    }
    return place >= 4 && place <= 10 ? 4 : 0;
}

bool ranksBefore(float scoreA, const std::string& nameA, float scoreB, const std::string& nameB) {
    if (scoreA != scoreB) {
        return scoreA > scoreB;
    }
    return nameA < nameB;
}

}  // namespace matchrules
