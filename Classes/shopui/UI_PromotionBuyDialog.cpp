#include "shopui/UI_PromotionBuyDialog.h"

#include "engine/base/Create.h"
#include "toolkit/StartedScreen.h"

UI_PromotionBuyDialog* UI_PromotionBuyDialog::create(const engine::Vec2& position, bool start,
                                                     UI_PromotionBuyDelegate* delegate) {
    return engine::createObject<UI_PromotionBuyDialog>(position, start, delegate);
}

bool UI_PromotionBuyDialog::init(const engine::Vec2& position, bool, UI_PromotionBuyDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    position_ = position;
    startedscreen::addFrame(this, "specialBuy_SO", [this] {
        UI_PromotionBuyDelegate* told = delegate_;
        const engine::Vec2 at = position_;
        startedscreen::closeDialog(this);
        if (told) {
            told->PromotionBuyCloseCall(at, false);
        }
    });
    delegate_ = delegate;
    return true;
}
