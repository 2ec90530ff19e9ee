#pragma once

#include "postgame/UITaskBase.h"
#include "postgame/UI_SpecialBuyDelegate.h"

// The pop-up task of the one-time special offer, which no flow queues: shown, it marks the offer's
// first tip done and opens the offer. Its flag, which the loading scene clears, tells whether the tip
// was shown since the app was opened.
class UITaskSpecialBuy : public UITaskBase, private UI_SpecialBuyDelegate {
public:
    static bool toDayHasTip;

    static UITaskSpecialBuy* getInstance();

    bool bShowPopTaskUI() override { return false; }
    // Whether the offer would be due in a game: from the 8th game, once a day.
    bool bShowPopTaskInGame();
    void ShowTaskUI() override;
    // The offer's close goes nowhere: the task never ends.
    void TaskUIEnd() override {}
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskSpecialBuy() = default;
    void SpecialBuyCloseCall() override { TaskUIEnd(); }
};
