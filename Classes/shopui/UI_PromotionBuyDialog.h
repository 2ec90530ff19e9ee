#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "shopui/UI_PromotionBuyDelegate.h"

// The timed bundle offer (coins and no ads). So far its frame, title and close, which tells the
// delegate; the offer, its count-down and the purchase come with the shop's screens.
class UI_PromotionBuyDialog : public engine::Layer, public UI_PromotionBuyDelegate {
public:
    UI_PromotionBuyDialog() = default;
    // Null when init fails. start: the opening begins a new offer period.
    static UI_PromotionBuyDialog* create(const engine::Vec2& position, bool start,
                                         UI_PromotionBuyDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2& position, bool start, UI_PromotionBuyDelegate* delegate);
    const char* kindName() const override { return "UI_PromotionBuyDialog"; }

private:
    engine::Vec2 position_;
    UI_PromotionBuyDelegate* delegate_ = nullptr;  // not owned
};
