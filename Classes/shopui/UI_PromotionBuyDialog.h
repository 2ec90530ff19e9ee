#pragma once

#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "shopui/UI_PromotionBuyDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

// The timed bundle offer (coins and ad removal); `start` opens a new offer period. So far its frame,
// title and close: the close tells the delegate once, after the close animation. The offer itself
// comes with the shop's screens.
class UI_PromotionBuyDialog : public VoDialog {
public:
    UI_PromotionBuyDialog() = default;
    // Null when init fails. The delegate may be null.
    static UI_PromotionBuyDialog* create(const engine::Vec2& flyTarget, bool start,
                                         UI_PromotionBuyDelegate* delegate);
    using VoDialog::init;
    virtual bool init(const engine::Vec2& flyTarget, bool start, UI_PromotionBuyDelegate* delegate);
    const char* kindName() const override { return "UI_PromotionBuyDialog"; }

    UI_PromotionBuyDelegate* getDelegate() const { return delegate_; }
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

private:
    UI_PromotionBuyDelegate* delegate_ = nullptr;
    engine::Vec2 flyTarget_;
    DialogShell shell_;
};
