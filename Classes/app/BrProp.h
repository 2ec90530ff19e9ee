#pragma once

#include <cstdint>

// The id of a reward prop: 1 coins, 8 hints, 5 and 9 the daily-gift props.
using BrPropId = int32_t;
constexpr BrPropId kPropCoins = 1;
constexpr BrPropId kPropHints = 8;

// A prop granted by a reward: which prop, and how many (for a timed prop, its duration unit).
struct BrProp {
    BrPropId id = 0;
    int32_t count = 0;
};
