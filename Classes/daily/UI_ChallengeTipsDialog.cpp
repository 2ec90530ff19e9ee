/*
 * Builds a framed panel on a full-screen layer and gives its two buttons different ways out.
 * Title, glow, trophy, hint and buttons are children of frame_, so they are placed in the frame's
 * coordinates and follow it when it moves or scales. Both buttons act only on a touch released
 * inside them, and both closes end in exitFinishCall. The close button leaves everything to
 * shell_, while OK first claims the close with beginClose, puts the calendar in the running scene
 * and then runs the animation itself.
 */
#include "daily/UI_ChallengeTipsDialog.h"

#include "app/GameConstants.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

UI_ChallengeTipsDialog* UI_ChallengeTipsDialog::create() {
    return engine::createObject<UI_ChallengeTipsDialog>();
}

bool UI_ChallengeTipsDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    frame_ = engine::NineSliceSprite::create("UI/tips/diban.png");
    if (frame_) {
        frame_->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
        addChild(frame_, 2);
        const engine::Size frame = frame_->getContentSize();
        if (engine::Label* title = UIResMgr::creatLabel("daily_title", Title_FontSize, title_color_1,
                                                        static_cast<int>(frame.width * 0.52f), 0)) {
            title->setOutline(outline_color_b1, 2);
            title->setPosition(frame.width / 2.0f, frame.height - 62.0f);
            frame_->addChild(title);
        }
        const engine::Vec2 trophyAt(frame.width / 2.0f, frame.height * 0.6f);
        if (engine::Sprite* glow = engine::Sprite::create("UI/tips/guang.png")) {
            glow->setPosition(trophyAt);
            // Each step turns 15 degrees in 0.2 s and repeats without end, which is 75 degrees a
            // second or a full turn in 4.8 s.
            glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
            frame_->addChild(glow);
        }
        if (engine::Sprite* trophy = engine::Sprite::create("UI/tips/jianbgei.png")) {
            trophy->setPosition(trophyAt);
            frame_->addChild(trophy);
        }
        closeButton_ = UIResMgr::createButton(
            UI_RES_CLOSE,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
        if (closeButton_) {
            // The offset is added to the frame's top right corner, so the button keeps its place
            // there if the frame picture changes size.
            closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
            frame_->addChild(closeButton_);
        }
        if (engine::Label* hint = UIResMgr::creatLabel("daily_hint", 40, engine::Color4B(135, 69, 21, 255),
                                                       static_cast<int>(frame.width * 0.9f), 0)) {
            hint->setWrap(true);
            // The text wraps inside a box 85% of the frame's width and 110 units high; a longer
            // translation has to fit that fixed height.
            hint->setDimensions(frame.width * 0.85f, 110.0f);
            hint->setPosition(frame.width / 2.0f, frame.height * 0.3f);
            frame_->addChild(hint);
        }
        okButton_ = UIResMgr::createButton(
            UI_BUTTON_GREEN,
            [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
        if (okButton_) {
            okButton_->setPosition(frame.width / 2.0f, 140.0f);
            frame_->addChild(okButton_);
            const engine::Size button = okButton_->getContentSize();
            if (engine::Label* ok =
                    UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(button.width * 0.8f),
                                         static_cast<int>(button.height * 0.8f))) {
                ok->setOutline(outline_color, 2);
                ok->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
                okButton_->addChild(ok);
            }
        }
    }
    DialogShell::popIn(this);
    return true;
}

void UI_ChallengeTipsDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_ChallengeTipsDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    // The event is tested first so that beginClose is reached only by a completed tap; a press or
    // a drag must not use up the close. When beginClose refuses, no second calendar is created.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    engine::Node* calendar = UI_Creator::createDailyChallenge();
    if (auto* daily = dynamic_cast<UI_DailyChallengeScene*>(calendar)) {
        daily->setIsFinshPop(true);
    }
    // The calendar joins the scene before the fade starts, so it is already there while the tip
    // disappears. The flag above is set before that, so the calendar has it on entering the scene.
    ZTUtilities::addToRunningScene(calendar);
    // The OK button stays as it is while the tip fades.
    DialogShell::runClose(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
}
