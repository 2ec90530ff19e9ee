/*
 * Runs a prize wheel that turns idly until a rewarded video has been watched, then slows to a
 * sector drawn beforehand. A tap on stop shows the video; its reward event sets a flag, and its
 * close event reads the flag and either starts the slowing or closes the wheel. While slowing,
 * update moves the disc along a planned curve and, at the end, opens the claim layer, which gets
 * this layer to call back through ClaimPrizeCall. The ways out pass through closeSelf, which lets
 * one close through, and endCall, which tells the delegate once.
 */
#include "ingame/UI_PrizeDrawLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/PrizeWheelRules.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "gameflow/GameInterface.h"
#include "ingame/UI_PrizeReward.h"
#include "shop/AdMgr.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The wheel's listeners of one showing of its video.
constexpr const char* kRewardListener = "videoReward";
constexpr const char* kCloseListener = "videoClose";

constexpr float kRimScale = 0.9f;
// Undoes the rim's scale for its children: 0.9 x 1.111 = 1, so the buttons and the title plate
// hung on the rim appear at full size.
constexpr float kHolderScale = 1.0f / kRimScale;
constexpr engine::Color4B kValueColour(219, 90, 86, 255);
constexpr int kWobbleTag = 7;
constexpr float kPi = 3.14159265358979f;

// Angles start at the right and grow towards the top: radius 180 at 0 degrees gives centre + (180,
// 0), at 90 degrees centre + (0, 180).
engine::Vec2 onCircle(const engine::Vec2& centre, float radius, float degrees) {
    const float radians = degrees * kPi / 180.0f;
    return centre + engine::Vec2(radius * std::cos(radians), radius * std::sin(radians));
}

engine::ControlButton* buttonOn(const char* picture,
                                const std::function<void(engine::Ref*, engine::ControlEvent)>& handler) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->addHandler(engine::ControlEvent::TouchUpInside, handler);
    return button;
}

}  // namespace

UI_PrizeDrawLayer* UI_PrizeDrawLayer::create(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                                             const engine::Vec2& coinIcon, const engine::Vec2& launch,
                                             bool guide) {
    return engine::createObject<UI_PrizeDrawLayer>(source, level, delegate, coinIcon, launch, guide);
}

// Has to run before buildWheel, which places the rim, icons, pegs and button text by these values.
void UI_PrizeDrawLayer::initPara() {
    iconRadius_ = 180.0f;
    pegRadius_ = 226.0f;
    buttonTextHeight_ = textInbuttonPty_B;
    centre_ = engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
}

bool UI_PrizeDrawLayer::init(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                             const engine::Vec2& coinIcon, const engine::Vec2& launch, bool guide) {
    if (!VoDialog::init()) {
        return false;
    }
    source_ = source;
    level_ = level;
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    coinIcon_ = coinIcon;
    launch_ = launch;
    guide_ = guide;
    speed_ = currentSpeed_ = prizewheel::kIdleSpeed;
    initPara();
    bonusGotCount_ = GameDataService::getGameInstance()->getTodayBonusGotNO();

    DialogShell::open(this);
    buildWheel();

    scheduleUpdate();
    // The same point where buildWheel puts the rim. The flight from the launch point ends here, so
    // both places must change together or the two ways of opening end at different heights.
    const engine::Vec2 rimAt = centre_ + engine::Vec2(0.0f, 200.0f);
    // A zero launch point stands for no launch point: the dialog pops in as a whole. With one, the
    // rim starts there at scale 0 and flies to its place in 0.7 s while it grows.
    if (launch_ == engine::Vec2()) {
        DialogShell::popIn(this);
    } else {
        rim_->setPosition(launch_);
        rim_->setScale(0.0f);
        rim_->runAction(engine::Spawn::create(
            {engine::MoveTo::create(0.7f, rimAt), engine::ScaleTo::create(0.7f, kRimScale)}));
        // The holders are animated rather than the buttons in them. Their own scale is passed on,
        // since it is 1.111 and not 1.
        for (engine::Node* node : {static_cast<engine::Node*>(stopButton_->getParent()),
                                   static_cast<engine::Node*>(plate_), closeButton_->getParent()}) {
            ZTUtilities::DoAppearAnim(node, 0.7f, 0.3f, node->getScale());
        }
    }
    return true;
}

