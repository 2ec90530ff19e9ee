/*
 * Shows the reward for a completed postcard as a popup that is built once in init and not changed
 * by data afterwards. The widgets hang from frame_, and the postcard, the plus and the hint share
 * one strip, so a single action on the strip brings them in together; the badge with the amount
 * follows when that action ends. A picture that cannot be loaded is left out along with whatever
 * would sit on it. The button hands over to shell_, which closes the dialog.
 */
#include "activities/UI_PostcardRewardDialog.h"

#include <fmt/format.h>

#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr engine::Color4B kTipColour(135, 69, 21, 255);

// A computed picture may be missing from an activity's folder: the node is left out.
engine::Sprite* spriteOf(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        engine::Log::warning("the postcard reward picture %s is missing", file.c_str());
    }
    return sprite;
}

// Turns fractions of the parent's size into a position inside it: (0.5, 0.26) in a panel of 558 ×
// 480 gives (279, 124.8). The parent needs its final content size before this is called.
engine::Vec2 at(const engine::Node* parent, float x, float y) {
    const engine::Size size = parent->getContentSize();
    return engine::Vec2(x * size.width, y * size.height);
}

}  // namespace

UI_PostcardRewardDialog* UI_PostcardRewardDialog::create(int postcardIndex) {
    return engine::createObject<UI_PostcardRewardDialog>(postcardIndex);
}

