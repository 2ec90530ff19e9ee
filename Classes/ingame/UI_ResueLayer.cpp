/*
 * Runs a countdown during which the player can continue a lost game for coins or for an ad, or
 * skip. init builds the screen, and the end of the pop-in starts the clock through ShowFinish;
 * update then drives the ring, the digit and the timeout. Every outcome meets in PlayNextLevel,
 * which acts once and hands revive_ to the game as a rebirth or a game over. running_ gates the
 * clock, finished_ marks the end, and rewarded_ carries an ad's reward over to its close event, so
 * each must be set before the call that reads it.
 */
#include "ingame/UI_ResueLayer.h"

#include <fmt/format.h>

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/ReviveRules.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "hall/UI_ExitLayer.h"
#include "ingame/UI_PauseLayer.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

UI_ResueLayer* UI_ResueLayer::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_ResueLayer::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_ResueLayer::instance = nullptr; });

constexpr float kBackdropOpacity = 180.0f;
// The ring moves on each counted frame, while the digit and the skip button are looked at only on
// this coarser step.
constexpr float kRefreshSeconds = 0.2f;
constexpr float kUnlockSeconds = 1.0f;
constexpr int kFreeCoinsPlace = 8;
constexpr int kVideoToken = 12;
constexpr int kInterstitialToken = 19;
constexpr int kFingerTag = 100;
// Compared with the whole second shown, not with the exact time: at 8.9 seconds left the digit is
// 8, so the next refresh shows the skip button.
constexpr int kSkipFrom = 8;
constexpr const char* kPlaque = "UI/rescue/anniu3.png";

// Falls back to a sprite without a picture, so the layout code can go on measuring and adding
// children when a file is missing.
engine::Sprite* picture(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(name);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

UI_ResueLayer::~UI_ResueLayer() {
    // The comparison matters when a newer screen has already registered itself: destroying the
    // older one must not clear the newer pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

UI_ResueLayer* UI_ResueLayer::create() {
    return engine::createObject<UI_ResueLayer>();
}

void UI_ResueLayer::initPara() {
    textRatio_ = 0.48f;
}

bool UI_ResueLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    instance = this;
    const int revives = GameModel::getInstance()->getResueCnt();
    // The price is fixed here for the life of the screen, so the amount written on the button is
    // the amount OnContinue charges.
    price_ = reviverules::price(reviverules::kRescuePrices, revives);
    remaining_ = kSeconds;
    // Starting with a full step makes the very first update refresh at once instead of 0.2 seconds
    // later.
    accumulator_ = kRefreshSeconds;
    // Both start equal, so that first refresh finds no change and leaves the opening digit without
    // an animation.
    shownDigit_ = currentDigit_ = static_cast<int>(kSeconds);
    gamesPlayed_ = GameDataService::getGameInstance()->getPlayTimes();
    guide_ = reviverules::offersFreeRevive();
    // Updates may arrive from now on, but they return early until ShowFinish sets running_, so the
    // pop-in costs the player no time.
    scheduleUpdate();
    // Must run before the two build methods, which place their captions with textRatio_.
    initPara();
    const bool videoPossible = ZTUtilities::hasAdReward(ADRewardType::VideoFirstOrGoodInterstitial,
                                                        ZTUtilities::bInterVideoCountDown());
    // The guide shows the button even when no ad is available, because its press plays none.
    // Otherwise it needs a possible ad and fewer than three revives so far: counts 0, 1 and 2
    // qualify, and from 3 on only coins are offered.
    const bool videoShown = guide_ || (revives < 3 && videoPossible);

    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::Backdrop backdrop;
    backdrop.opacity = kBackdropOpacity;
    DialogShell::open(this, backdrop);

    ring_ = picture("UI/rescue/tiao13.png");
    // The height is a share of the window: 754 points up in a window 1334 high, 377 in one 667
    // high.
    ring_->setPosition(window.width / 2.0f, window.height * 754.0f / 1334.0f);
    addChild(ring_);
    const engine::Size ring = ring_->getContentSize();

    engine::Label* title = UIResMgr::creatFontLabel("rescue_continue", 56, 0, white_color, outline_color, 0,
                                                    shadow_color, engine::Size(0.0f, -1.0f));
    title->removeOutline();
    title->setPosition(window.width / 2.0f, ring_->getPositionY() + ring.height / 2.0f +
                                                title->getContentSize().height / 2.0f + 100.0f);
    ZTUtils::ScaleLabel(title, 640.0f);
    addChild(title);

    progress_ = engine::ProgressTimer::create(picture("UI/rescue/tiao12.png"));
    progress_->setType(engine::ProgressTimer::Type::Radial);
    progress_->setMidpoint(engine::Vec2(0.5f, 0.5f));
    progress_->setReverseDirection(true);
    progress_->setPercentage(100.0f);
    progress_->setPosition(ring.width / 2.0f, ring.height / 2.0f - 1.0f);
    ring_->addChild(progress_, 2);

    digit_ = picture("UI/font/white_liti9.png");
    digit_->setPosition(ring.width / 2.0f, ring.height / 2.0f);
    ring_->addChild(digit_, 3);

    skipButton_ = ZTLockCtlButton::createLockItem(
        engine::NineSliceSprite::create(LocalizedMgr::getLocalizedFile("UI/rescue/skip.png")));
    skipButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnSkip(sender, event); });
    skipButton_->setVisible(false);
    addChild(skipButton_, 1);

    const float ringBottom = ring_->getPositionY() - ring.height / 2.0f;
    // The video plaque, when shown, takes the place 80 points under the ring and pushes the coins
    // plaque down to 240; alone, the coins plaque moves up to 120.
    buildCoinsPart(ringBottom - (videoShown ? 240.0f : 120.0f));
    if (videoShown) {
        buildVideoPart(ringBottom - 80.0f);
    }
    const float plaqueHeight = coinsPlaque_->getContentSize().height;
    // Placed last because it hangs 30 points under the coins plaque, whose position is known only
    // after buildCoinsPart.
    skipButton_->setPosition(coinsPlaque_->getPositionX(),
                             coinsPlaque_->getPositionY() - plaqueHeight / 2.0f -
                                 skipButton_->getContentSize().height / 2.0f - 30.0f);

    DialogShell::popIn(this, [this] { ShowFinish(); });
    return true;
}

