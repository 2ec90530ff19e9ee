#pragma once

#include "engine/scene/Layer.h"
#include "hall/UI_RateDelegate.h"

// The rate-us dialog. So far only what the code that opens it relies on: it opens, closes and hands
// back its delegate. Its content comes with the hall's screens.
class UI_RateDialog : public engine::Layer {
public:
    UI_RateDialog() = default;
    // Null when init fails.
    static UI_RateDialog* create(UI_RateDelegate* delegate);
    bool init() override;
    const char* kindName() const override { return "UI_RateDialog"; }

    UI_RateDelegate* getDelegate() const { return delegate_; }

private:
    UI_RateDelegate* delegate_ = nullptr;
};
