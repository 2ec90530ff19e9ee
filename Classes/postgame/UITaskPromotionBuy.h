#pragma once

#include "engine/math/Vec2.h"
#include "postgame/UITaskBase.h"
#include "shopui/UI_PromotionBuyDelegate.h"

// The queue's special offer. It never has anything to show; shown, it would mark the offer's tip as
// done and open the offer dialog, starting a new offer period. It also answers how long the running
// offer still lasts.
class UITaskPromotionBuy : public UITaskBase, private UI_PromotionBuyDelegate {
public:
    static UITaskPromotionBuy* getInstance();

    // Seconds left of the running special offer: 0 when none was started, when it was bought, or once
    // its end has passed.
    static double GetTaskLastTime();

    bool bShowPopTaskUI() override { return false; }
    bool bShowPopTaskInGame() { return false; }
    void ShowTaskUI() override;
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskPromotionBuy() = default;
    void PromotionBuyCloseCall(const engine::Vec2&, bool) override { TaskUIEnd(); }
};
