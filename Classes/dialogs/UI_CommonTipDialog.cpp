/*
 * Builds a modal tip in one of two layouts and routes its buttons into a single close path. init
 * makes the frame, title and message shared by both layouts, then hands over to one builder, which
 * moves the message and adds the buttons through makeButton. A tap goes through a small handler
 * into close, which records which button was used and starts the shell's closing animation. The
 * follow-up work happens in exitFinishCall, which reads that record and the type, so both must be
 * settled before the animation starts.
 */
#include "dialogs/UI_CommonTipDialog.h"

#include "app/GameConstants.h"
#include "dialogs/UI_CommonTipDelegate.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "ingame/UI_ResueLayer.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

// Any other type value gets the no-video layout and its closing behaviour, since the code only
// ever compares against this one.
constexpr int kHowToPlay = 1;
// The message's colour on the light frame.
constexpr engine::Color4B kMessageColour(135, 69, 21, 255);

// Centre of a node in its parent's coordinates, whatever its anchor. A node 560 high with anchor y
// 1 placed at y 700 gives 700 + 560 * (0.5 - 1) = 420.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 at = node->getPosition();
    return engine::Vec2(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
}

}  // namespace

UI_CommonTipDialog* UI_CommonTipDialog::create(int type) {
    return engine::createObject<UI_CommonTipDialog>(type);
}

// Must run before the builders: makeButton reads both values, and the default height of 0 would
// put the button texts on the bottom edge.
void UI_CommonTipDialog::initPara() {
    labelOutline_ = true;
    buttonTextHeight_ = textInbuttonPty_B;
}

bool UI_CommonTipDialog::init(int type) {
    if (!VoDialog::init()) {
        return false;
    }
    type_ = type;
    setContentSize(kSizeDevice);
    initPara();

    DialogShell::open(this);

    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG);
    frame_->setCapInsets(engine::Rect(210, 130, 260, 580));
    frame_->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    addChild(frame_, 2);
    const engine::Size picture = frame_->getContentSize();
    frame_->setPreferredSize(engine::Size(picture.width, picture.height + 50.0f));
    // Read again after the frame grew by 50, because the children below are placed from its top
    // edge and would sit 50 too low with the old height.
    const engine::Size frame = frame_->getContentSize();

    innerFrame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    innerFrame_->setCapInsets(engine::Rect(80, 65, 344, 350));
    innerFrame_->setPreferredSize(engine::Size(580.0f, 560.0f));
    // Transparent unless buildHowToPlay turns it opaque; in the other layout it still supplies the
    // message's wrapping width, 0.85 of its own.
    innerFrame_->setOpacity(0);
    innerFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    innerFrame_->setPosition(engine::Vec2(frame.width / 2.0f, frame.height - 128.0f));
    frame_->addChild(innerFrame_);

    titleBar_ = engine::Sprite::create(UI_RES_TITLE);
    titleBar_->setPosition(engine::Vec2(frame.width / 2.0f, frame.height - UI_TITLE_POSY_DIFF));
    // Never shown, but its size limits the title's width and its centre places the title.
    titleBar_->setVisible(false);
    frame_->addChild(titleBar_);

    title_ = UIResMgr::creatLabel("commontip_TIPS", Title_FontSize, title_color_1,
                                  static_cast<int>(titleBar_->getContentSize().width * title_scale), 0);
    title_->setOutline(outline_color_b1, 2);
    title_->setPosition(centreOf(titleBar_) + engine::Vec2(0.0f, 10.0f));
    frame_->addChild(title_, 2);

    message_ = UIResMgr::creatFontLabel(type_ == kHowToPlay ? "how_to_play" : "commontip_novideo", 40,
                                        static_cast<int>(innerFrame_->getContentSize().width * 0.85f),
                                        kMessageColour, outline_color, 0, shadow_color, engine::Size(0, -1));
    message_->setPosition(centreOf(innerFrame_));
    frame_->addChild(message_, 2);

    // Comes after the shared parts because both builders reposition message_ and add to frame_.
    if (type_ == kHowToPlay) {
        buildHowToPlay();
    } else {
        buildNoVideo();
    }
    DialogShell::popIn(this);
    return true;
}

void UI_CommonTipDialog::buildHowToPlay() {
    const engine::Size frame = frame_->getContentSize();
    innerFrame_->setOpacity(255);
    innerFrame_->setPosition(engine::Vec2(frame.width / 2.0f, frame.height - 150.0f));
    message_->setDimensions(580.0f, 100.0f);
    // The inner frame has just moved from 128 to 150 below the top, so the message is centred on
    // it again.
    message_->setPosition(centreOf(innerFrame_));

    engine::Label* play = UIResMgr::creatFontLabel("button_play", 42, 0, white_color, outline_color, 2,
                                                   shadow_color, engine::Size(0, -1));
    okButton_ = makeButton(UI_SETTING_BUTTON_GREEN, play, &UI_CommonTipDialog::toOKMenuItem);
    okButton_->setPosition(engine::Vec2(frame.width / 2.0f, 130.0f));
    frame_->addChild(okButton_);

    closeButton_ = makeButton(UI_RES_CLOSE, nullptr, &UI_CommonTipDialog::toCloseMenuItem);
    closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
    frame_->addChild(closeButton_);
}

