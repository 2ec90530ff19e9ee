/*
 * Checks a variant value type through its public conversions, accessors, copies and moves. The
 * first test runs one table of values through the four scalar conversions, then shows that a
 * copied tree survives the loss of its source. The second builds a chain 300000 containers deep by
 * moves alone and hands it on whole.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::Value;
using engine::ValueMap;

TEST(Value, ConvertsBetweenScalarKindsAndCopiesDeeply) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // The int column truncates toward zero, clamps 1e12 to the largest int and turns NaN into 0.
    // Text counts as a number only as a whole, outer blanks aside: " 42 " gives 42, "12px" gives
    // 0.
    const std::vector<Case> cases = {
        {Value(true), true, 1, 1.0, "true"},
        {Value(0), false, 0, 0.0, "0"},
        {Value(-2.9), true, -2, -2.9, "-2.8999999999999999"},
        {Value(1e12), true, std::numeric_limits<int>::max(), 1e12, "1000000000000"},
        {Value(std::nan("")), true, 0, std::nan(""), "nan"},
        {Value(" 42 "), true, 42, 42.0, " 42 "},
        {Value("12px"), false, 0, 0.0, "12px"},
        {Value("true"), true, 0, 0.0, "true"},
        {Value(), false, 0, 0.0, ""},
        {Value(engine::ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.toBool(), c.asBool);
        EXPECT_EQ(c.value.toInt(), c.asInt);
        // NaN is unequal even to itself, so the plain comparison below would fail for that row.
        if (std::isnan(c.asDouble)) {
            EXPECT_TRUE(std::isnan(c.value.toDouble()));
        } else {
            EXPECT_EQ(c.value.toDouble(), c.asDouble);
        }
        EXPECT_EQ(c.value.toString(), c.asString);
    }

    Value original(ValueMap{{"list", Value(engine::ValueVector{Value(1), Value("a")})}});
    Value copy = original;
    original = Value(ValueMap{});
    ASSERT_EQ(copy.map().at("list").vector().size(), 2u);
    EXPECT_EQ(copy.map().at("list").vector()[1], Value("a"));
    EXPECT_TRUE(Value(3).map().empty());
}

TEST(Value, AValueNestedFarDeeperThanTheStackGoesWithoutRecursion) {
    Value deep{engine::ValueVector{}};
    for (int level = 0; level < 300000; ++level) {
        // Moved in, never copied: a braced list would copy the whole chain at every level.
        if (level % 2) {
            engine::ValueVector list;
            list.push_back(std::move(deep));
            list.push_back(Value(level));
            deep = Value(std::move(list));
        } else {
            ValueMap map;
            map.emplace("next", std::move(deep));
            deep = Value(std::move(map));
        }
    }
    // The last level, 299999, is odd, so the outermost container is a list of two: the chain and
    // the number.
    EXPECT_EQ(deep.type(), Value::Type::Vector);
    Value moved = std::move(deep);
    EXPECT_TRUE(deep.isNull());
    EXPECT_TRUE(deep.vector().empty());
    EXPECT_EQ(moved.vector().size(), 2u);
}
