#pragma once

#include "postgame/UITaskBase.h"

// A pop-up task that never shows; its value carries the experience of a finished game.
class UITaskExperMove : public UITaskBase {
public:
    // The experience the last game earned: set as the game ends, cleared by the loading scene.
    static int collectExperNum;

    static UITaskExperMove* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override {}
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskExperMove() = default;
};
