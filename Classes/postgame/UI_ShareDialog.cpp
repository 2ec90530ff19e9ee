/*
 * Offers coins for sharing the game and pays them when the system reports a completed share. init
 * builds the dialog; toShareMenuItem subscribes to the share event and then opens the share sheet,
 * and the event brings the result to sysShareMessageCallback. Success pays, tells the delegate and
 * schedules removeSp, while failure makes the buttons usable again for another try. The close
 * button ends in removeSp too, so both ways out share one closing step.
 */
#include "postgame/UI_ShareDialog.h"

#include <functional>

#include <fmt/format.h>
#include "BuildSettings.h"
#include "app/BrProp.h"
#include "app/GameConstants.h"
#include "app/GameToolsMgr.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "bridge/QXShare.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "postgame/PostGameDialogParts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kShareListener = "share";

// The languages whose share texts are built in; "in" is the older code of Indonesian.
struct BuiltInTexts {
    const char* code;
    const char* first;
    const char* second;
};
constexpr BuiltInTexts kBuiltIn[] = {
    {"in", "Ingat game puzzle gabungan klasik ini?", "Silakan bermain dengan saya!"},
    {"id", "Ingat game puzzle gabungan klasik ini?", "Silakan bermain dengan saya!"},
    {"ms", "Ingat permainan puzzle gabungan ini?", "Tolong bermain dengan saya!"},
    {"ar", "تذكر هذه لعبة اللغز دمج الكلاسيكية؟", "يرجى العب معي!"},
    {"th", "จำเกมตัวต่อปริศนาคลาสสิกนี้ได้หรือไม่", "กรุณาเล่นกับฉัน!"},
    {"vi", "Ghi nhớ trò chơi giải đố hợp nhất cổ điển này?", "Hãy chơi với tôi!"},
};

}  // namespace

UI_ShareDialog::ShareTexts UI_ShareDialog::textsFor(const std::string& languageCode) {
    for (const BuiltInTexts& texts : kBuiltIn) {
        // The whole code must match, upper and lower case included: "ms" gets the Malay pair,
        // while "fr" finds no row and falls through to the language files.
        if (languageCode == texts.code) {
            return {texts.first, texts.second};
        }
    }
    return {LocalizedMgr::getLocalizedString("fb_title"), LocalizedMgr::getLocalizedString("fb_content")};
}

UI_ShareDialog* UI_ShareDialog::create(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate) {
    UI_ShareDialog* dialog = engine::createObject<UI_ShareDialog>(target);
    if (dialog) {
        // Set only after init has run, so init can't use it. The pointer is not owned and may be
        // null, but an opener that passes itself must stay alive until the share result has come.
        dialog->delegate_ = delegate;
    }
    return dialog;
}

bool UI_ShareDialog::init(const engine::Vec2& target) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    target_ = target;
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);
    // Must run before the message and the button title are built, as both read the values it sets;
    // without it titleHeightRatio_ would be 0 and the title would sit on the button's bottom edge.
    // Being virtual, it lets a subclass change the look.
    initPara();

    frame_ = UIResMgr::createDialog(
        "", this, [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); },
        "share_sh1");
    addChild(frame_, 2);
    // Null when the frame has no button under that tag, which is why the share callback tests it.
    closeButton_ = dynamic_cast<engine::ControlButton*>(frame_->getChildByTag(UIResMgr::TAG_DIALOG_X));
    const engine::Size fs = frame_->getContentSize();

    engine::NineSliceSprite* panel = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    panel->setPreferredSize(engine::Size(580.0f, 390.0f));
    panel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    panel->setPosition(fs.width * 0.5f, fs.height - 153.0f);
    frame_->addChild(panel);
    const engine::Size ps = panel->getContentSize();

    engine::Sprite* light = UIResMgr::createFXLight();
    // The panel hangs from its top edge, so half its height is taken off to reach its middle: with
    // a height of 390 that is fs.height - 153 - 195 = fs.height - 348.
    const engine::Vec2 lightAt(fs.width * 0.5f - 50.0f, panel->getPositionY() - ps.height * 0.5f);
    if (light) {
        light->setPosition(lightAt);
        frame_->addChild(light, 1);
    }
    coinIcon_ = UI_Creator::createCoinSpine(0.7f, true, 0.8f);
    // An empty node stands in for a missing animation, because the reward label and the flying
    // coins take their position from coinIcon_ without a null test.
    if (!coinIcon_) {
        coinIcon_ = engine::Node::create();
    }
    coinIcon_->setScale(1.5f);
    coinIcon_->setPosition(lightAt + engine::Vec2(-10.0f, 0.0f));
    frame_->addChild(coinIcon_, 2);
    engine::Label* reward =
        UIResMgr::creatStringLabel(fmt::format("+{}", kReward), 60, 0, green_color_B2, outline_gray_color, 2,
                                   shadow_color, engine::Size(0, -1));
    reward->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    reward->setPosition(coinIcon_->getPositionX() + UIResMgr::SIZE_COIN_SPINE.width * 0.5f,
                        coinIcon_->getPositionY());
    frame_->addChild(reward, 2);

    ZTUtilities::PresetRichText(40.0f, 3);
    engine::RichText* message = PostGameDialogParts::numberText(
        {"share_shhua_1", std::to_string(kReward), "share_shhua_2", textColour_, numberColour_, 40.0f, 40.0f,
         engine::Color4B(0, 0, 0, 255), 0},
        engine::Size(570.0f, 160.0f));
    // The negative y puts the message below the panel's bottom edge, although it is the panel's
    // child.
    message->setPosition(ps.width * 0.5f, -70.0f);
    ZTUtils::ScaleLabelH(message, 160.0f);
    panel->addChild(message, 2);

    shareButton_ = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN));
    shareButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toShareMenuItem(sender, event); });
    shareButton_->setPosition(fs.width * 0.5f, 125.0f);
    frame_->addChild(shareButton_);
    const engine::Size bs = shareButton_->getContentSize();
    engine::Label* title = UIResMgr::creatTTFLabel(
        "start_share", 38, white_color, static_cast<int>(bs.width * 0.8f), static_cast<int>(bs.height * 0.8f),
        true, false, outline_color, -1, false, shadow_color, engine::Size(2, -2));
    ZTUtilities::setOutline(title, outline_color, 1);
    title->setPosition(bs.width * 0.5f, bs.height * titleHeightRatio_);
    shareButton_->addChild(title);

    DialogShell::popIn(this);
    return true;
}