// `top` is where the plaque's top edge goes.
void UI_ResueLayer::buildCoinsPart(float top) {
    coinsPlaque_ = picture(kPlaque);
    coinsPlaque_->setOpacity(0);
    // In the guide the plaque is hidden but still built, since the skip button's layout and the
    // button handlers use it and its button without a null check.
    coinsPlaque_->setVisible(!guide_);
    const engine::Size plaque = coinsPlaque_->getContentSize();
    coinsPlaque_->setPosition(getContentSize().width / 2.0f, top - plaque.height / 2.0f);
    addChild(coinsPlaque_, 1);
    coinsButton_ = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(kPlaque));
    coinsButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnContinue(sender, event); });
    coinsButton_->setPosition(plaque.width / 2.0f, plaque.height / 2.0f);
    coinsPlaque_->addChild(coinsButton_, 1);
    const engine::Size button = coinsButton_->getContentSize();
    // The upper text line. On a button 100 high with the ratio 0.48 it lies at 91 and the lower
    // line at 46, so the two stay 45 points apart at any button height.
    const float upper = textRatio_ * button.height + 43.0f;
    if (engine::SkeletonNode* coin = UI_Creator::createCoinSpine(0.45f, false, 0.45f)) {
        coin->setPosition(button.width / 2.0f - 50.0f, upper);
        coinsButton_->addChild(coin, 1);
    }
    engine::Label* cost = UIResMgr::addOutlinedCaption(
        std::to_string(price_), coinsButton_, engine::Vec2(button.width / 2.0f - 10.0f, upper), 0.0f);
    // With the left edge as anchor, a longer price grows away from the coin instead of over it.
    cost->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    UIResMgr::addOutlinedCaption("rescue_continue1", coinsButton_,
                                 engine::Vec2(button.width / 2.0f, textRatio_ * button.height - 2.0f),
                                 280.0f);
}

// `top` is the plaque's top edge here too. When init skips this method, videoPlaque_ and
// videoButton_ stay null, which is why code that can run without the video offer tests them first.
void UI_ResueLayer::buildVideoPart(float top) {
    videoPlaque_ = picture(kPlaque);
    videoPlaque_->setOpacity(0);
    const engine::Size plaque = videoPlaque_->getContentSize();
    videoPlaque_->setPosition(getContentSize().width / 2.0f, top - plaque.height / 2.0f);
    addChild(videoPlaque_, 1);
    videoButton_ = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(kPlaque));
    videoButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnFreeVideo(sender, event); });
    videoButton_->setPosition(plaque.width / 2.0f, plaque.height / 2.0f);
    videoPlaque_->addChild(videoButton_, 1);
    const engine::Size button = videoButton_->getContentSize();
    UIResMgr::addOutlinedCaption("button_free", videoButton_,
                                 engine::Vec2(button.width / 2.0f, textRatio_ * button.height + 43.0f),
                                 240.0f);
    UIResMgr::addOutlinedCaption("rescue_continue1", videoButton_,
                                 engine::Vec2(button.width / 2.0f, textRatio_ * button.height - 2.0f),
                                 280.0f);
    if (UI_CommonSpineIcon* icon = UI_Creator::createVideoSpine(0.6f, 0.6f)) {
        icon->setPosition(button.width - 30.0f, button.height - 30.0f);
        // The guide's revive is free and plays no video, so the video icon is hidden.
        icon->setVisible(!guide_);
        videoButton_->addChild(icon, 1);
    }
}

