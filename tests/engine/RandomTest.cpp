/*
 * Pins the shared generator to the raw sequence of std::mt19937, then pins each draw form to exact
 * arithmetic on raw outputs. Both tests work on the one instance, so its seed, script and output
 * count carry over from one to the other. The first therefore needs an instance that has not been
 * seeded or drawn from, while the second scripts its outputs and compares only differences of the
 * count.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using engine::Random;

TEST(Random, IsTheStandardMersenneTwisterWithAFixedDefaultSeed) {
    Random* random = Random::getInstance();
    uint32_t x = 0;
    for (int i = 0; i < 10000; ++i) {
        x = random->next();
    }
    EXPECT_EQ(x, 4123659995u);  // the standard's check value for the default seed
    EXPECT_EQ(random->outputsDrawn(), 10000u);

    random->seed(42);
    // Advanced in step with the generator, so its 101st output below shows that the two scripted
    // values consumed nothing from the sequence.
    std::mt19937 reference(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random->next(), reference());
    }
    // A script is served first and leaves the generator where it was.
    random->script({7, 8});
    EXPECT_EQ(random->next(), 7u);
    EXPECT_EQ(random->next(), 8u);
    EXPECT_EQ(random->next(), reference());
    // 10000 + 100 + 2 scripted + 1: seeding does not reset the count, and scripted outputs count
    // too.
    EXPECT_EQ(random->outputsDrawn(), 10103u);
}

TEST(Random, DrawFormsAreDefinedOnTheRawOutputs) {
    // Expected values are doubles so that integer and fractional forms share one table; each one
    // here is exactly representable, so plain equality holds.
    struct Case {
        const char* form;
        std::vector<uint32_t> outputs;
        std::function<double(Random*)> draw;
        double expected;
        uint64_t drawn;
    };
    // This range has 2^32 values, one more than uint32_t can hold; output 0x80000000 must land on
    // lowest + 2^31 = 0.
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    const int32_t highest = std::numeric_limits<int32_t>::max();
    const std::vector<Case> cases = {
        {"[5, 10]", {13}, [](Random* r) { return r->intInRange(5, 10); }, 5 + 13 % 6, 1},
        {"[10, 5] is ordered first", {13}, [](Random* r) { return r->intInRange(10, 5); }, 5 + 13 % 6, 1},
        // 2^32 mod 3 = 1: the one output 2^32 - 1 is rejected and the next one is used.
        {"[0, 2] rejects", {0xffffffffu, 7}, [](Random* r) { return r->intInRange(0, 2); }, 1, 2},
        {"[0, 2] keeps the largest",
         {0xfffffffeu},
         [](Random* r) { return r->intInRange(0, 2); },
         0xfffffffeu % 3,
         1},
        // 2^32 mod 7 = 4: 2^32 - 4 and above are rejected.
        {"[-3, 3] rejects",
         {0xfffffffcu, 20},
         [](Random* r) { return r->intInRange(-3, 3); },
         -3 + 20 % 7,
         2},
        {"[1, 1] still draws", {123}, [](Random* r) { return r->intInRange(1, 1); }, 1, 1},
        {"the whole int range",
         {0x80000000u},
         [=](Random* r) { return r->intInRange(lowest, highest); },
         0,
         1},
        {"[0, 2^31 - 1]", {0xffffffffu}, [](Random* r) { return r->nonNegativeInt(); }, 0x7fffffff, 1},
        {"u", {0x80000000u}, [](Random* r) { return r->unit(); }, 0.5, 1},
        {"u of the largest output",
         {0xffffffffu},
         [](Random* r) { return r->unit(); },
         1.0 - std::ldexp(1.0, -32),
         1},
        {"two outputs, first is the low word",
         {1, 0},
         [](Random* r) { return r->unitFromTwoOutputs(); },
         std::ldexp(1.0, -64),
         2},
        {"two outputs, second is the high word",
         {0, 1},
         [](Random* r) { return r->unitFromTwoOutputs(); },
         std::ldexp(1.0, -32),
         2},
        {"index of 4", {6}, [](Random* r) { return static_cast<double>(r->index(4)); }, 2, 1},
        {"index of an empty list", {}, [](Random* r) { return static_cast<double>(r->index(0)); }, 0, 0},
    };
    Random* random = Random::getInstance();
    for (const Case& c : cases) {
        random->clearScript();
        random->script(c.outputs);
        const uint64_t before = random->outputsDrawn();
        EXPECT_EQ(c.draw(random), c.expected) << c.form;
        // A draw that runs past its script goes on to the generator and still leaves the script
        // empty, so only this count catches it.
        EXPECT_EQ(random->outputsDrawn() - before, c.drawn) << c.form;
        EXPECT_EQ(random->scriptedLeft(), 0u) << c.form;
    }
}
