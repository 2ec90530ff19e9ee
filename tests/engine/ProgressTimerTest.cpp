/*
 * Checks the fill level of a 400 × 30 bar, set directly or animated by ProgressTo, and its limits
 * of 0 and 100. The fixture puts the bar on the running scene, because the actions advance with
 * step().
 */
#include <gtest/gtest.h>

#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ProgressTimerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first: the picture and the scene used below belong to the fixture.
        EngineFixture::SetUp();
        picture("bar.png", 400, 30);
        bar_ = ProgressTimer::create(Sprite::create("bar.png"));
        ASSERT_NE(bar_, nullptr);
        bar_->setType(ProgressTimer::Type::Bar);
        bar_->setMidpoint(Vec2(0, 1));
        bar_->setBarChangeRate(Vec2(1, 0));
        scene()->addChild(bar_);
    }
    ProgressTimer* bar_ = nullptr;
};

TEST_F(ProgressTimerTest, PercentageStaysWithinZeroAndAHundred) {
    EXPECT_EQ(bar_->getContentSize(), Size(400, 30));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    bar_->setPercentage(150.0f);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 100.0f);
    bar_->setPercentage(-5.0f);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 0.0f);
}

// A hundred percentage points a second, from the current value; 0 s or less at once.
TEST_F(ProgressTimerTest, ProgressToRunsFromTheCurrentValueAndCapsTheFill) {
    bar_->setPercentage(20.0f);
    bar_->runAction(ProgressTo::create(0.6f, 80.0f));
    step(0.3f);
    // Halfway through the 0.6 s: 20 + (80 - 20) × 0.5 = 50.
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 50.0f);
    step(0.3f);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 80.0f);

    bar_->runAction(ProgressTo::create(0.5f, 130.0f));  // the animated fill is capped
    step(0.25f);
    // The target is capped before the animation: 80 + (100 - 80) × 0.5 = 90. Capping just the
    // result would give 105, cut to 100, already here.
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 90.0f);
    step(0.25f);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 100.0f);

    bar_->runAction(ProgressTo::create(-0.4f, 60.0f));  // a negative time moves the bar back at once
    step(0.01f);
    EXPECT_FLOAT_EQ(bar_->getPercentage(), 60.0f);
    // The finished actions have left the bar.
    EXPECT_EQ(bar_->getNumberOfRunningActions(), 0u);
}

}  // namespace
