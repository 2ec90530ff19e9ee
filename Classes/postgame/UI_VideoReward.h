#pragma once

#include "engine/math/Vec2.h"
#include "postgame/UI_VideoRewardDelegate.h"
#include "toolkit/VoDialog.h"

// The dialog that pays a rewarded video's prize. So far only what the code that opens it relies on:
// it opens, closes and hands back its delegate. Its content comes with the post-game screens.
class UI_VideoReward : public VoDialog {
public:
    UI_VideoReward() = default;
    // Null when init fails.
    static UI_VideoReward* create(int kind, int amount, const engine::Vec2& target,
                                  UI_VideoRewardDelegate* delegate);
    using VoDialog::init;
    virtual bool init(int, int, const engine::Vec2&);
    const char* kindName() const override { return "UI_VideoReward"; }

    UI_VideoRewardDelegate* getDelegate() const { return delegate_; }

private:
    UI_VideoRewardDelegate* delegate_ = nullptr;
};
