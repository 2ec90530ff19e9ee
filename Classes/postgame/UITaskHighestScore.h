#pragma once

#include "ingame/UI_HightestScoreDialogDelegate.h"
#include "postgame/UITaskBase.h"

// The pop-up task of the day's highest score, which no flow queues: shown, it marks the tip shown and
// opens the highest-score dialog, whose close ends the task. Its flag, which the loading scene clears,
// tells whether the tip was shown since the app was opened.
class UITaskHighestScore : public UITaskBase, private UI_HightestScoreDialogDelegate {
public:
    static bool bHaveTip;

    static UITaskHighestScore* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override;
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskHighestScore() = default;
    void CloseCall() override { TaskUIEnd(); }
};