void UI_ShareDialog::initPara() {
    textColour_ = normalFont_color_B3;
    numberColour_ = fillNumber_color_3B;
    titleHeightRatio_ = textInbuttonPty_B;
}

void UI_ShareDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    UIResMgr::disableButton(sender);
    // A timed reset may still be pending from a share tap; it is cancelled first so that it can't
    // switch the button on again while the dialog closes.
    shareButton_->cancelSchedule();
    shareButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/close_button.mp3");
    removeSp(sender);
}

void UI_ShareDialog::toShareMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The short lock absorbs a double tap, and the reset after 0.5 s lets the player try again
    // even if no result is reported.
    shareButton_->setDisableWithReset(true, 0.5f);
    ZTUtilities::playEffect("sound/button.mp3");
    const ShareTexts texts = textsFor(LocalizedMgr::getLanguageCode());
    // A new tap replaces the listener of the share before it.
    endSubscription(kShareListener);
    // Subscribed before the sheet is opened, so an early result isn't missed. The callback uses
    // this, so the subscription must not outlive the dialog.
    keepUntilExit(kShareListener,
                  eventExSubscription<std::function<void(bool)>>(
                      QXShare::sEventShare, [this](bool done) { sysShareMessageCallback(done); }));
    const std::string text = texts.first + texts.second;
    QXAD::setIsPausedByApp(true);
    QXShare::viaOS(text, buildsettings::gamePageUrl, "", 0.0f, 0.0f, 0.0f, 0.0f, true);
}

void UI_ShareDialog::sysShareMessageCallback(bool succeeded) {
    // Ended before the result is handled, so a repeated event can't pay the reward twice.
    endSubscription(kShareListener);
    if (!succeeded) {
        shareButton_->cancelSchedule();
        shareButton_->setEnabled(true);
        if (closeButton_) {
            closeButton_->setEnabled(true);
        }
        return;
    }
    // The pending reset has to go before the button is disabled, or it could come back on during
    // the 0.9 s before the dialog closes.
    shareButton_->cancelSchedule();
    shareButton_->setEnabled(false);
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp(BrProp{kPropCoins, kReward}, false, true);
    if (target_ == engine::Vec2()) {
        target_ = ZTUtilities::getTopGemsIconPtW();
    }
    // The icon's position is in the frame's space, so the frame does the conversion to world
    // space.
    ZTUtilities::flyGemsToTop(kReward, frame_->convertToWorldSpace(coinIcon_->getPosition()), target_,
                              "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, false, 15, 50.0f, 30.0f);
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.9f), engine::Call::create([this] { removeSp(this); })}));
    // Called after the coins are saved but before the dialog closes, so the opener hears of the
    // share while the dialog is still up.
    if (delegate_) {
        delegate_->ShareSuccessCall();
    }
}

void UI_ShareDialog::removeSp(engine::Ref*) {
    // Passes no sender and no sound: toCloseMenuItem has already dealt with both, and after a
    // share there is no tapped button to handle.
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}
