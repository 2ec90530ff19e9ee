// The prize wheel's rules: the weighted draw from the engine's random outputs, its odds, and the plan
// of the slowing spin from every resting angle to every sector.

#include "app/PrizeWheelRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Checks the wheel's draw and stop plan against worked numbers. The draw is tested with scripted
// outputs that pin the weight boundaries, then with a seeded run that measures the shares. The
// plan is tested from every whole degree to every sector, with evenly slowing motion as the
// reference. The random source is one shared instance, so the drawing tests script or seed it
// first.
class PrizeWheelRules : public GameFixture {};

TEST_F(PrizeWheelRules, TheDrawMapsOneOutputOfTheRandomSourceThroughItsRunningSumOfWeights) {
    engine::Random* random = engine::Random::getInstance();
    // An output is taken modulo 100 and goes to the first sector whose running sum, 10, 20, 40,
    // 60, 80 or 100, lies above it. So 9 stays in sector 0, 10 falls in sector 1, and 4294967199
    // leaves 99, which is sector 5.
    const struct {
        uint32_t output;
        int index;
        int type;
        int value;
    } cases[] = {
        {0, 0, 1, 120},  {9, 0, 1, 120}, {10, 1, 8, 3}, {20, 2, 1, 150},        {40, 3, 8, 4},
        {60, 4, 1, 180}, {80, 5, 8, 5},  {99, 5, 8, 5}, {4294967199u, 5, 8, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        random->script({c.output});
        const uint64_t before = random->outputsDrawn();
        const int index = prizewheel::drawIndex(false);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(random->outputsDrawn(), before + 1);
        EXPECT_EQ(prizewheel::kSectors[index].type, c.type);
        EXPECT_EQ(prizewheel::kSectors[index].value, c.value);
        EXPECT_EQ(prizewheel::hintsOf(index), c.type == prizewheel::kHints ? c.value : 0);
    }
    // The top of the 32-bit range would favour the low values: it is drawn again.
    random->script({4294967200u, 20});
    // 4294967200 is the largest multiple of 100 below 2^32; the 96 outputs from there up would
    // give remainders 0 to 95 an extra chance. It is discarded and 20 gives sector 2, so one draw
    // uses two outputs.
    uint64_t before = random->outputsDrawn();
    EXPECT_EQ(prizewheel::drawIndex(false), 2);
    EXPECT_EQ(random->outputsDrawn(), before + 2);

    // The guide draws nothing and always stops on 5 hints.
    random->script({0});
    before = random->outputsDrawn();
    EXPECT_EQ(prizewheel::drawIndex(true), 5);
    EXPECT_EQ(random->outputsDrawn(), before);
    EXPECT_EQ(random->scriptedLeft(), 1u);
}

TEST_F(PrizeWheelRules, TheOddsFollowTheWeights) {
    engine::Random::getInstance()->seed(20240214u);
    std::array<int, prizewheel::kSectorCount> counts{};
    // Over 100000 draws a share of 20 percent has a standard deviation of about 0.13 points, so
    // the tolerance of 0.5 leaves nearly four of them, and the fixed seed makes the result
    // repeatable.
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<size_t>(prizewheel::drawIndex(false))];
    }
    const double expected[] = {10, 10, 20, 20, 20, 20};
    for (int i = 0; i < prizewheel::kSectorCount; ++i) {
        EXPECT_NEAR(100.0 * counts[static_cast<size_t>(i)] / kDraws, expected[i], 0.5) << i;
    }
}

TEST_F(PrizeWheelRules, EverySpinTravelsHalfATurnToLessThanOneAndAHalfAndStopsOnItsSector) {
    float shortest = 1e9f;
    float longest = 0.0f;
    for (int degrees = 0; degrees < 360; ++degrees) {
        for (int index = 0; index < prizewheel::kSectorCount; ++index) {
            // A resting disc has turned any number of whole turns.
            const float rotation = static_cast<float>(degrees) + 360.0f * static_cast<float>(degrees % 4);
            const prizewheel::StopPlan plan = prizewheel::planStop(rotation, index);
            SCOPED_TRACE(testing::Message() << degrees << "° to " << index);
            EXPECT_FLOAT_EQ(plan.start, static_cast<float>(degrees));
            ASSERT_GE(plan.travel, 180.0f);
            ASSERT_LT(plan.travel, 540.0f);
            EXPECT_FLOAT_EQ(plan.target, plan.start + plan.travel);
            const float onSector = std::fmod(plan.target, 360.0f);
            // Sector 0 rests at 330 degrees and each next one 60 lower, down to 30 for sector 5.
            EXPECT_FLOAT_EQ(onSector, std::fmod(330.0f - 60.0f * static_cast<float>(index) + 360.0f, 360.0f));
            // Even slowing to rest averages half the stop speed, hence the factor 2.
            EXPECT_NEAR(plan.duration, 2.0f * plan.travel / prizewheel::kStopSpeed, 1e-4f);
            // Slowing evenly from the stop speed, the disc rests exactly on the target at the end.
            const float t = plan.duration;
            EXPECT_NEAR(prizewheel::kStopSpeed * t + 0.5f * plan.deceleration * t * t, plan.travel, 1e-2f);
            EXPECT_NEAR(prizewheel::kStopSpeed + plan.deceleration * t, 0.0f, 1e-3f);
            shortest = std::min(shortest, plan.duration);
            longest = std::max(longest, plan.duration);
        }
    }
    // Starts are whole degrees, so travel runs from 180 to 539; a travel of 540 would take the
    // 10.08 that is never reached.
    EXPECT_NEAR(shortest, 3.36f, 0.01f);
    EXPECT_LT(longest, 10.08f);
    EXPECT_GT(longest, 10.0f);

    // From 350 to sector 1 at 270 is 280 forward, which is kept. To sector 5 at 30 it is only 40,
    // less than half a turn, so a whole turn is added: 400.
    const struct {
        float rotation;
        int index;
        float travel;
    } cases[] = {{350.0f, 1, 280.0f}, {100.0f, 0, 230.0f}, {350.0f, 5, 400.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(prizewheel::planStop(c.rotation, c.index).travel, c.travel)
            << c.rotation << " " << c.index;
    }
}

}  // namespace
