#pragma once

#include "hall/UI_RateDelegate.h"
#include "postgame/UITaskBase.h"

// The queue's rating prompt. It never has anything to show; shown, it would mark the prompt as popped
// and open the rate dialog.
class UITaskRateUs : public UITaskBase, private UI_RateDelegate {
public:
    static UITaskRateUs* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override;
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskRateUs() = default;
    void UI_RateCloseCall() override { TaskUIEnd(); }
};
