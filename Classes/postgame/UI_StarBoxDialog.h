#pragma once

#include "engine/scene/Layer.h"
#include "postgame/UI_StarBoxDelegate.h"

// The star-box dialog, opened on its reward view or on its progress view. So far only what the code
// that opens it relies on: it opens, closes and hands back its delegate. Its content comes with the
// post-game screens.
class UI_StarBoxDialog : public engine::Layer {
public:
    UI_StarBoxDialog() = default;
    // Null when init fails.
    static UI_StarBoxDialog* create(UI_StarBoxDelegate* delegate, bool rewardView);
    using Layer::init;
    virtual bool init(bool);
    const char* kindName() const override { return "UI_StarBoxDialog"; }

    UI_StarBoxDelegate* getDelegate() const { return delegate_; }

private:
    UI_StarBoxDelegate* delegate_ = nullptr;
};