void UI_PrizeDrawLayer::buildWheel() {
    rim_ = engine::Sprite::create("UI/prize/yuan2.png");
    rim_->setScale(kRimScale);
    rim_->setPosition(centre_ + engine::Vec2(0.0f, 200.0f));
    rim_->runAction(engine::FrameAnimation::create({"UI/prize/yuan2.png", "UI/prize/yuan3.png"}, 0.5f,
                                                   engine::FrameAnimation::kForever));
    addChild(rim_, 1);
    const engine::Size rim = rim_->getContentSize();
    const engine::Vec2 rimCentre(rim.width / 2.0f, rim.height / 2.0f);

    disc_ = engine::Sprite::create("UI/prize/yuan1.png");
    disc_->setPosition(rimCentre);
    rim_->addChild(disc_, 1);
    const engine::Size disc = disc_->getContentSize();
    const engine::Vec2 discCentre(disc.width / 2.0f, disc.height / 2.0f);

    for (int i = 0; i < prizewheel::kSectorCount; ++i) {
        // Unseen: they only tell the pointer when to wobble.
        engine::Sprite* peg = engine::Sprite::create("UI/prize/yuandian.png");
        // Transparent rather than invisible, because wobblePointer skips pegs that are not
        // visible.
        peg->setOpacity(0);
        // Pegs stand at 30, 90, 150 degrees and so on, halfway between the icons, which sit at 60,
        // 0, -60. The tag is i + 1, so wobblePointer can tell the pegs apart.
        peg->setPosition(onCircle(discCentre, pegRadius_, static_cast<float>(i) * 60.0f + 30.0f));
        disc_->addChild(peg, 1, i + 1);
        pegs_.pushBack(peg);
    }
    for (int i = 0; i < prizewheel::kSectorCount; ++i) {
        const prizewheel::Sector& sector = prizewheel::kSectors[i];
        // Sectors run backwards round the circle from 60 degrees: index 0 at 60, index 1 at 0,
        // index 2 at -60. The order must agree with the index that planStop gets, or the disc
        // stops at another prize than the one paid.
        const float b = 60.0f - static_cast<float>(i) * 60.0f;
        engine::Sprite* icon = engine::Sprite::create(sector.icon);
        icon->setPosition(onCircle(discCentre, iconRadius_, b));
        // Turns each icon along with its place: upright at 90 degrees, rotated by 30 at 60 degrees
        // and by 90 at 0 degrees.
        icon->setRotation(90.0f - b);
        icon->setScale(0.75f);
        disc_->addChild(icon);
        engine::Label* value =
            UIResMgr::creatStringLabel("+" + std::to_string(sector.value), 40, 0, kValueColour, outline_color,
                                       0, shadow_color, engine::Size(0, -1));
        value->removeAllEffects();
        value->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // Hangs 12 units below the icon, its top edge at that height. As a child it takes the
        // icon's 0.75 scale, which makes the gap 9 units on the disc.
        value->setPosition(icon->getContentSize().width / 2.0f, -12.0f);
        icon->addChild(value);
    }

    pointer_ = engine::Sprite::create("UI/prize/zhen.png");
    // Anchored at its top, the pointer swings about the point where it meets the rim. It belongs
    // to the rim and not to the disc, so it does not turn with the wheel.
    pointer_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    pointer_->setPosition(rim.width / 2.0f, rim.height);
    rim_->addChild(pointer_, 2);
    engine::Sprite* cap = engine::Sprite::create("UI/prize/ding.png");
    cap->setPosition(rimCentre);
    rim_->addChild(cap, 3);

    engine::Node* buttonHolder = engine::Node::create();
    buttonHolder->setScale(kHolderScale);
    // Negative in the rim's coordinates, so the button lies below the rim and moves and shrinks
    // with it.
    buttonHolder->setPosition(rim.width / 2.0f, -300.0f);
    rim_->addChild(buttonHolder, 2);
    stopButton_ = buttonOn(UI_BUTTON_GREEN, [this](engine::Ref* sender, engine::ControlEvent event) {
        onTapToStop(sender, event);
    });
    buttonHolder->addChild(stopButton_);
    const engine::Size button = stopButton_->getContentSize();
    engine::Label* stopText = UIResMgr::creatFontLabel("button_taptostop", 38, 0, white_color, outline_color,
                                                       1, shadow_color, engine::Size(0, -1));
    stopText->setPosition(button.width / 2.0f, button.height * buttonTextHeight_);
    ZTUtils::ScaleLabel(stopText, button.width * 0.85f);
    stopButton_->addChild(stopText);
    UI_CommonSpineIcon* video = UI_Creator::createVideoSpine(0.6f, 0.0f);
    video->setPosition(button.width - 30.0f, button.height - 30.0f);
    stopButton_->addChild(video, 1);

    plate_ = engine::Sprite::create("UI/prize/biaotidiban.png");
    plate_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    plate_->setPosition(rim.width / 2.0f, rim.height - 800.0f);
    plate_->setScale(kHolderScale);
    rim_->addChild(plate_, 2);
    const engine::Size plate = plate_->getContentSize();
    engine::Label* title = UIResMgr::creatFontLabel("prize_lucky", 40, 0, white_color, outline_color, 1,
                                                    shadow_color, engine::Size(0, -1));
    title->setPosition(plate.width / 2.0f, plate.height * 0.58f + 22.0f);
    ZTUtils::ScaleLabel(title, 360.0f);
    plate_->addChild(title);
    engine::Label* hint =
        UIResMgr::creatFontLabel("prize_watch", 30, static_cast<int>(kSizeDevice.width * 0.9f), white_color,
                                 outline_color, 0, shadow_color, engine::Size(0, -1));
    hint->setPosition(plate.width / 2.0f, -220.0f);
    plate_->addChild(hint);

    engine::Node* closeHolder = engine::Node::create();
    closeHolder->setScale(kHolderScale);
    closeHolder->setPosition(rim.width, rim.height * 0.9f);
    rim_->addChild(closeHolder, 10);
    closeButton_ = buttonOn("UI/prize/guanbi.png", [this](engine::Ref* sender, engine::ControlEvent event) {
        onClose(sender, event);
    });
    closeHolder->addChild(closeButton_);
}

