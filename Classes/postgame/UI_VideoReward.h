#pragma once

#include "app/BrProp.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_VideoRewardDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Node;
}  // namespace engine

// The congratulation after a rewarded video has paid: the reward (coins, or a prop) is granted when
// the player claims it. Coins fly to the target ((0, 0): the coin icon of the running scene's top bar)
// and the dialog closes 0.9 s later; a prop closes it at once. With a delegate, the close tells it and
// then posts "NOTIFICATION_DAILYGOALSCOMPLETE".
class UI_VideoReward : public VoDialog {
public:
    static constexpr int kCoins = kPropCoins;

    UI_VideoReward() = default;
    // Null when init fails. The delegate may be null.
    static UI_VideoReward* create(int kind, int amount, const engine::Vec2& target,
                                  UI_VideoRewardDelegate* delegate);
    using VoDialog::init;
    virtual bool init(int kind, int amount, const engine::Vec2& target, UI_VideoRewardDelegate* delegate);
    virtual void initPara();
    virtual void initBg();
    virtual void initDailyInfo();
    const char* kindName() const override { return "UI_VideoReward"; }

    UI_VideoRewardDelegate* getDelegate() const { return delegate_; }
    // The money-flow reasons of the coin grant (1 and 99 unless set).
    void setCoinReason(int reason, int subReason) {
        reason_ = reason;
        subReason_ = subReason;
    }

    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall();

private:
    UI_VideoRewardDelegate* delegate_ = nullptr;
    int kind_ = kCoins;
    int amount_ = 0;
    engine::Vec2 flyTarget_;
    int reason_ = 1;
    int subReason_ = 99;
    float captionHeight_ = 0.0f;
    bool claimed_ = false;
    DialogShell shell_;
    engine::Node* frame_ = nullptr;
    engine::Node* inner_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
};
