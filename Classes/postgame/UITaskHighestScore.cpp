/*
 * Opens the highest-score dialog with the task as its delegate and keeps a static flag that the
 * tip was shown.
 */
#include "postgame/UITaskHighestScore.h"

#include "engine/base/ProcessState.h"
#include "ingame/UI_HightestScoreDialog.h"

bool UITaskHighestScore::bHaveTip = false;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskHighestScore's flag", engine::ProcessState::Stage::Managers,
                              [] { UITaskHighestScore::bHaveTip = false; });

engine::ProcessInstance<UITaskHighestScore> gInstance("UITaskHighestScore");
}  // namespace

UITaskHighestScore* UITaskHighestScore::getInstance() {
    return gInstance.get([] { return new UITaskHighestScore(); });
}

void UITaskHighestScore::ShowTaskUI() {
    // Set before the dialog is tried, so it stays true even when no dialog could be shown and the
    // task ended at once.
    bHaveTip = true;
    showOnRunningScene(UI_HightestScoreDialog::create(this));
}