float UI_PrizeDrawLayer::getDiscRotation() const {
    return disc_->getRotation();
}

void UI_PrizeDrawLayer::update(float dt) {
    if (spinState_ == kStopped) {
        return;
    }
    // The angle is worked out anew from the start angle and the whole elapsed time in each frame,
    // so rounding errors do not add up.
    elapsed_ += dt;
    // The wobble takes the speed before this frame's change.
    wobblePointer();

    const float previous = disc_->getRotation();
    float angle = 0.0f;
    if (spinState_ == kIdle) {
        angle = startAngle_ + speed_ * elapsed_;
    } else if (elapsed_ > stopTime_) {
        // The first frame past the stop time takes the planned target itself, so a long frame
        // cannot push the disc beyond the drawn sector.
        angle = targetAngle_;
        spinState_ = kStopped;
        unscheduleUpdate();
        // Two delays of 0.1 s follow each other, so the claim opens about 0.2 s after the disc has
        // stopped.
        runAction(engine::Sequence::create(
            {engine::Delay::create(0.1f), engine::Call::create([this] {
                 runAction(engine::Sequence::create(
                     {engine::Delay::create(0.1f), engine::Call::create([this] { openClaim(); })}));
             })}));
    } else {
        // Uniformly changing speed: from 0 at 200 degrees a second with -50, two seconds give 400
        // - 100 = 300 degrees and a speed of 100. The deceleration is added, so it must be
        // negative to slow the disc.
        angle = startAngle_ + speed_ * elapsed_ + 0.5f * deceleration_ * elapsed_ * elapsed_;
        currentSpeed_ = speed_ + deceleration_ * elapsed_;
    }
    disc_->setRotation(angle);

    if (tickOn_) {
        tickTimer_ += dt;
        if (tickTimer_ >= tickInterval_) {
            tickTimer_ = 0.0f;
            const float moved = std::fabs(angle - previous);
            // The faster the disc, the closer the ticks: 2 degrees in a frame give 0.1 s, 5 or
            // more give 0.04 s. Under 0.1 degree the wait is a fixed 2 s, the value the formula
            // reaches at 0.1, which also avoids a division by zero.
            tickInterval_ = moved < 0.1f ? 2.0f : 0.2f / std::min(moved, 5.0f);
            ZTUtilities::playEffect("sound/scoreChange1.mp3");
        }
    }
}

