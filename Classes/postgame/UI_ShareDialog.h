#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "postgame/UI_ShareSuccessDelegate.h"

// The share dialog. So far only what the code that opens it relies on: it opens, closes and hands
// back its delegate. Its content comes with the post-game screens.
class UI_ShareDialog : public engine::Layer {
public:
    UI_ShareDialog() = default;
    // Null when init fails.
    static UI_ShareDialog* create(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2&, UI_ShareSuccessDelegate* delegate);
    const char* kindName() const override { return "UI_ShareDialog"; }

    UI_ShareSuccessDelegate* getDelegate() const { return delegate_; }

private:
    UI_ShareSuccessDelegate* delegate_ = nullptr;
};