void UI_ResueLayer::ShowFinish() {
    if (finished_) {
        return;
    }
    running_ = true;
    // A step of zero seconds draws the full ring and performs the first refresh without using up
    // any time.
    update(0.0f);
    if (guide_) {
        // The key is the one OnFreeVideo passes to unschedule, so the two strings must stay the
        // same.
        scheduleOnce([this](float) { startGuide(); }, 0.1f, "startGuide");
    }
}

void UI_ResueLayer::startGuide() {
    ShowGuideCover(true);
}

// Showing puts a cover at order 10 and lifts the video plaque to 11, above it; hiding takes the
// cover and finger away and returns the plaque to order 1. The cover and the finger are looked up
// before being added, so showing twice does not stack them.
void UI_ResueLayer::ShowGuideCover(bool show) {
    if (!videoPlaque_) {
        return;
    }
    if (show) {
        if (!guideCover_) {
            guideCover_ = ZTUtilities::addColorPopLayer(this, 0.0f, engine::Vec2(), 10);
        }
        videoPlaque_->setLocalZOrder(11);
        if (!videoPlaque_->getChildByTag(kFingerTag)) {
            const engine::Size plaque = videoPlaque_->getContentSize();
            ZTUtilities::addfingerTip(
                videoPlaque_, engine::Vec2(plaque.width * 0.48f - 4.0f, plaque.height / 2.0f + 10.0f), 1.0f);
        }
        return;
    }
    if (guideCover_) {
        ZTUtilities::removeColorPopLayer(guideCover_);
        guideCover_ = nullptr;
    }
    videoPlaque_->setLocalZOrder(1);
    videoPlaque_->removeChildByTag(kFingerTag);
}

void UI_ResueLayer::update(float dt) {
    // Time stands still while the exit or pause screen exists. running_ is left alone, so the
    // countdown goes on by itself once they are gone.
    if (UI_ExitLayer::instance || UI_PauseLayer::instance || !running_) {
        return;
    }
    remaining_ -= dt;
    accumulator_ += dt;
    // Running out of time counts as declining. The buttons are disabled before the closing
    // animation, and revive_ is settled before PlayNextLevel copies it.
    if (remaining_ <= 0.0f) {
        progress_->setPercentage(0.0f);
        running_ = false;
        revive_ = false;
        disableButtons();
        PlayNextLevel();
        return;
    }
    progress_->setPercentage(remaining_ * 100.0f / kSeconds);
    if (accumulator_ >= kRefreshSeconds) {
        // The step is subtracted rather than the sum set to zero, so the surplus carries over:
        // 0.25 leaves 0.05 towards the next refresh. A long frame still gives one refresh, and
        // what is left is worked off in later frames.
        accumulator_ -= kRefreshSeconds;
        Refresh();
    }
}

void UI_ResueLayer::Refresh() {
    // The cast drops the fraction: 7.9 seconds show 7, and the last second shows 0.
    currentDigit_ = static_cast<int>(remaining_);
    if (currentDigit_ != shownDigit_) {
        // A missing picture keeps the digit shown before.
        digit_->setTexture(fmt::format("UI/font/white_liti{}.png", currentDigit_));
        // The previous pulse is stopped first, or two sequences could change the scale and opacity
        // of the digit at the same time. The new one restores the digit in 0.01 seconds, then
        // grows and fades it for 0.9, which fits within the second before the next change.
        digit_->stopAllActions();
        digit_->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::FadeIn::create(0.01f), engine::ScaleTo::create(0.01f, 1.0f)}),
             engine::Spawn::create({engine::ScaleTo::create(0.9f, 1.6f), engine::FadeOut::create(0.9f)}),
             engine::Call::create([this] { fadeOutFinish(); })}));
        shownDigit_ = currentDigit_;
    }
    // The visibility test makes this a one-time switch. In the guide the button stays hidden,
    // leaving the free revive as the offer on screen.
    if (!skipButton_->isVisible() && shownDigit_ <= kSkipFrom && !guide_) {
        skipButton_->setVisible(true);
    }
}

void UI_ResueLayer::fadeOutFinish() {
    // Resets the size while the digit is faded out, so the jump from 1.6 is not seen; the next
    // pulse brings the opacity back.
    digit_->setScale(1.0f);
}

void UI_ResueLayer::pauseTimer() {
    if (!finished_) {
        running_ = false;
    }
}

// The finished_ test keeps a late caller, such as an ad's close event, from restarting the clock
// once the outcome is settled.
void UI_ResueLayer::resumeTimer() {
    if (!finished_) {
        running_ = true;
    }
}

