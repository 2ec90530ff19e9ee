/*
 * Plays the best-score celebration on a timed chain that needs no input. init builds the trophy,
 * fireworks, title and score and schedules dispalyFinish, which starts the farewell and schedules
 * xiaoshiFinish, which closes the layer and tells the delegate. closing_ keeps that last step from
 * running twice.
 */
#include "ingame/UI_HightestScoreDialog.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/base/Create.h"
#include "engine/widgets/BlendFunc.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "ingame/UI_HightestScoreDialogDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kBackdropOpacity = 210.0f;
// Counted from init, so the entrance and the loop share these 3.1 s; the farewell adds 0.2 s
// before the close starts.
constexpr float kShowSeconds = 3.1f;
constexpr float kFarewellSeconds = 0.2f;

}  // namespace

UI_HightestScoreDialog* UI_HightestScoreDialog::create(UI_HightestScoreDialogDelegate* delegate) {
    UI_HightestScoreDialog* dialog = engine::createObject<UI_HightestScoreDialog>();
    if (dialog) {
        // Set only after init has finished, so init cannot use it; the first read is in
        // xiaoshiFinish.
        dialog->delegate_ = delegate;
    }
    return dialog;
}

bool UI_HightestScoreDialog::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size size = kSizeDevice;
    setContentSize(size);
    DialogShell::Backdrop backdrop;
    backdrop.opacity = kBackdropOpacity;
    DialogShell::open(this, backdrop);

    trophy_ = engine::SkeletonNode::create("spines/jiangbei.json", "spines/jiangbei.atlas", 1.0f);
    trophy_->setPosition(size.width / 2.0f, size.height / 2.0f);
    trophy_->playAnimation(0, "Highest_chuxian", false);
    // Queued behind the entrance on the same track, so the loop starts when the entrance ends and
    // runs until the layer goes.
    trophy_->queueAnimation(0, "Highest_xunhuan", true, 0.0f);
    addChild(trophy_, 1);

    // The fireworks mirror each other across the screen.
    for (const float side : {1.0f, -1.0f}) {
        if (engine::ParticleSystem* fireworks = engine::ParticleSystem::create("particles/lihua.plist")) {
            fireworks->setAutoRemoveOnFinish(true);
            fireworks->setBlendFunc(engine::BlendFunc{1, 771});
            // Side 1 stands 20 from the left edge; side -1 stands 20 from the right edge and is
            // flipped by its negative scale.
            fireworks->setPosition(side > 0.0f ? 20.0f : size.width - 20.0f, 0.0f);
            fireworks->setScaleX(side);
            addChild(fireworks, 0);
        }
    }

    engine::Sprite* title = engine::Sprite::create(LocalizedMgr::getLocalizedFile("merge/score.png"));
    if (!title) {
        title = engine::Sprite::create();
    }
    title->setScale(0.7f);
    title->setPosition(size.width / 2.0f, size.height / 2.0f + 80.0f);
    addChild(title, 10);
    ZTUtilities::DoAppearAnim(title, 0.1f, 0.3f, 1.1f);
    if (OVImageLabelSpriteFormated* score =
            ZTUtilities::font_white_L(kOVImageLabelFiles, kOVImageLabelCenter)) {
        score->setTextWithSpace(
            std::to_string(GameDataService::getGameInstance()->getDailyBestScore()).c_str(), -4.0f,
            kOVImageLabelFiles, kOVImageLabelCenter);
        // Placed relative to the title, 58 below it, so moving the title moves the score along.
        score->setPosition(title->getPositionX(), title->getPositionY() - 58.0f);
        addChild(score, 10);
        ZTUtilities::DoAppearAnim(score, 0.1f, 0.3f, 1.1f);
    }

    scheduleOnce([this](float) { dispalyFinish(); }, kShowSeconds, "dispalyFinish");
    return true;
}

void UI_HightestScoreDialog::dispalyFinish() {
    // Plays on track 1, over the loop that goes on in track 0.
    trophy_->playAnimation(1, "Highest_xiaoshi", false);
    scheduleOnce([this](float) { xiaoshiFinish(); }, kFarewellSeconds, "xiaoshiFinish");
}

void UI_HightestScoreDialog::xiaoshiFinish() {
    if (closing_) {
        return;
    }
    closing_ = true;
    // Copied to a local so that the callback holds the delegate itself and does not need the
    // dialog, which may be gone by then.
    UI_HightestScoreDialogDelegate* delegate = delegate_;
    ZTUtilities::DoCloseDialogAnim(
        this,
        [delegate] {
            if (delegate) {
                delegate->CloseCall();
            }
        },
        0.0f, true);
}
