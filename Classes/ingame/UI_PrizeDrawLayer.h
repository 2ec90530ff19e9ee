#pragma once

#include "engine/math/Vec2.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "toolkit/VoDialog.h"

// The in-game prize wheel. So far only what the code that opens it relies on: it opens, closes and
// hands back its delegate. Its content comes with the in-game screens.
class UI_PrizeDrawLayer : public VoDialog {
public:
    UI_PrizeDrawLayer() = default;
    // Null when init fails.
    static UI_PrizeDrawLayer* create(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                                     const engine::Vec2& coinIcon, const engine::Vec2& launch, bool guide);
    using VoDialog::init;
    virtual bool init(const engine::Vec2&, const engine::Vec2&, bool);
    const char* kindName() const override { return "UI_PrizeDrawLayer"; }

    UI_PrizeDrawLayerDelegate* getDelegate() const { return delegate_; }

private:
    UI_PrizeDrawLayerDelegate* delegate_ = nullptr;
};
