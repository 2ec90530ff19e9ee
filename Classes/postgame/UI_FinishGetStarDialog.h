#pragma once

#include "engine/scene/Layer.h"
#include "postgame/UI_FinishGetStarDelegate.h"

// The stars-earned dialog. So far only what the code that opens it relies on: it opens, closes and
// hands back its delegate. Its content comes with the post-game screens.
class UI_FinishGetStarDialog : public engine::Layer {
public:
    UI_FinishGetStarDialog() = default;
    // Null when init fails.
    static UI_FinishGetStarDialog* create(UI_FinishGetStarDelegate* delegate);
    using Layer::init;
    virtual bool init(UI_FinishGetStarDelegate* delegate);
    const char* kindName() const override { return "UI_FinishGetStarDialog"; }

    UI_FinishGetStarDelegate* getDelegate() const { return delegate_; }

private:
    UI_FinishGetStarDelegate* delegate_ = nullptr;
};
