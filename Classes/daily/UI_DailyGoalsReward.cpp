/*
 * Plays one goal chest as a chain of animation callbacks, each step started by the one before.
 * init builds every node up front, with the reward scaled to nothing and the done button hidden,
 * and starts the flight; its end starts the opening animation, and an event inside that animation
 * reveals the reward and the button. The done button claims the coins, lets them fly, and closes
 * through the shell, whose end callback tells the opener. The opener is looked up afresh before
 * each call to it, because it may have gone in the meantime.
 */
#include "daily/UI_DailyGoalsReward.h"

#include <fmt/format.h>

#include "app/DailyGoalRules.h"
#include "app/GameConstants.h"
#include "daily/UI_DailyGoalsRewardDelegate.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Sizes the offset table below and bounds the chest number in init, so a further chest needs its
// own offset here.
constexpr int kChests = 3;
// How far right of the coin icon the amount sits.
constexpr float kAmountOffset[kChests] = {145.0f, 145.0f, 160.0f};

}  // namespace

UI_DailyGoalsReward* UI_DailyGoalsReward::create(int chest, const engine::Vec2& startPoint,
                                                 UI_DailyGoalsRewardDelegate* delegate,
                                                 const engine::Vec2& flyTarget) {
    return engine::createObject<UI_DailyGoalsReward>(chest, startPoint, delegate, flyTarget);
}

int UI_DailyGoalsReward::coinsOf(int chest) {
    return dailygoals::chestCoins(chest);
}

bool UI_DailyGoalsReward::init(int chest, const engine::Vec2& startPoint,
                               UI_DailyGoalsRewardDelegate* delegate, const engine::Vec2& flyTarget) {
    if (!Layer::init()) {
        return false;
    }
    startPoint_ = startPoint;
    flyTarget_ = flyTarget;
    chest_ = chest;
    delegate_ = delegate;
    // The delegate interface is not an engine object itself, so this cast finds out whether the
    // opener is also one. If it is, the weak pointer can tell when it has gone; if not, or if the
    // delegate is null, life is null and there is nothing to watch.
    engine::Ref* life = dynamic_cast<engine::Ref*>(delegate);
    delegateLife_ = engine::WeakPtr<engine::Ref>(life);
    delegateIsObject_ = life != nullptr;
    flightSource_ = nullptr;
    size_ = kSizeDevice;
    setContentSize(size_);

    DialogShell::open(this);
    setTouchEnabled(true);

    // Chest, glow and button are all placed relative to this node, so (0, 0) is the spot where the
    // chest lands.
    root_ = engine::Node::create();
    root_->setPosition(size_.width * 0.5f, size_.height * 0.48f);
    addChild(root_);

    if (engine::Sprite* glow = engine::Sprite::create("UI/starbox/guang.png")) {
        glow->setPosition(0.0f, 80.0f);
        // The two actions run side by side: 15 degrees every 0.2 seconds makes a full turn in 4.8
        // seconds, while the second keeps the glow unseen for 2 seconds and then fades it in.
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
        glow->setOpacity(0);
        glow->runAction(
            engine::Sequence::create({engine::Delay::create(2.0f), engine::FadeIn::create(0.3f)}));
        root_->addChild(glow);
    }

    chestAnimation_ = UI_Creator::createDailyBoxAnimation(1.2f, 1.0f);
    chestAnimation_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    chestAnimation_->playAnimation(0, fmt::format("Box{}_A1", chest_), false);
    chestAnimation_->advance(0.0f);
    // startPoint_ is a world position. The conversion uses root_'s own place, so root_ has to be
    // positioned and added to the layer before this.
    chestAnimation_->setPosition(root_->convertToNodeSpace(startPoint_));
    chestAnimation_->setScale(0.1f);
    root_->addChild(chestAnimation_, 2);
    // Moving and growing share one ease, so the chest reaches full size just as it arrives. Only
    // then does boxMoveFinish start the opening.
    chestAnimation_->runAction(engine::Sequence::create(
        {engine::EaseIn::create(engine::Spawn::create({engine::MoveTo::create(0.7f, engine::Vec2(0.0f, 0.0f)),
                                                       engine::ScaleTo::create(0.7f, 1.0f)}),
                                2.0f),
         engine::Call::create([this] { boxMoveFinish(); })}));
    // The animation data decides when the chest counts as open: it has to fire an event named "1".
    // Nothing else here leads to boxStartOpen, and so to the done button, the dialog's way out.
    chestAnimation_->setEventListener([this](int, const std::string&, const std::string& event) {
        if (event != "1") {
            return;
        }
        PlayParticle();
        boxStartOpen();
        if (UI_DailyGoalsRewardDelegate* opener = liveOpener()) {
            opener->toOpenBox(chest_);
        }
    });

    // Hangs on the chest, so it moves and scales with it. The -210 shifts the pair to the middle:
    // the icon ends up at 114 - 210 = -96, and the amount at 49 for chests 1 and 2 or 64 for chest
    // 3.
    rewardHolder_ = engine::Node::create();
    rewardHolder_->setPosition(-210.0f, 0.0f);
    chestAnimation_->addChild(rewardHolder_);
    // Keeps the index into kAmountOffset in range. Any other chest number gets no icon and no
    // amount, and flightSource_ stays null.
    if (chest_ >= 1 && chest_ <= kChests) {
        coinIcon_ = UI_Creator::createCoinSpine(1.0f, true, 1.0f);
        coinIcon_->setPosition(114.0f, 220.0f);
        rewardHolder_->addChild(coinIcon_);
        flightSource_ = coinIcon_;
        if (OVImageLabelSpriteFormated* amount =
                ZTUtilities::font_win_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0)) {
            amount->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            amount->setTextWithSpace(("+" + std::to_string(coinsOf(chest_))).c_str(), -12.0f,
                                     kOVImageLabelFiles, kOVImageLabelCenter);
            amount->setPosition(coinIcon_->getPositionX() + kAmountOffset[chest_ - 1],
                                coinIcon_->getPositionY());
            amount->setScale(0.85f);
            rewardHolder_->addChild(amount);
        }
    }

    doneButton_ = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    doneButton_->setPosition(0.0f, -(doneButton_->getContentSize().height * 0.5f) - 120.0f);
    doneButton_->setVisible(false);
    root_->addChild(doneButton_, 6);
    // Scale 0 hides the reward until boxStartOpen sets it to 1.
    rewardHolder_->setScale(0.0f);
    UIResMgr::addButtonCaption(doneButton_, "button_done", 1);

    DialogShell::popIn(this);
    runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([] {
                                            ZTUtilities::playEffect("sound/bonus.mp3");
                                        })}));
    return true;
}

