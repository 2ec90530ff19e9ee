#pragma once

#include "engine/scene/Layer.h"
#include "postgame/UI_FinishLayerDelegate.h"

// The result layer of every finished game. So far only what the code that opens it relies on: it
// opens, closes and hands back its delegate. Its content comes with the post-game screens.
class UI_FinishLayer : public engine::Layer {
public:
    UI_FinishLayer() = default;
    // Null when init fails.
    static UI_FinishLayer* create(int score, int target, bool allBest, bool dayBest, float playTime,
                                  double time, bool challenge, bool win, int year, int month, int day,
                                  int goal);
    using Layer::init;
    virtual bool init(int, int, bool, bool, float, double, bool, bool);
    const char* kindName() const override { return "UI_FinishLayer"; }

    UI_FinishLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_FinishLayerDelegate* delegate) { delegate_ = delegate; }

private:
    UI_FinishLayerDelegate* delegate_ = nullptr;
};