// The first peg, other than the one touched last, that the pointer touches makes it wobble.
void UI_PrizeDrawLayer::wobblePointer() {
    const engine::Rect pointer = pointer_->getBoundingBox();
    for (engine::Sprite* peg : pegs_) {
        if (!peg->isVisible() || peg->getTag() == lastPegTag_) {
            continue;
        }
        // The pointer's box is in rim coordinates while the pegs live on the turning disc, so each
        // peg goes through world space into the rim's before the two are compared.
        const engine::Vec2 at = rim_->convertToNodeSpace(disc_->convertToWorldSpace(peg->getPosition()));
        const engine::Size size = peg->getContentSize();
        const engine::Rect box(at.x - size.width / 2.0f, at.y - size.height / 2.0f, size.width, size.height);
        if (!box.intersectsRect(pointer)) {
            continue;
        }
        // Remembered so that a peg lying under the pointer for several frames starts one wobble
        // and not a new one in each frame.
        lastPegTag_ = peg->getTag();
        // The time the disc needs for 15 degrees: 0.1 s at 150 degrees a second, 0.5 s at 30, so
        // the pointer swings more slowly as the wheel does.
        const float swing = 15.0f / currentSpeed_;
        // A wobble still running is dropped first; otherwise two rotations would pull at the
        // pointer at once.
        pointer_->stopActionByTag(kWobbleTag);
        engine::Action* wobble =
            engine::Sequence::create({engine::RotateTo::create(swing, -15.0f), engine::Delay::create(0.02f),
                                      engine::RotateTo::create(swing, 0.0f)});
        wobble->setTag(kWobbleTag);
        pointer_->runAction(wobble);
        return;
    }
}

void UI_PrizeDrawLayer::onTapToStop(engine::Ref*, engine::ControlEvent event) {
    // A closing wheel starts no video: its subscriptions would go with it before the reward.
    if (event != engine::ControlEvent::TouchUpInside || stopPressed_ || shell_.isClosing()) {
        return;
    }
    GameInterface::GetInstance()->HideBonus();
    ZTUtilities::playEffect("sound/button.mp3");
    // A refused video changes nothing on the wheel: the button stays enabled, no listener is
    // added, and the player can tap again after the tip.
    if (!AdMgr::showRewardedVideoOnly(QXAD::getToken(source_, level_))) {
        ZTUtilities::ShowTipDialog(0);
        return;
    }
    // Silences the ticking during the video; onVideoClose turns it on again. The state stays idle
    // until then.
    tickOn_ = false;
    stopButton_->setEnabled(false);
    videoRewarded_ = false;
    // One listener for each key: one still kept from an earlier tap is used again, so an event is
    // not handled twice.
    if (!keepsSubscription(kRewardListener)) {
        keepUntilExit(kRewardListener,
                      eventExSubscription<AdMgr::AdEvent::Listener>(
                          AdMgr::sEventAdDidReward,
                          [this](AdTypes kind, std::string, std::string) { onVideoReward(kind); }));
    }
    if (!keepsSubscription(kCloseListener)) {
        keepUntilExit(kCloseListener,
                      eventExSubscription<AdMgr::AdEvent::Listener>(
                          AdMgr::sEventAdDidClose,
                          [this](AdTypes kind, std::string, std::string) { onVideoClose(kind); }));
    }
}

void UI_PrizeDrawLayer::onVideoReward(AdTypes kind) {
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // The reward is merely noted here. The wheel waits for the close event, so the slowing does
    // not run hidden behind the video.
    endSubscription(kRewardListener);
    videoRewarded_ = true;
}

void UI_PrizeDrawLayer::onVideoClose(AdTypes kind) {
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(kCloseListener);
    tickOn_ = true;
    // A video closed without a reward ends the whole wheel: no prize is drawn and stop cannot be
    // tried again in this showing.
    if (!videoRewarded_) {
        closeSelf(true);
        return;
    }
    prizewheel::recordVideo(*GameDataService::getGameInstance());
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_DAILYGOALSCOMPLETE);
    startSlowing();
}

