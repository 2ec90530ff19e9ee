#pragma once

#include <cstdint>

// One reward a timed activity granted: which activity, which reward, when (epoch seconds of the
// activity clock), its tier (a postcard's number 0 to 2, or a ranking place tier 1 to 4) and its
// kind. A new record has every field 0.
struct ARewardData {
    int32_t actId = 0;
    int32_t id = 0;
    int32_t time = 0;
    int32_t lvl = 0;
    int32_t type = 0;
};
