/*
 * Passes questions about today's goals on to the dailygoals rules and keeps one instance, made on
 * demand and deleted by a process-state hook.
 */
#include "daily/UITaskDailyGoals.h"

#include "app/DailyGoalRules.h"
#include "engine/base/ProcessState.h"
#include "toolkit/ZTUtilities.h"

UITaskDailyGoals* UITaskDailyGoals::m_pInstance = nullptr;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskDailyGoals", engine::ProcessState::Stage::Managers, [] {
        delete UITaskDailyGoals::m_pInstance;  // clears the instance
    });
}  // namespace

UITaskDailyGoals* UITaskDailyGoals::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new UITaskDailyGoals();
    }
    return m_pInstance;
}

UITaskDailyGoals::~UITaskDailyGoals() {
    // Resetting the pointer lets getInstance make a new object after the hook has deleted this
    // one.
    if (m_pInstance == this) {
        m_pInstance = nullptr;
    }
}

bool UITaskDailyGoals::queryTask(int& count, int (&flags)[4]) {
    return dailygoals::queryTask(count, flags);
}

int UITaskDailyGoals::todoTasks() {
    return dailygoals::todoTasks();
}

bool UITaskDailyGoals::bShowPopTaskUI() {
    if (ZTUtilities::DailyGoalGetIsNewday()) {
        ZTUtilities::DailyGoalClearData();
    }
    return false;
}

void UITaskDailyGoals::ShowTaskUI() {
    // There is no screen to wait for, so showing the task ends it at once.
    TaskUIEnd();
}

void UITaskDailyGoals::TaskUIEnd() {
    UITaskBase::TaskUIEnd();
}

void UITaskDailyGoals::RemoveDailyGoalsCall() {
    TaskUIEnd();
}
