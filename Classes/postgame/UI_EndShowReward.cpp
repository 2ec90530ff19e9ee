/*
 * Runs the bonus chest as a chain of callbacks: init plays the chest, its completion calls
 * boxEffectEnd, which builds the labels and starts showLabelEffect, and that repeats once per
 * stamp until LabelEffectEnd adds the buttons. From there the ad callbacks pay the coins and swap
 * the watch button for the claim button, while claim and close lead through finish to close. The
 * tap shortcut changes the scheduler's shared time scale, so spedUp_ records whether this layer
 * has to put it back.
 */
#include "postgame/UI_EndShowReward.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ResultRules.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/BlendFunc.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "postgame/PostGameDialogParts.h"
#include "postgame/UITaskStarMove.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kAccelerateKey = "ANIM_ACC_ENDSHOW_REWARD";
constexpr engine::Color4B kHighlight(255, 246, 0, 255);
constexpr int kTextOutline = 3;
constexpr float kSpedUp = 2.0f;
constexpr int kVideoToken = 11;
constexpr int kInterstitialToken = 19;
// What the countdown to the next chest is set to: after a close for nothing, and after a claim.
constexpr int kAfterClose = 6;
constexpr int kAfterClaim = 4;

engine::Size design() {
    return kSizeDevice;
}

// Takes fractions of the design size, so at(0.5f, 0.2f) is the horizontal centre at a fifth of the
// height.
engine::Vec2 at(float x, float y) {
    return engine::Vec2(x * design().width, y * design().height);
}

engine::Label* plainLabel(const std::string& text, int size, const engine::Color4B& colour) {
    return UIResMgr::creatLabel(text, size, colour, 0, 0);
}

// A chest button on the green picture with its caption, shadowed and outlined as the chest's are.
engine::ControlButton* chestButton(const std::string& captionKey, const engine::ControlHandler& handler) {
    engine::ControlButton* button = UIResMgr::createButton(UI_BUTTON_GREEN, handler);
    if (engine::Label* caption = UIResMgr::addButtonCaption(button, captionKey, 0)) {
        ZTUtilities::setOutline(caption, outline_color, 1);
    }
    return button;
}

}  // namespace

UI_EndShowReward* UI_EndShowReward::create() {
    return engine::createObject<UI_EndShowReward>();
}

UI_EndShowReward::~UI_EndShowReward() {
    restoreTimeScale();
}

bool UI_EndShowReward::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size size = design();
    setContentSize(size);
    DialogShell::open(this, {255.0f});
    gamesPlayed_ = GameDataService::getGameInstance()->getPlayTimes();
    // Five below the top, 36 - 5 = 31, because showLabelEffect adds one before it stamps: x31 is
    // only the starting label. The test for kTopMultiplier - 4 in showLabelEffect relies on this
    // start, so change both together.
    multiplier_ = kTopMultiplier - 5;

    if (engine::SkeletonNode* chest = UI_Creator::createEndRewardBoxAnimation(0.0f, 1.3f)) {
        chest->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        chest->setPosition(at(0.5f, 0.455f));
        UI_Creator::setEndRewardBoxAnimation(chest);
        chest->advance(0.0f);
        chest->scheduleUpdate();
        chest->setCompletionListener([this](int, const std::string&) { boxEffectEnd(); });
        addChild(chest, 5);
    }
    DialogShell::popIn(this);

    engine::MenuItem* item = engine::MenuItem::create(size, [this](engine::Ref*) { OnFullMenu(); });
    fullMenu_ = engine::Menu::create({item});
    fullMenu_->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    // The item covers the whole layer at z 100, above the buttons, so it stays disabled except
    // while the count may be sped up.
    fullMenu_->setEnabled(false);
    addChild(fullMenu_, 100);
    return true;
}

void UI_EndShowReward::onExit() {
    // Replaced mid-count, the chest must not leave the engine running fast.
    restoreTimeScale();
    Layer::onExit();
}

void UI_EndShowReward::OnFullMenu() {
    if (!fullMenu_->isEnabled()) {
        return;
    }
    // Disabled at the first tap, so the speed is raised once per count. The scale applies to
    // everything the scheduler drives; a stamp of 0.35 s then takes 0.175 s.
    fullMenu_->setEnabled(false);
    spedUp_ = true;
    engine::Director::getInstance()->getScheduler()->setTimeScale(kSpedUp);
}

