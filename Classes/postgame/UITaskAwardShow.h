#pragma once

#include "postgame/UITaskBase.h"

// A pop-up task of the award show that never has anything to show.
class UITaskAwardShow : public UITaskBase {
public:
    static UITaskAwardShow* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override {}
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskAwardShow() = default;
};
