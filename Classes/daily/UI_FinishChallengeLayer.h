#pragma once

#include "daily/UI_FinishChallengeDelegate.h"
#include "engine/scene/Layer.h"

// The daily-challenge result layer: mode 1 win, 2 crown added, 3 trophy won, 4 fail. So far only
// what the code that opens it relies on: it opens, closes and hands back its delegate. Its content
// comes with the daily screens.
class UI_FinishChallengeLayer : public engine::Layer {
public:
    UI_FinishChallengeLayer() = default;
    // Null when init fails.
    static UI_FinishChallengeLayer* create(int year, int month, int day, UI_FinishChallengeDelegate* delegate,
                                           int mode, bool newCrown, int trophyTier);
    using Layer::init;
    virtual bool init(int, int, int, UI_FinishChallengeDelegate* delegate, int, bool, int);
    const char* kindName() const override { return "UI_FinishChallengeLayer"; }

    UI_FinishChallengeDelegate* getDelegate() const { return delegate_; }

private:
    UI_FinishChallengeDelegate* delegate_ = nullptr;
};
