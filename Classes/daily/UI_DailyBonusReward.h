#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

// The 7-day bonus reward layer. So far only what the code that opens it relies on: it opens and
// closes. Its content comes with the daily screens.
class UI_DailyBonusReward : public engine::Layer {
public:
    UI_DailyBonusReward() = default;
    // Null when init fails.
    static UI_DailyBonusReward* create(int kind, int amount, int day, const engine::Vec2& startPoint,
                                       const engine::Vec2& secondPoint, const engine::Vec2& flyTarget);
    using Layer::init;
    virtual bool init(int, int, int, const engine::Vec2&, const engine::Vec2&, const engine::Vec2&);
    const char* kindName() const override { return "UI_DailyBonusReward"; }
};