void UI_PrizeDrawLayer::startSlowing() {
    spinState_ = kSlowing;
    closeButton_->setVisible(false);
    stopButton_->setEnabled(false);
    elapsed_ = 0.0f;
    stopPressed_ = true;
    // The prize is fixed before the disc slows; the plan then leads the disc to that sector, and
    // openClaim reads the same index.
    prizeIndex_ = prizewheel::drawIndex(guide_);
    const prizewheel::StopPlan plan = prizewheel::planStop(disc_->getRotation(), prizeIndex_);
    startAngle_ = plan.start;
    // The disc is set to the plan's start as well, so update measures its first step of the
    // slowing from the same angle that the curve starts from.
    disc_->setRotation(plan.start);
    targetAngle_ = plan.target;
    speed_ = currentSpeed_ = prizewheel::kStopSpeed;
    deceleration_ = plan.deceleration;
    stopTime_ = plan.duration;
}

void UI_PrizeDrawLayer::openClaim() {
    const prizewheel::Sector& prize = prizewheel::kSectors[prizeIndex_];
    auto* claim = static_cast<UI_PrizeReward*>(
        UI_Creator::createPrizeRewardLayer(prize.type, prize.value, coinIcon_, this));
    if (claim) {
        claim->setVideoFlag(videoRewarded_);
        // One above the wheel's own z-order, so the claim covers it wherever the wheel was opened.
        ZTUtilities::addToRunningScene(claim, getLocalZOrder() + 1);
    }
}

void UI_PrizeDrawLayer::onClose(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    closeButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/close_button.mp3");
    // Played as the sound of the wheel itself, whatever the sound switch.
    engine::AudioPlayer::getInstance()->playDirect("sub_button.mp3");
    // Recorded before the way of closing is chosen, so both the plain close and the flight home
    // count as an opening.
    prizewheel::recordOpening(*GameDataService::getGameInstance());
    if (launch_ == engine::Vec2()) {
        closeSelf(true);
        return;
    }
    for (engine::Node* node : {static_cast<engine::Node*>(stopButton_->getParent()),
                               static_cast<engine::Node*>(plate_), closeButton_->getParent()}) {
        ZTUtilities::NodePlayFadeOut(node, 0.3f);
    }
    const engine::Vec2 home = GameInterface::GetInstance()->GetBonusIconPos() - engine::Vec2(50.0f, 0.0f);
    // The flight takes 0.3 + 0.5 = 0.8 s, and the shell is marked as closing only at its end;
    // until then the disabled button keeps a second tap out.
    rim_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f),
         engine::Spawn::create({engine::MoveTo::create(0.5f, home), engine::ScaleTo::create(0.5f, 0.0f)}),
         engine::Call::create([this] {
             // closeSelf(false) does not call the delegate, so endCall has to come first. The
             // removal stays last because it may destroy the layer.
             endCall();
             GameInterface::GetInstance()->SetVanishedBox(true);
             closeSelf(false);
         })}));
}

void UI_PrizeDrawLayer::ClaimPrizeCall() {
    // Set before closeSelf, because endCall passes it to the delegate. The count recorded next to
    // it is the one read in init, not the present one.
    claimed_ = true;
    prizewheel::recordClaim(*GameDataService::getGameInstance(), bonusGotCount_);
    closeSelf(true);
}

void UI_PrizeDrawLayer::closeSelf(bool animate) {
    // The first caller gets through; a later one returns before the notification, which is
    // therefore posted once.
    if (!shell_.beginClose()) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CLOSE_PRIZE_DIAL);
    if (!animate) {
        removeFromParent();
        return;
    }
    DialogShell::runClose(this, nullptr, nullptr, [this] { endCall(); });
}

void UI_PrizeDrawLayer::endCall() {
    // The delegate is cleared before it is called, so a second endCall, even one made from within
    // the callback, reports nothing.
    if (UI_PrizeDrawLayerDelegate* delegate = std::exchange(delegate_, nullptr)) {
        delegate->prizeCloseCall(claimed_, prizewheel::hintsOf(prizeIndex_));
    }
}
