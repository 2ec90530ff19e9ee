#include "toolkit/CountingText.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace countingtext {

long long leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

long long valueAt(long long from, long long to, float t) {
    // A count ends on its number even where single precision cannot reach it.
    if (t >= 1.0f) {
        return to;
    }
    // The difference of two far-apart values does not fit a long long; its float does.
    const float span = static_cast<float>(static_cast<long double>(to) - static_cast<long double>(from));
    const double step = std::trunc(static_cast<double>(span * t));
    const long double value = static_cast<long double>(from) + static_cast<long double>(step);
    if (value >= static_cast<long double>(LLONG_MAX)) {
        return LLONG_MAX;
    }
    if (value <= static_cast<long double>(LLONG_MIN)) {
        return LLONG_MIN;
    }
    return static_cast<long long>(value);
}

}  // namespace countingtext