void UI_ResueLayer::disableButtons() {
    skipButton_->setEnabled(false);
    coinsButton_->setEnabled(false);
    if (videoButton_) {
        videoButton_->setEnabled(false);
    }
}

void UI_ResueLayer::OnSkip(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || finished_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    skipButton_->setEnabled(false);
    revive_ = false;
    running_ = false;
    PlayNextLevel();
}

void UI_ResueLayer::OnContinue(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || finished_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The coins and video buttons are locked in the same step, so a tap on one is not followed at
    // once by the other.
    coinsButton_->setDisableWithReset(true, kUnlockSeconds);
    if (videoButton_) {
        videoButton_->setDisableWithReset(true, kUnlockSeconds);
    }
    // The clock stops before the payment is tried. If the coins do not suffice, finished_ is still
    // false and the countdown cannot end the game behind the coin offer.
    running_ = false;
    if (!reviverules::payCoins(price_)) {
        // The clock waits for the coin offer's close.
        ZTUtilities::addToRunningScene(
            UI_Creator::createFreeCoinsDialog(kFreeCoinsPlace, -1, engine::Vec2()));
        return;
    }
    // Set ahead of PlayNextLevel, which reads it to choose between rebirth and game over.
    revive_ = true;
    skipButton_->setEnabled(false);
    PlayNextLevel();
}

void UI_ResueLayer::OnFreeVideo(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || finished_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    coinsButton_->setDisableWithReset(true, kUnlockSeconds);
    // The guide uses up the free revive and then enters OnVideoDidClose as though a video had
    // paid, so that both ways share one ending.
    if (guide_) {
        reviverules::takeFreeRevive();
        // A tap within the 0.1 second delay would otherwise let the cover appear on a screen that
        // is already closing.
        unschedule("startGuide");
        ShowGuideCover(false);
        rewarded_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, "", "");
        return;
    }
    // Stopped for the length of the ad; OnVideoDidClose resumes it from the same remaining time if
    // no reward came.
    running_ = false;
    AdPaidPlay::play(ADRewardType::VideoFirstOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(),
                     QXAD::getToken(kVideoToken, gamesPlayed_ + 2),
                     QXAD::getToken(kInterstitialToken, gamesPlayed_ + 2), AdPaidPlay::listenersOf(this),
                     [this](AdPaidPlay::Pick pick) {
                         // With no ad the clock waits for the tip's close.
                         if (pick == AdPaidPlay::Pick::None) {
                             return;
                         }
                         if (pick == AdPaidPlay::Pick::Video) {
                             // Clears any earlier reward, so this video has to earn its own before
                             // its close can revive.
                             rewarded_ = false;
                         }
                         // Stays disabled while the ad is up; a close without reward enables it
                         // again.
                         videoButton_->setEnabled(false);
                     });
}

// Only notes the reward. The revive waits for the close event, so the game does not restart behind
// a video still on screen.
void UI_ResueLayer::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    rewarded_ = true;
    ZTUtilities::resetBounsPara();
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_ResueLayer::OnInterstitialDidClose(AdTypes type, const std::string& placement,
                                           const std::string& extra) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    // For an interstitial the close itself counts as the reward. It is passed on as a rewarded
    // video because OnVideoDidClose returns early for other types.
    if (type == AdTypes::Interstitial) {
        rewarded_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
    }
}

void UI_ResueLayer::OnVideoDidClose(AdTypes type, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (type != AdTypes::RewardedVideo) {
        return;
    }
    if (!rewarded_) {
        videoButton_->setEnabled(true);
        resumeTimer();
        return;
    }
    // The reward is used up here. A repeated close would take the branch above, where resumeTimer
    // does nothing once finished_ is set.
    rewarded_ = false;
    reviverules::recordAdRevive(guide_);
    videoButton_->setDisableWithReset(false, kUnlockSeconds);
    skipButton_->setEnabled(false);
    revive_ = true;
    PlayNextLevel();
}

void UI_ResueLayer::PlayNextLevel() {
    // Timeout, skip, coins and ad all end here, and the first to arrive decides; later calls
    // change nothing.
    if (finished_) {
        return;
    }
    finished_ = true;
    running_ = false;
    // Copied into a local so that the callback captures a plain value and not the layer, which the
    // closing animation may already have removed.
    const bool revive = revive_;
    ZTUtilities::DoCloseDialogAnim(
        this, [revive] { ExitFinishCall(revive); }, 0.0f, true);
}

// Uses nothing of the layer but its argument, which is what lets the closing callback call it
// without an object.
void UI_ResueLayer::ExitFinishCall(bool revive) {
    if (revive) {
        GameInterface::GetInstance()->DoReborn();
    } else {
        GameInterface::GetInstance()->DoGameOver();
    }
}
