#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "postgame/UI_UpdateRewardDelegate.h"

// The update-reward dialog. So far only what the code that opens it relies on: it opens, closes and
// hands back its delegate. Its content comes with the post-game screens.
class UI_UpdateReward : public engine::Layer {
public:
    UI_UpdateReward() = default;
    // Null when init fails.
    static UI_UpdateReward* create(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2&);
    const char* kindName() const override { return "UI_UpdateReward"; }

    UI_UpdateRewardDelegate* getDelegate() const { return delegate_; }

private:
    UI_UpdateRewardDelegate* delegate_ = nullptr;
};