// Takes the 0-based index of the completed postcard, which it uses only to choose the pictures.
bool UI_PostcardRewardDialog::init(int postcardIndex) {
    if (!Layer::init()) {
        return false;
    }
    visibleSize_ = kSizeDevice;
    setContentSize(kSizeDevice);
    // The picture files are numbered from 1: index 1 loads bian2.png and bg2.png.
    const int n = postcardIndex + 1;
    ActivityManager* activity = ActivityManager::instance();
    // Names the folder of the running activity's own pictures; the borders are shared by the
    // activities.
    const int resId = activity->getActivityResId(activity->getID());
    DialogShell::open(this);

    frame_ = engine::NineSliceSprite::create("UI/activity/postcard/diban.png");
    if (!frame_) {
        return true;
    }
    frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();
    const float w = frame.width;
    const float h = frame.height;

    title_ = UIResMgr::creatLabel("end_percent_new_9", Title_FontSize, title_color_1,
                                  static_cast<int>(title_scale * w), 0);
    if (title_) {
        title_->setOutline(outline_color_b1, 2);
        title_->setPosition(0.5f * w, h - 78.0f);
        frame_->addChild(title_);
    }
    panel_ = engine::Sprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (panel_) {
        // Set before the gift and the strip are added, as at() places them by this size and not by
        // the picture's.
        panel_->setContentSize(engine::Size(558.0f, 480.0f));
        panel_->setPosition(0.5f * w, 620.0f);
        frame_->addChild(panel_);
        if (engine::Sprite* gift = engine::Sprite::create("UI/activity/reward/lihe.png")) {
            gift->setPosition(at(panel_, 0.5f, 0.26f));
            panel_->addChild(gift);
        }
        if (engine::Sprite* strip = engine::Sprite::create(UI_RES_DIALOG_INNER_FRAME)) {
            // The strip's own picture is transparent: it is there as a box that places and scales
            // its contents as one.
            strip->setOpacity(0);
            strip->setContentSize(engine::Size(520.0f, 220.0f));
            // Anchored at the middle of its lower edge, the strip grows upward and to both sides
            // from a point just above the panel's middle, at 0.52 × 480 = 249.6.
            strip->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            strip->setPosition(at(panel_, 0.5f, 0.52f));
            // Starts at nothing; the sequence below brings it to full size, and without that the
            // postcard and the hint would stay unseen.
            strip->setScale(0.0f);
            panel_->addChild(strip);
            if (engine::Sprite* border = spriteOf(fmt::format("UI/activity/postcard/bian{0}.png", n))) {
                border->setPosition(at(strip, 0.2f, 0.5f));
                border->setScale(0.75f);
                strip->addChild(border);
                if (engine::Sprite* picture =
                        spriteOf(fmt::format("UI/activity/res/{0}/bg{1}.png", resId, n))) {
                    picture->setPosition(at(border, 0.5f, 0.52f));
                    // Scales multiply down the tree: 0.35 inside the border's 0.75 shows the
                    // picture at about 0.26 of its size once the strip is fully grown.
                    picture->setScale(0.35f);
                    border->addChild(picture);
                }
            }
            if (engine::Sprite* plus = engine::Sprite::create("UI/activity/reward/+.png")) {
                plus->setPosition(at(strip, 0.5f, 0.5f));
                strip->addChild(plus);
            }
            if (engine::Sprite* hint = engine::Sprite::create("UI/activity/reward/tishi.png")) {
                hint->setPosition(at(strip, 0.8f, 0.5f));
                strip->addChild(hint);
                badge_ = engine::Sprite::create("UI/activity/reward/yuandi.png");
                if (badge_) {
                    // Sits at the hint's right edge near the top, like a counter on an icon.
                    badge_->setPosition(at(hint, 1.0f, 0.9f));
                    // Has its own scale of 0 inside the growing strip, so it stays hidden until
                    // its own action starts.
                    badge_->setScale(0.0f);
                    hint->addChild(badge_);
                    if (engine::Label* amount = UIResMgr::creatLabel("+5", 36, white_color, 0, 0)) {
                        amount->setOutline(outline_color, 2);
                        amount->setPosition(at(badge_, 0.45f, 0.56f));
                        badge_->addChild(amount);
                    }
                }
            }
            // The badge lies inside the strip, so it lives as long as the strip's action.
            engine::Sprite* badge = badge_;
            // The strip waits 0.2 s and grows for 0.5 s; at 0.7 s the call starts the badge, which
            // is full at 0.9 s. The badge is null when its picture or the hint's is missing, and
            // then the sequence just ends.
            strip->runAction(
                engine::Sequence::create({engine::Delay::create(0.2f), engine::ScaleTo::create(0.5f, 1.0f),
                                          engine::Call::create([badge] {
                                              if (badge) {
                                                  badge->runAction(engine::ScaleTo::create(0.2f, 1.0f));
                                              }
                                          })}));
        }
    }
    tip_ = UIResMgr::creatLabel("activity_card_tips1", 30, kTipColour, static_cast<int>(0.8f * w), 0);
    if (tip_) {
        tip_->setWrap(true);
        // A fixed box of 110 in height, so a long translation wraps within 0.8 of the frame's
        // width.
        tip_->setDimensions(0.8f * w, 110.0f);
        tip_->setPosition(0.5f * w, 0.28f * h);
        frame_->addChild(tip_);
    }
    okButton_ = UIResMgr::createButton(
        UI_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    if (okButton_) {
        okButton_->setPosition(0.5f * w, 140.0f);
        frame_->addChild(okButton_);
        const engine::Size button = okButton_->getContentSize();
        // The text gets 80% of the button each way: on a button of 300 × 100 that is 240 × 80.
        okLabel_ = UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(0.8f * button.width),
                                        static_cast<int>(0.8f * button.height));
        if (okLabel_) {
            okLabel_->setOutline(outline_color, 2);
            okLabel_->setPosition(0.5f * button.width, textInbuttonPty_B * button.height);
            okButton_->addChild(okLabel_);
        }
    }
    scheduleUpdate();
    // Started last, so the popup appears with its contents already in place.
    DialogShell::popIn(this);
    return true;
}

// Reacts only to a finger lifted inside the button. The callback at the end of the close has
// nothing left to do, since this dialog just shows the reward.
void UI_PostcardRewardDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The button stays as it is while the dialog fades.
    shell_.close(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_PostcardRewardDialog::removeSp(engine::Ref*) {
    removeFromParent();
}
