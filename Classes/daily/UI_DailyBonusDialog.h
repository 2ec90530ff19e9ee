#pragma once

#include "daily/UI_DailyBonusDelegate.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

// The 7-day bonus dialog. So far only what the code that opens it relies on: it opens, closes and
// hands back its delegate. Its content comes with the daily screens.
class UI_DailyBonusDialog : public engine::Layer {
public:
    UI_DailyBonusDialog() = default;
    // Null when init fails.
    static UI_DailyBonusDialog* create(UI_DailyBonusDelegate* delegate, const engine::Vec2& flyTarget);
    using Layer::init;
    virtual bool init(UI_DailyBonusDelegate* delegate, const engine::Vec2&);
    const char* kindName() const override { return "UI_DailyBonusDialog"; }

    UI_DailyBonusDelegate* getDelegate() const { return delegate_; }

private:
    UI_DailyBonusDelegate* delegate_ = nullptr;
};