// Used on exit and destruction, when the time scale may already serve another screen: it is reset
// only if this chest raised it and has not yet put it back.
void UI_EndShowReward::restoreTimeScale() {
    if (spedUp_) {
        setNormalSpeed();
    }
}

void UI_EndShowReward::setNormalSpeed() {
    spedUp_ = false;
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
}

void UI_EndShowReward::boxEffectEnd() {
    // The listener ignores which animation ended, so without this flag a second completion would
    // build another ribbon and start a second count.
    if (effectStarted_) {
        return;
    }
    effectStarted_ = true;
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create("particles/particle_box.plist")) {
        particles->setDuration(engine::ParticleSystem::kDurationForever);
        particles->setPosition(at(0.5f, 0.49f));
        addChild(particles, 8);
    }

    engine::Sprite* ribbon = engine::Sprite::create("UI/endreward/caitiao.png");
    ribbon->setPosition(at(0.5f, 0.8f) - engine::Vec2(0.0f, 40.0f));
    ribbon->setScale(0.0f);
    ribbon->runAction(engine::ScaleTo::create(0.5f, 1.0f));
    addChild(ribbon, 1);
    ribbon_ = ribbon;
    const engine::Size ribbonSize = ribbon->getContentSize();
    engine::Label* ribbonLabel = UIResMgr::creatLabel(
        "x" + std::to_string(kTopMultiplier) + " " + LocalizedMgr::getLocalizedString("start_bonus"), 50,
        kHighlight, static_cast<int>(0.55f * ribbonSize.width), 0);
    ribbonLabel->setOutline(outline_color_b1, 2);
    ribbonLabel->setPosition(engine::Vec2(0.5f * ribbonSize.width, 0.73f * ribbonSize.height));
    ribbon->addChild(ribbonLabel, 1);

    multiplierLayer_ = engine::Layer::create();
    multiplierLayer_->setScale(0.0f);
    multiplierLayer_->runAction(
        engine::Sequence::create({engine::Delay::create(0.3f), engine::ScaleTo::create(0.2f, 1.0f)}));
    addChild(multiplierLayer_, 10);
    engine::Label* base = plainLabel(std::to_string(kBaseCoins), 42, white_color);
    base->setPosition(at(0.38f, 0.68f));
    multiplierLayer_->addChild(base, 1);
    engine::Sprite* coin = engine::Sprite::create("UI/start/jinbi.png");
    coin->setPosition(at(0.46f, 0.68f) - engine::Vec2(0.0f, 5.0f));
    multiplierLayer_->addChild(coin, 1);
    lastMultiplier_ = plainLabel("x" + std::to_string(multiplier_), 42, kHighlight);
    lastMultiplier_->setPosition(at(0.54f, 0.68f));
    multiplierLayer_->addChild(lastMultiplier_, 1);
    engine::Sprite* lamp = engine::Sprite::create("UI/endreward/deng.png");
    lamp->setPosition(at(0.65f, 0.68f));
    lamp->setScale(0.8f);
    multiplierLayer_->addChild(lamp, 1);

    rewardLayer_ = engine::Layer::create();
    rewardLayer_->setScale(0.0f);
    rewardLayer_->setAnchorPoint(engine::Vec2(0.5f, 0.6f));
    // The count starts at 0.4 + 0.2 = 0.6 s, after the ribbon and the multiplier row have both
    // reached full size at 0.5 s. By then rewardLabel_, created below, is set for
    // changeRewardScale.
    rewardLayer_->runAction(
        engine::Sequence::create({engine::Delay::create(0.4f), engine::ScaleTo::create(0.2f, 1.0f),
                                  engine::Call::create([this] { showLabelEffect(); })}));
    addChild(rewardLayer_, 10);
    if (engine::SkeletonNode* icon = UI_Creator::createCoinSpine(0.56f, true, 0.0f)) {
        icon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        icon->setPosition(at(0.446f, 0.6f));
        rewardLayer_->addChild(icon, 1);
    }
    rewardLabel_ = plainLabel("+" + std::to_string(kBaseCoins * multiplier_), 36, yellow_color);
    rewardLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    rewardLabel_->setPosition(at(0.49f, 0.6f));
    rewardLayer_->addChild(rewardLabel_, 1);
}

