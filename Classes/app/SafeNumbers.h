#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "sdk/core/CheckedNumbers.h"

// Conversions of numbers that come from the store or the clock, where any value may turn up: they
// saturate instead of overflowing, and NaN becomes 0.
namespace safenumbers {

template <typename Int>
Int truncate(double value) {
    return nimbo::checked::truncate<Int>(value);
}

inline int32_t toInt(double value) {
    return truncate<int32_t>(value);
}

// Epoch seconds for the calendar functions.
inline long toSeconds(double value) {
    return truncate<long>(value);
}

inline int32_t add(int32_t a, int64_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}

// The number a text starts with, read as atoi reads it (leading white space, a sign, then digits up
// to the first other character; 0 without digits), held within int.
inline int32_t leadingInt(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

}  // namespace safenumbers
