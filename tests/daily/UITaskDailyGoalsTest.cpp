// The daily goals' after-game task: it never shows a screen, clears the goals of a past day and hands
// on to the next task.

#include "app/GameDataService.h"
#include "daily/UITaskDailyGoals.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class DailyGoalsTask : public GameFixture {};

TEST_F(DailyGoalsTask, ShowsNothingAndClearsOnlyAPastDaysGoals) {
    UITaskDailyGoals* task = UITaskDailyGoals::getInstance();
    EXPECT_EQ(UITaskDailyGoals::getInstance(), task);
    data()->SetDailyGoalsLastShowTime(kValentine);
    data()->setDailyGoalsScores(20);
    EXPECT_FALSE(task->bShowPopTaskUI());
    EXPECT_EQ(data()->getDailyGoalsScores(), 20) << "the same day keeps its goals";
    advanceClock(86400.0);
    EXPECT_FALSE(task->bShowPopTaskUI());
    EXPECT_EQ(data()->getDailyGoalsScores(), 0);
    task->ShowTaskUI();  // hands on to the next task at once
    delete task;
    EXPECT_EQ(UITaskDailyGoals::m_pInstance, nullptr);
}

}  // namespace
