#pragma once

#include "engine/math/Vec2.h"

// What the opener of the timed bundle offer hears when it closes.
class UI_PromotionBuyDelegate {
public:
    virtual void PromotionBuyCloseCall(const engine::Vec2&, bool) {}

protected:
    ~UI_PromotionBuyDelegate() = default;
};