void UI_CommonTipDialog::buildNoVideo() {
    const engine::Size frame = frame_->getContentSize();
    engine::Sprite* plate = engine::Sprite::create("UI/freecoin/dikuang.png");
    plate->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    plate->setPosition(engine::Vec2(frame.width / 2.0f, frame.height - 150.0f));
    frame_->addChild(plate, 2);
    const engine::Size plateSize = plate->getContentSize();
    const engine::Vec2 plateCentre(plateSize.width / 2.0f, plateSize.height / 2.0f);
    const struct {
        const char* picture;
        // Drawing order comes from z, not from the array order: shipin lies lowest, then heidi,
        // then tanhao.
        int z;
    } layers[] = {{"UI/freecoin/heidi.png", 2}, {"UI/freecoin/shipin.png", 1}, {"UI/freecoin/tanhao.png", 3}};
    for (const auto& layer : layers) {
        engine::Sprite* sprite = engine::Sprite::create(layer.picture);
        sprite->setPosition(plateCentre);
        plate->addChild(sprite, layer.z);
    }
    // The plate is anchored at its top edge, so subtracting its height gives its bottom edge, and
    // the message goes 60 below that. A plate 200 high puts it 150 + 200 + 60 = 410 under the
    // frame's top.
    message_->setPosition(
        engine::Vec2(plate->getPosition().x, plate->getPosition().y - plateSize.height - 60.0f));
    message_->setDimensions(580.0f, 100.0f);

    // Serves only to measure the picture, so that the label can be limited to 80% of it;
    // makeButton creates the background that is displayed.
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN);
    const engine::Size button = background->getContentSize();
    engine::Label* done =
        UIResMgr::creatTTFLabel("button_done", 38, white_color, static_cast<int>(button.width * 0.8f),
                                static_cast<int>(button.height * 0.8f), true, false, outline_color, -1, false,
                                shadow_color, engine::Size(2, -2));
    // This layout's only button uses the close handler, so okPressed_ stays false, which
    // exitFinishCall does not look at for this type. closeButton_ remains null here.
    okButton_ = makeButton(UI_SETTING_BUTTON_GREEN, done, &UI_CommonTipDialog::toCloseMenuItem);
    okButton_->setPosition(engine::Vec2(frame.width / 2.0f, 125.0f));
    frame_->addChild(okButton_);
}

// Binds the member handler to this dialog through a raw this, so the button must not fire once the
// dialog is gone. The label may be null, as for the close picture. A given label has its outline
// replaced or its effects removed according to labelOutline_, whatever style it was created with.
engine::ControlButton* UI_CommonTipDialog::makeButton(
    const std::string& picture, engine::Label* label,
    void (UI_CommonTipDialog::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (this->*handler)(sender, event);
                       });
    if (label) {
        if (labelOutline_) {
            label->setOutline(outline_color_b1, 2);
        } else {
            label->removeAllEffects();
        }
        const engine::Size size = button->getContentSize();
        label->setPosition(engine::Vec2(size.width / 2.0f, size.height * buttonTextHeight_));
        button->addChild(label);
    }
    return button;
}

void UI_CommonTipDialog::toOKMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    close(sender, event, true);
}

void UI_CommonTipDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    close(sender, event, false);
}

// The guard comes before okPressed_ is written, so a second tap during the animation cannot change
// the outcome: play followed quickly by close still counts as play.
void UI_CommonTipDialog::close(engine::Ref* sender, engine::ControlEvent event, bool ok) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    okPressed_ = ok;
    // The callback is a step of this dialog's own close, run before the dialog leaves its parent.
    shell_.close(this, sender, "sound/button.mp3", [this] { exitFinishCall(0, ""); });
}

// The delegate is called only now, not at the tap, so it has to stay alive until the animation
// ends or be reset to null before then.
void UI_CommonTipDialog::exitFinishCall(int, const std::string&) {
    if (type_ == kHowToPlay) {
        if (okPressed_ && delegate_) {
            delegate_->OKCall();
        }
        return;
    }
    // Both instances are looked up when the animation ends, so a free-coins dialog opened or
    // closed in the meantime counts.
    if (!UI_FreeCoinsDialog::instance && UI_ResueLayer::instance) {
        UI_ResueLayer::instance->resumeTimer();
    }
}

// Detaches the dialog directly, without the closing animation or exitFinishCall, so neither the
// delegate nor the revive timer hears of it.
void UI_CommonTipDialog::removeSp(engine::Ref*) {
    removeFromParent();
}