// Counts up one step and stamps it. From 31 the calls stamp 32, 33, 34, 35 and 36; the sixth finds
// previous at 36, goes to LabelEffectEnd and leaves multiplier_ at 37. The final text and the
// payout must therefore take kTopMultiplier, not multiplier_.
void UI_EndShowReward::showLabelEffect() {
    const int previous = multiplier_;
    multiplier_ = previous + 1;
    if (multiplier_ == kTopMultiplier - 4) {
        GameDataService* data = GameDataService::getGameInstance();
        // The flag is read before it is set, so the count that first sets it cannot be sped up; a
        // later one can.
        if (data->getAnimAccelerate(kAccelerateKey)) {
            fullMenu_->setEnabled(true);
        }
        data->setAnimAccelerate(kAccelerateKey, true);
    } else if (previous >= kTopMultiplier) {
        LabelEffectEnd();
        return;
    }
    engine::Label* label = plainLabel("x" + std::to_string(multiplier_), 42, kHighlight);
    label->setPosition(at(0.56f, 0.68f));
    label->setScale(10.0f);
    label->setOpacity(50);
    label->setVisible(false);
    multiplierLayer_->addChild(label, 1);
    // The stamp shrinks from 10 to 0.1 in 0.15 s while it fades in, and the old label is hidden
    // 0.05 s in. Then the reward updates, the label grows to 1 in 0.2 s and the next step is
    // called. The order matters: changeRewardScale must read multiplier_ before the next call
    // raises it.
    label->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Sequence::create({engine::Delay::create(0.05f), engine::Call::create([this, label] {
                                            if (lastMultiplier_) {
                                                lastMultiplier_->setVisible(false);
                                            }
                                            lastMultiplier_ = label;
                                        })}),
              engine::EaseIn::create(engine::ScaleTo::create(0.15f, 0.1f), 2.0f),
              engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(0.15f, 255)})}),
         engine::Call::create([this] { changeRewardScale(); }), engine::ScaleTo::create(0.2f, 1.0f),
         engine::Call::create([this] { showLabelEffect(); })}));
}

void UI_EndShowReward::changeRewardScale() {
    ZTUtilities::playEffect("sound/knock_seal.mp3");
    rewardLabel_->setText("+" + std::to_string(kBaseCoins * multiplier_));
    // The two factors leave 1.2 × 0.9 = 1.08, so each stamp enlarges the row by 8 percent and five
    // stamps bring it to about 1.47. The pulse takes 0.2 s and is over before the next stamp
    // lands.
    rewardLayer_->runAction(
        engine::Sequence::create({engine::ScaleBy::create(0.1f, 1.2f), engine::ScaleBy::create(0.1f, 0.9f)}));
}

void UI_EndShowReward::LabelEffectEnd() {
    // The full-layer item must stop catching taps before the buttons appear beneath it, and the
    // speed goes back to normal before the idle motion and the ad.
    fullMenu_->setEnabled(false);
    setNormalSpeed();
    // Each layer gets its own action. The two moves cancel out, 10 up and 10 down in 4 s, so
    // endless repeats do not drift.
    for (engine::Node* layer : {multiplierLayer_, rewardLayer_}) {
        layer->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(2.0f, engine::Vec2(0.0f, 10.0f)),
                                      engine::MoveBy::create(2.0f, engine::Vec2(0.0f, -10.0f))})));
    }
    closeButton_ = UIResMgr::createButton(
        "UI/prize/guanbi.png",
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    // Reads the ribbon's height, so boxEffectEnd must have run before.
    closeButton_->setPosition(engine::Vec2(0.9f * design().width, ribbon_->getPosition().y + 10.0f));
    addChild(closeButton_, 2);

    engine::RichText* text = PostGameDialogParts::numberText(
        {"endreward_youget_1", "x" + std::to_string(kTopMultiplier), "endreward_youget_2",
         engine::Color3B(255, 255, 255), engine::Color3B(kHighlight.r, kHighlight.g, kHighlight.b), 30.0f,
         36.0f, engine::Color4B(0, 0, 0, 255), kTextOutline},
        engine::Size(700.0f, 120.0f));
    text->setPosition(at(0.5f, 0.352f));
    addChild(text, 1);
    ZTUtils::ScaleLabelH(text, 120.0f);

    watchButton_ = chestButton("button_done", [this](engine::Ref* sender, engine::ControlEvent event) {
        toWatchVideo(sender, event);
    });
    watchButton_->setPosition(at(0.5f, 0.2f) + engine::Vec2(0.0f, 40.0f));
    addChild(watchButton_, 2);
    if (UI_CommonSpineIcon* video = UI_Creator::createVideoSpine(0.6f, 0.6f)) {
        const engine::Size button = watchButton_->getContentSize();
        video->setPosition(engine::Vec2(button.width - 30.0f, button.height - 30.0f));
        watchButton_->addChild(video, 1);
    }
    claimButton_ = chestButton(
        "button_claim", [this](engine::Ref* sender, engine::ControlEvent event) { toClaim(sender, event); });
    claimButton_->setPosition(at(0.5f, 0.2f));
    claimButton_->setVisible(false);
    addChild(claimButton_, 2);
}

