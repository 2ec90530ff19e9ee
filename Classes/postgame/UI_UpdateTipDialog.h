#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "postgame/UI_UpdateTipDelegate.h"

// The new-version prompt; a forced one cannot be closed. So far only what the code that opens it
// relies on: it opens, closes and hands back its delegate. Its content comes with the post-game
// screens.
class UI_UpdateTipDialog : public engine::Layer {
public:
    UI_UpdateTipDialog() = default;
    // Null when init fails.
    static UI_UpdateTipDialog* create(bool forced, const engine::Vec2& position,
                                      UI_UpdateTipDelegate* delegate);
    using Layer::init;
    virtual bool init(bool, const engine::Vec2&);
    const char* kindName() const override { return "UI_UpdateTipDialog"; }

    UI_UpdateTipDelegate* getDelegate() const { return delegate_; }

private:
    UI_UpdateTipDelegate* delegate_ = nullptr;
};
