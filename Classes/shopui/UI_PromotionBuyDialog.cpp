#include "shopui/UI_PromotionBuyDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

UI_PromotionBuyDialog* UI_PromotionBuyDialog::create(const engine::Vec2& flyTarget, bool start,
                                                     UI_PromotionBuyDelegate* delegate) {
    return engine::createObject<UI_PromotionBuyDialog>(flyTarget, start, delegate);
}

bool UI_PromotionBuyDialog::init(const engine::Vec2& flyTarget, bool, UI_PromotionBuyDelegate* delegate) {
    if (!VoDialog::init()) {
        return false;
    }
    flyTarget_ = flyTarget;
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    DialogShell::open(this);

    engine::NineSliceSprite* frame = engine::NineSliceSprite::create(UI_RES_DIALOG);
    frame->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    addChild(frame, 1);
    const engine::Size size = frame->getContentSize();
    engine::Label* title = UIResMgr::creatLabel("start_onsale", Title_FontSize, title_color_1,
                                                static_cast<int>(size.width * 0.8f), 0);
    title->setOutline(outline_color_b1, 2);
    title->setPosition(engine::Vec2(size.width / 2.0f, size.height - UI_TITLE_POSY_DIFF + 10.0f));
    frame->addChild(title, 2);

    engine::ControlButton* close =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    close->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    close->setPosition(engine::Vec2(size.width, size.height) + UI_POS_CLOSE_DIFF_B);
    frame->addChild(close);
    DialogShell::popIn(this);
    return true;
}

void UI_PromotionBuyDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] {
        if (delegate_) {
            delegate_->PromotionBuyCloseCall(flyTarget_, false);
        }
    });
}
