#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace nimbo {

// Conversions of numbers the SDK did not make (the store, the clock, the Java side, a server): they
// saturate at the target's bounds instead of overflowing, and NaN becomes 0.
namespace checked {

// A real truncated toward zero.
template <typename Int>
Int truncate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    // The largest double below 2^(bits-1): casting it back is defined.
    constexpr double kMax = -kMin;
    if (value <= kMin) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

// A wider integer held within a narrower one.
template <typename Int>
Int narrow(std::int64_t value) {
    if (value < static_cast<std::int64_t>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    if (value > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

inline std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace checked
}  // namespace nimbo
