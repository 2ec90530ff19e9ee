#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_UpdateRewardDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Node;
}  // namespace engine

// Thanks the player for updating and pays the update's coins once: claiming records the running
// version, so the reward comes back only with the next upgrade. It has no close button; the coins fly
// to the target ((0, 0): the coin icon of the running scene's top bar) and the delegate hears once,
// when the dialog has closed.
class UI_UpdateReward : public engine::Layer {
public:
    UI_UpdateReward() = default;
    // Null when init fails. The delegate may be null.
    static UI_UpdateReward* create(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate);
    const char* kindName() const override { return "UI_UpdateReward"; }

    UI_UpdateRewardDelegate* getDelegate() const { return delegate_; }

    // Every touch is taken and goes no further.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initRewardInfo();
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall();

private:
    UI_UpdateRewardDelegate* delegate_ = nullptr;
    engine::Vec2 flyTarget_;
    int kind_ = 1;
    int amount_ = 0;
    bool claimed_ = false;
    DialogShell shell_;
    engine::Node* frame_ = nullptr;
    engine::Node* inner_ = nullptr;
    engine::Node* flyingIcon_ = nullptr;
    engine::Node* rewardIcon_ = nullptr;
};
