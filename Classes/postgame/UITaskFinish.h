#pragma once

#include "postgame/UITaskBase.h"
#include "postgame/UI_FinishLayerDelegate.h"

// A pop-up task of the result layer that never shows; its flag is cleared by the loading scene, the
// settings' replay and the gift before a game.
class UITaskFinish : public UITaskBase, private UI_FinishLayerDelegate {
public:
    // The flag itself lives below the screens (PopupTaskFlags), so the progress rules can clear it.
    static bool& bHaveFinish;

    static UITaskFinish* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override {}
    void CloseCall() { TaskUIEnd(); }
    void LoadNextScene() { TaskUIEnd(); }

private:
    // The result layer's own close, which this task leaves as it is.
    using UI_FinishLayerDelegate::CloseCall;
    UITaskFinish() = default;
};
