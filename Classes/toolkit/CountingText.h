#pragma once

#include <string>

// What the counting labels share: the number a text starts with, and the number a count shows part way.
namespace countingtext {

// The integer a text starts with (after optional leading white space, an optional sign and the decimal
// digits that follow); 0 when it does not start with a number. Clamped to the range of long long.
long long leadingNumber(const std::string& text);

// from + trunc(float(to − from) × t): the product in single precision, truncated toward zero; `to`
// itself from t = 1 on.
long long valueAt(long long from, long long to, float t);

}  // namespace countingtext
