// The global tick: every frame it counts the count-down box down, and once per accumulated second it
// ticks analytics and the timed activities, dropping the excess over the second.

#include "services/GlobalSchedule.h"

#include <gtest/gtest.h>

#include "activity/ActivityManager.h"
#include "analytics/TAData.h"
#include "board/GameDelegate.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/GameFixture.h"

namespace {

class GlobalScheduleTest : public testsupport::GameFixture {
protected:
    static int secondSteps() { return ActivityManager::instance()->getUpdateCount(); }
    void frames(int n, float dt) { stepFrames(n, dt); }
};

TEST_F(GlobalScheduleTest, StepsOncePerAccumulatedSecondAndDropsTheExcess) {
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    // 0.4 s frames: 1.2 s on the third frame; the 0.2 s over is lost, so three more frames to the next.
    const int expected[] = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    // Analytics ticks with the activities; its third tick is an upload, which starts its count over.
    const int analyticsTicks[] = {0, 0, 1, 1, 1, 2, 2, 2, 0};
    for (int i = 0; i < 9; ++i) {
        frames(1, 0.4f);
        EXPECT_EQ(secondSteps(), expected[i]) << "after frame " << i + 1;
        EXPECT_EQ(TAData::getInstance()->updateTicks, analyticsTicks[i]) << "after frame " << i + 1;
    }

    // A long frame is one step, not several.
    frames(1, 2.5f);
    EXPECT_EQ(secondSteps(), 4);
    frames(1, 0.5f);
    EXPECT_EQ(secondSteps(), 4);
}

TEST_F(GlobalScheduleTest, CountsTheBoxDownByEveryFrameEvenBelowZero) {
    GameDelegate::countBoxRemainTime = 1.0f;
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    frames(1, 0.75f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 0.25f);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, -0.75f);
}

TEST_F(GlobalScheduleTest, RunsOutsideEveryScene) {
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    GlobalSchedule* tick = GlobalSchedule::m_pSchedule;
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->getParent(), nullptr);
    EXPECT_TRUE(tick->isRunning());
    // Whatever scene runs, or none changes hands.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(3, 0.5f);
    EXPECT_EQ(secondSteps(), 1);
}

TEST_F(GlobalScheduleTest, ASecondStartLeavesTwoTicksAndStopEndsOnlyTheLast) {
    GameDelegate::countBoxRemainTime = 10.0f;
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    GlobalSchedule* first = GlobalSchedule::m_pSchedule;
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    EXPECT_NE(GlobalSchedule::m_pSchedule, first);
    frames(1, 1.0f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 8.0f);
    EXPECT_EQ(secondSteps(), 2);

    GlobalSchedule::Stop();
    EXPECT_EQ(GlobalSchedule::m_pSchedule, nullptr);
    frames(1, 1.0f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 7.0f);
    EXPECT_EQ(secondSteps(), 3);
    // Stopping again finds nothing to stop.
    GlobalSchedule::Stop();
    frames(1, 1.0f);
    EXPECT_EQ(secondSteps(), 4);
}

TEST_F(GlobalScheduleTest, PauseHoldsTheTickUntilResume) {
    GameDelegate::countBoxRemainTime = 5.0f;
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    GlobalSchedule::Pause();
    frames(2, 1.0f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 5.0f);
    GlobalSchedule::Resume();
    frames(1, 1.0f);
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 4.0f);
}

}  // namespace
