#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "ingame/UI_PrizeRewardDelegate.h"

// The prize wheel's reward layer. So far only what the code that opens it relies on: it opens,
// closes and hands back its delegate. Its content comes with the in-game screens.
class UI_PrizeReward : public engine::Layer {
public:
    UI_PrizeReward() = default;
    // Null when init fails.
    static UI_PrizeReward* create(int type, int value, const engine::Vec2& target,
                                  UI_PrizeRewardDelegate* delegate);
    using Layer::init;
    virtual bool init(int, int, const engine::Vec2&);
    const char* kindName() const override { return "UI_PrizeReward"; }

    UI_PrizeRewardDelegate* getDelegate() const { return delegate_; }

private:
    UI_PrizeRewardDelegate* delegate_ = nullptr;
};
