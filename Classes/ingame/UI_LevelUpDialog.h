#pragma once

#include "engine/scene/Layer.h"
#include "ingame/UI_LevelUpDelegate.h"

// The player level-up dialog. So far only what the code that opens it relies on: it opens, closes
// and hands back its delegate. Its content comes with the in-game screens.
class UI_LevelUpDialog : public engine::Layer {
public:
    UI_LevelUpDialog() = default;
    // Null when init fails.
    static UI_LevelUpDialog* create(UI_LevelUpDelegate* delegate);
    bool init() override;
    const char* kindName() const override { return "UI_LevelUpDialog"; }

    UI_LevelUpDelegate* getDelegate() const { return delegate_; }

private:
    UI_LevelUpDelegate* delegate_ = nullptr;
};
