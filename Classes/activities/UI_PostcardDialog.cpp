#include "activities/UI_PostcardDialog.h"

#include "app/GameConstants.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

UI_PostcardDialog* UI_PostcardDialog::create(bool rewardWon, bool fromGame) {
    return engine::createObject<UI_PostcardDialog>(rewardWon, fromGame);
}

bool UI_PostcardDialog::init(bool rewardWon, bool) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::open(this);

    engine::Sprite* panel = engine::Sprite::create("UI/activity/postcard/diban.png");
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(panel, 1);
    const engine::Size size = panel->getContentSize();
    engine::Label* title = UIResMgr::creatFontLabel("activity_title0", Title_FontSize, 0, white_color,
                                                    outline_color, 2, shadow_color, engine::Size(0, -1));
    title->setPosition(size.width / 2.0f, size.height - 70.0f);
    panel->addChild(title);
    if (rewardWon) {
        // The postcard just completed shows after a moment.
        engine::Label* won =
            UIResMgr::creatFontLabel("activity_card_tips1", 36, static_cast<int>(size.width * 0.8f),
                                     dialog_text_color, white_color, 0, shadow_color, engine::Size(0, -1));
        won->setPosition(size.width / 2.0f, size.height / 2.0f);
        won->setOpacity(0);
        won->runAction(engine::Sequence::create({engine::Delay::create(0.5f), engine::FadeIn::create(0.3f)}));
        panel->addChild(won);
    }

    engine::ControlButton* close =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN));
    close->addHandler(engine::ControlEvent::TouchUpInside,
                      [this](engine::Ref* sender, engine::ControlEvent event) { onBtnClose(sender, event); });
    close->setPosition(size.width / 2.0f, 120.0f);
    const engine::Size button = close->getContentSize();
    engine::Label* label = UIResMgr::creatFontLabel("button_done", 40, 0, white_color, outline_color, 2,
                                                    shadow_color, engine::Size(0, -1));
    label->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
    close->addChild(label, 2);
    panel->addChild(close);
    DialogShell::popIn(this);
    return true;
}

void UI_PostcardDialog::onBtnClose(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The button stays as it is while the dialog fades.
    shell_.close(this, nullptr, "sound/button.mp3", [] { UI_Creator::createHallScene(1); });
}
