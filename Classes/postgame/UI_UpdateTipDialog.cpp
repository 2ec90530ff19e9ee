/*
 * Builds the new-version prompt and routes its two buttons. init lays out the chest, the coin, the
 * promised amount and the text, and uses the forced flag to decide whether a close button exists.
 * A press on update opens the store and, unless the prompt is forced, goes on through removeSp;
 * the close button goes straight to the shell. Both ways end in shell_.close with ExitFinishCall
 * as its callback, which is where the delegate is told. No coins are paid here: the reward number
 * is only displayed.
 */
#include "postgame/UI_UpdateTipDialog.h"

#include <string>

#include "app/GameConstants.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "engine/base/Create.h"
#include "engine/widgets/BlendFunc.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/SkeletonNode.h"
#include "postgame/PostGameDialogParts.h"
#include "remote/VoGameConfig.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The rich text is shrunk to at most this height.
constexpr float kTextHeight = 140.0f;
// A two-digit reward sits its coin further right, so the pair stays centred.
bool twoDigits(int reward) {
    return reward >= 10 && reward <= 99;
}

}  // namespace

UI_UpdateTipDialog* UI_UpdateTipDialog::create(bool forced, const engine::Vec2& position,
                                               UI_UpdateTipDelegate* delegate) {
    return engine::createObject<UI_UpdateTipDialog>(forced, position, delegate);
}

bool UI_UpdateTipDialog::init(bool forced, const engine::Vec2& position, UI_UpdateTipDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    ZTUtilities::playEffect("sound/popDialog.mp3");
    position_ = position;
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    forced_ = forced;

    engine::NineSliceSprite* frame =
        PostGameDialogParts::titledFrame(this, 1, "update_newupdate", title_scale);
    const engine::Size outer = frame->getContentSize();
    engine::NineSliceSprite* inner =
        PostGameDialogParts::innerFrame(frame, engine::Size(542.0f, 400.0f), 150.0f);
    const engine::Size panel = inner->getContentSize();

    const engine::Vec2 chestAt(0.47f * panel.width, 110.0f);
    // The sparkles are a child of the chest, so they are dropped with it when its skeleton can't
    // be created. The coin row is placed from chestAt, not from the node, and stays at y = 110 +
    // 200 = 310 either way.
    if (UI_CommonSpineIcon* chest = UI_CommonSpineIcon::create(
            "spines/StarBox1.json", "spines/StarBox1.atlas", 0.8f, "Box_A4", "", false, false)) {
        chest->setPosition(chestAt);
        inner->addChild(chest, 1);
        if (engine::ParticleSystem* sparkles = engine::ParticleSystem::create("particles/Box_lizi1.plist")) {
            sparkles->setDuration(engine::ParticleSystem::kDurationForever);
            sparkles->setBlendFunc(engine::BlendFunc{1, 771});
            sparkles->setPosition(engine::Vec2(0.0f, 100.0f));
            chest->addChild(sparkles);
        }
    }
    const int reward = VoGameConfig::GetRewardNumUpdateToNextVersion();
    // In a panel 542 wide, a reward of 50 puts the coin at x = 0.4 * 542 = 216.8, while 200 or 5
    // puts it at 271 - 80 = 191.
    const engine::Vec2 coinAt(twoDigits(reward) ? 0.4f * panel.width : panel.width / 2.0f - 80.0f,
                              chestAt.y + 200.0f);
    if (engine::SkeletonNode* coin = UI_Creator::createCoinSpine(1.0f, true, 0.0f)) {
        coin->setPosition(coinAt);
        inner->addChild(coin, 1);
    }
    engine::Label* amount = UIResMgr::creatLabel("+" + std::to_string(reward), 60, green_color_B2, 0, 0);
    amount->setOutline(outline_gray_color, 2);
    // With the anchor at its left middle, a longer number grows to the right, away from the coin.
    amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    amount->setPosition(coinAt + engine::Vec2(70.0f, 0.0f));
    inner->addChild(amount, 1);

    engine::RichText* text = PostGameDialogParts::numberText(
        {"update_updatenow_1", std::to_string(reward), "update_updatenow_2", normalFont_color_B3,
         fillNumber_color_3B, 40.0f, 40.0f, engine::Color4B(150, 4, 57, 255), 0},
        engine::Size(560.0f, 120.0f));
    text->setPosition(engine::Vec2(panel.width / 2.0f, -70.0f));
    inner->addChild(text, 2);
    ZTUtils::ScaleLabelH(text, kTextHeight);

    if (!forced_) {
        engine::ControlButton* close = UIResMgr::createButton(
            UI_RES_CLOSE,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
        close->setPosition(engine::Vec2(outer.width, outer.height) + UI_POS_CLOSE_DIFF_B);
        frame->addChild(close);
    }
    PostGameDialogParts::greenButton(
        frame, 125.0f, "button_update",
        [this](engine::Ref* sender, engine::ControlEvent event) { toUpdateMenuItem(sender, event); });
    DialogShell::popIn(this);
    return true;
}

void UI_UpdateTipDialog::toUpdateMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // Presses that arrive while the prompt is closing are dropped, so the store is not opened
    // again during the close. A forced prompt is not closed by this handler, so there a later
    // press can open the store again.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Leaving for the store is no return from the background that earns an ad.
    QXAD::setIsPausedByApp(true);
    ZTUtilities::GoToUpdate();
    if (!forced_) {
        removeSp(sender);
    }
}

void UI_UpdateTipDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(); });
}

void UI_UpdateTipDialog::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(); });
}

void UI_UpdateTipDialog::ExitFinishCall() {
    // The delegate is a plain pointer kept since init and first used here, so an opener that
    // passes one must keep it alive until the prompt has closed.
    if (delegate_) {
        delegate_->UpdateTipCloseCall();
    }
}