void UI_EndShowReward::toWatchVideo(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    const std::string videoToken = QXAD::getToken(kVideoToken, gamesPlayed_ + 1);
    const std::string interstitialToken = QXAD::getToken(kInterstitialToken, gamesPlayed_ + 1);
    AdPaidPlay::play(ADRewardType::VideoOnly, ZTUtilities::bInterVideoCountDown(), videoToken,
                     interstitialToken, AdPaidPlay::listenersOf(this), [this](AdPaidPlay::Pick pick) {
                         // With nothing picked the button stays enabled for another try; otherwise
                         // it is disabled, so a second press cannot request another ad while one
                         // runs.
                         if (pick == AdPaidPlay::Pick::None) {
                             return;
                         }
                         watchButton_->setEnabled(false);
                         if (pick == AdPaidPlay::Pick::Video) {
                             // A new video must earn its own reward; an interstitial needs no
                             // reset, since its close sets the flag itself.
                             rewarded_ = false;
                         }
                     });
}

void UI_EndShowReward::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    rewarded_ = true;
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_EndShowReward::OnVideoDidClose(AdTypes type, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (type != AdTypes::RewardedVideo) {
        return;
    }
    // A video closed without a reward pays nothing and gives the watch button back.
    if (!rewarded_) {
        watchButton_->setEnabled(true);
        return;
    }
    rewarded_ = false;
    UITaskStarMove::bCollectGens = true;
    watchButton_->setVisible(false);
    claimButton_->setVisible(true);
    closeButton_->setVisible(false);
    // Pays 36 × 5 = 180 coins as soon as the ad closes; the claim button only closes the chest.
    // With the close button hidden above, claim is the one button left, so the countdown becomes 4
    // and not 6.
    resultrules::payEndChest(*GameDataService::getGameInstance(), kTopMultiplier * kBaseCoins);
}

void UI_EndShowReward::OnInterstitialDidClose(AdTypes type, const std::string& placement,
                                              const std::string& extra) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    if (type == AdTypes::Interstitial) {
        // The close of an interstitial counts as the reward and takes the video's path, with the
        // type replaced to pass the check there.
        rewarded_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
    }
}

void UI_EndShowReward::toClaim(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    finish(sender, nullptr, kAfterClaim);
}

void UI_EndShowReward::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    finish(sender, "sound/close_button.mp3", kAfterClose);
}

void UI_EndShowReward::finish(engine::Ref* sender, const char* sound, int countdown) {
    // close would also turn away a second press, but only after the countdown was written; this
    // check keeps a late press from rewriting it.
    if (shell_.isClosing()) {
        return;
    }
    GameDataService::getGameInstance()->setEndShowRewardTimes(countdown);
    close(sender, sound);
}

void UI_EndShowReward::CloseLayer() {
    // Unlike the buttons, this leaves the countdown to the next chest as it is.
    close(nullptr, nullptr);
}

void UI_EndShowReward::close(engine::Ref* sender, const char* sound) {
    if (!shell_.beginClose()) {
        return;
    }
    setNormalSpeed();
    DialogShell::runClose(this, sender, sound);
    // Told directly after the close is started, not from a callback of runClose.
    if (delegate_) {
        delegate_->RewardEndShow();
    }
}
