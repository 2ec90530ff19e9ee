#pragma once

#include "engine/math/Vec2.h"

// What the opener of the timed bundle offer hears: the dialog closed (where its coins went, and
// whether the bundle was bought).
class UI_PromotionBuyDelegate {
public:
    virtual void PromotionBuyCloseCall(const engine::Vec2& flyTarget, bool bought) = 0;

protected:
    ~UI_PromotionBuyDelegate() = default;
};
