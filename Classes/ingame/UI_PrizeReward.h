#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "ingame/UI_PrizeRewardDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Node;
}

// Shows the prize the wheel stopped on and pays it on the claim button: coins fly to the coin icon and
// the layer closes 0.9 s later; props (hints) close it at once. Then the wheel hears of it, unless it
// has begun to close meanwhile ("EVENT_CLOSE_PRIZE_DIAL" lets go of it), so it is told once.
class UI_PrizeReward : public engine::Layer {
public:
    UI_PrizeReward() = default;
    ~UI_PrizeReward() override = default;
    // Null when init fails. A target of (0, 0) flies the coins to the top-bar coin icon.
    static UI_PrizeReward* create(int type, int value, const engine::Vec2& target,
                                  UI_PrizeRewardDelegate* delegate);
    using Layer::init;
    virtual bool init(int type, int value, const engine::Vec2& target, UI_PrizeRewardDelegate* delegate);
    const char* kindName() const override { return "UI_PrizeReward"; }

    // Hears the wheel's closing until it leaves the scene.
    void onEnter() override;
    // Every touch is taken, and nothing is done with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    UI_PrizeRewardDelegate* getDelegate() const { return delegate_; }
    // Set by the wheel when a rewarded video paid for the prize; it chooses the coins' money-flow reasons.
    void setVideoFlag(bool video) { videoFlag_ = video; }
    bool getVideoFlag() const { return videoFlag_; }

    void onClaim(engine::Ref* sender, engine::ControlEvent event);
    // No button of the layer calls it.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

private:
    void endCall();

    int type_ = 0;
    int value_ = 0;
    engine::Vec2 target_;
    bool videoFlag_ = false;
    UI_PrizeRewardDelegate* delegate_ = nullptr;
    engine::Node* coinAnimation_ = nullptr;
    engine::Node* prizeIcon_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::ControlButton* claimButton_ = nullptr;
    engine::Size size_;
    DialogShell shell_;
};