void UI_DailyGoalsReward::boxMoveFinish() {
    // Both animations use track 0: the first replaces the arrival pose at once, the second waits
    // for it to end. Neither loops.
    chestAnimation_->playAnimation(0, fmt::format("Box{}_A3", chest_), false);
    chestAnimation_->queueAnimation(0, fmt::format("Box{}_A4", chest_), false, 0.0f);
}

void UI_DailyGoalsReward::PlayParticle() {
    engine::ParticleSystem* particles = engine::ParticleSystem::create("particles/Box_lizi1.plist");
    if (!particles) {
        return;
    }
    particles->setPosition(0.0f, 110.0f);
    particles->setDuration(-1.0f);
    particles->setBlendFunc(engine::BlendFunc{1, 771});  // one, one minus source alpha
    chestAnimation_->addChild(particles);
}

void UI_DailyGoalsReward::boxStartOpen() {
    // The zero-length scale makes the reward appear in one step, and the call behind it then shows
    // the button.
    rewardHolder_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.0f, 1.0f), engine::Call::create([this] { boxOpenFinish(); })}));
}

void UI_DailyGoalsReward::boxOpenFinish() {
    doneButton_->setVisible(true);
}

void UI_DailyGoalsReward::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !doneButton_->isEnabled()) {
        return;
    }
    // Disabled before anything else, so that a second tap during the coin flight fails the check
    // above and cannot claim the chest again.
    doneButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/button.mp3");
    // Claimed before the flight starts, so the grant does not depend on the animation finishing.
    // The flight shows the number returned here, not the one from coinsOf.
    const int coins = dailygoals::claimChest(chest_);
    // Without a coin icon there is no place for the flight to start, so the dialog closes straight
    // away.
    if (!flightSource_) {
        StartExit(this);
        return;
    }
    ZTUtilities::flyRewardCoins(this, coins, flightSource_->getWorldPosition(), flyTarget_,
                                [this] { StartExit(this); });
}

// Closes without claiming the chest.
void UI_DailyGoalsReward::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyGoalsReward::StartExit(engine::Node*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyGoalsReward::ExitFinishCall(int, const std::string&) {
    if (UI_DailyGoalsRewardDelegate* opener = liveOpener()) {
        // Cleared before the call, so a second run finds no opener and reports nothing, and no
        // member is written after the opener has been told.
        delegate_ = nullptr;
        opener->RemoveDailyGoalsRewardCall(chest_);
    }
}

UI_DailyGoalsRewardDelegate* UI_DailyGoalsReward::liveOpener() const {
    // Null only when the opener was an engine object and has gone, or when none was given. An
    // opener that is not an engine object is returned as stored.
    return delegateIsObject_ && delegateLife_.expired() ? nullptr : delegate_;
}

bool UI_DailyGoalsReward::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_DailyGoalsReward::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_DailyGoalsReward::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_DailyGoalsReward::onTouchCancelled(engine::Touch*, engine::Event*) {}
