/*
 * Checks how PrimeValue, a tagged value, converts between its types and how it behaves when
 * reassigned or copied. A table reads each sample through all the getters, and a second test
 * follows one object through changes of tag while a copy has to stay independent.
 */
#include "sdk/core/PrimeValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using nimbo::PrimeValue;

TEST(PrimeValue, ReadsEveryTagAsEveryType) {
    // Conversions are narrower than C++ ones: only the integer 1 reads as true, and a bool reads
    // as 0 in both numeric forms even when it is true. Reals truncate toward zero, so -2.9 gives
    // -2. A null asString skips the text comparison for that row.
    const struct {
        PrimeValue value;
        int type;
        bool asBool;
        int asInt;
        double asDouble;
        const char* asString;
    } cases[] = {
        {PrimeValue(), PrimeValue::None, false, 0, 0.0, ""},
        {PrimeValue(true), PrimeValue::Bool, true, 0, 0.0, "true"},
        {PrimeValue(false), PrimeValue::Bool, false, 0, 0.0, "false"},
        {PrimeValue(1), PrimeValue::Int, true, 1, 1.0, "1"},
        {PrimeValue(2), PrimeValue::Int, false, 2, 2.0, "2"},
        {PrimeValue(-7), PrimeValue::Int, false, -7, -7.0, "-7"},
        {PrimeValue(3.5), PrimeValue::Double, false, 3, 3.5, "3.500000"},
        {PrimeValue(-2.9), PrimeValue::Double, false, -2, -2.9, "-2.900000"},
        // Beyond the int range a real saturates.
        {PrimeValue(1e300), PrimeValue::Double, false, INT_MAX, 1e300, nullptr},
        {PrimeValue(-1e300), PrimeValue::Double, false, INT_MIN, -1e300, nullptr},
        {PrimeValue("abc"), PrimeValue::String, false, 0, 0.0, "abc"},
    };
    for (const auto& c : cases) {
        // Building the label calls getString first, so the reads below also show that producing
        // the text leaves the tag and value alone.
        const std::string label = std::string("tag ") + std::to_string(c.type) + " " + c.value.getString();
        EXPECT_EQ(c.value.getType(), c.type) << label;
        EXPECT_EQ(c.value.getBool(), c.asBool) << label;
        EXPECT_EQ(c.value.getInt(), c.asInt) << label;
        EXPECT_EQ(c.value.getDouble(), c.asDouble) << label;
        if (c.asString) {
            EXPECT_STREQ(c.value.getString(), c.asString) << label;
        }
    }
    // Fixed notation writes 1e300 with 301 digits before the point, starting "10"; exponent
    // notation would start "1e".
    EXPECT_EQ(std::string(PrimeValue(1e300).getString()).substr(0, 2), "10")
        << "a long real is formatted whole";
}

TEST(PrimeValue, SettersReplaceTheValueAndCopiesAreDeep) {
    PrimeValue value("abc");
    // Kept to compare addresses: setting equal text must leave the stored buffer in place. The
    // pointer is not used again once another value is assigned.
    const char* text = value.getString();
    value.setString("abc");
    EXPECT_EQ(value.getString(), text) << "the same text changes nothing";
    value = 5;
    EXPECT_TRUE(value.isInt());
    EXPECT_STREQ(value.getString(), "5");
    value = 2.25;
    EXPECT_TRUE(value.isDouble());
    PrimeValue copy(value);
    value = std::string("changed");
    EXPECT_TRUE(copy.isDouble());
    EXPECT_DOUBLE_EQ(copy.getDouble(), 2.25);
    const PrimeValue& itself = copy;
    // Self-assignment through a reference: an assignment that released its own contents before
    // reading the source would lose 2.25.
    copy = itself;
    EXPECT_DOUBLE_EQ(copy.getDouble(), 2.25);
    copy = value;
    EXPECT_STREQ(copy.getString(), "changed");
    copy = PrimeValue();
    EXPECT_EQ(copy.getType(), PrimeValue::None);
}

}  // namespace
