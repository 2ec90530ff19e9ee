#pragma once

#include "engine/scene/Layer.h"
#include "postgame/UI_EndShowRewardDelegate.h"

// The end-of-game bonus chest. So far only what the code that opens it relies on: it opens, closes
// and hands back its delegate. Its content comes with the post-game screens.
class UI_EndShowReward : public engine::Layer {
public:
    UI_EndShowReward() = default;
    // Null when init fails.
    static UI_EndShowReward* create();
    bool init() override;
    const char* kindName() const override { return "UI_EndShowReward"; }

    UI_EndShowRewardDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_EndShowRewardDelegate* delegate) { delegate_ = delegate; }

private:
    UI_EndShowRewardDelegate* delegate_ = nullptr;
};
