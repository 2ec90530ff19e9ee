/*
 * Ties touch and accelerometer listeners to a sprite's rotation and reports to a delegate.
 * initSprite has to run before the sprite enters a scene, because it fetches the dispatcher the
 * listeners are added to; onEnter and onExit then add and remove them by the two enabled flags. A
 * tilt and a tap both start a pour through setSpritePourOutMode, which shuts input off, and both
 * lead to onPourOutStart. The hint picture runs apart from this on its own timer.
 */
#include "toolkit/OVPourOutAccelerateSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Call.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kTipPicture = "common/zzgc_gj_zsjt.png";
constexpr int kTipZOrder = 15;
constexpr float kTipSwingSeconds = 0.01f;
constexpr const char* kTipSwingKey = "OVPourOutAccelerateSprite::swingTip";
// The tilt reading in g times this is the angle it asks for.
constexpr float kDegreesPerG = 300.0f;
// Degrees per second of the turn a tap starts.
constexpr float kTapTurnSpeed = 100.0f;
}  // namespace

OVPourOutAccelerateSprite::~OVPourOutAccelerateSprite() {
    // After a failed picture load initSprite has not run and eventDispatcher_ is null; no listener
    // exists then, so neither call reaches the dispatcher.
    removeTouchListener();
    removeAccelerationListener();
}

OVPourOutAccelerateSprite* OVPourOutAccelerateSprite::spriteWithFileName(const std::string& name) {
    return engine::createObjectBuiltBy<OVPourOutAccelerateSprite>(
        [&](OVPourOutAccelerateSprite& sprite) { return sprite.init(name) && sprite.initSprite(); });
}

bool OVPourOutAccelerateSprite::initSprite() {
    eventDispatcher_ = engine::Director::getInstance()->getEventDispatcher();
    touchEnabled_ = true;
    accelerometerOn_ = true;
    orientation_ = PourOutOrientationLeft;
    mode_ = PourOutModeFollowTilt;
    minAngle_ = 0.0f;
    maxAngle_ = 0.0f;
    targetAngle_ = 0.0f;
    step_ = 2.0f;
    threshold_ = 3.0f;
    tipSwingLimit_ = 40;
    tipSwingPosition_ = 0;
    tipSwingDown_ = false;
    engine::Device::setAccelerometerEnabled(true);
    // Ties the turning speed to the frame rate: with 60 readings a second, steps of 2 degrees make
    // at most 120 degrees a second.
    engine::Device::setAccelerometerInterval(
        static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));
    return true;
}

void OVPourOutAccelerateSprite::onEnter() {
    if (touchEnabled_) {
        addTouchListener();
    }
    Sprite::onEnter();
    if (accelerometerOn_) {
        addAccelerationListener();
    }
}

void OVPourOutAccelerateSprite::onExit() {
    if (touchEnabled_) {
        removeTouchListener();
    }
    Sprite::onExit();
    if (accelerometerOn_) {
        removeAccelerationListener();
    }
}

void OVPourOutAccelerateSprite::addTouchListener() {
    if (touchListener_) {
        return;
    }
    touchListener_ = engine::TouchListener::create();
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return ccTouchBegan(touch);
    };
    eventDispatcher_->addListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void OVPourOutAccelerateSprite::removeTouchListener() {
    // Moving the listener out empties the member, so a second call does nothing and a later add
    // creates a new listener.
    if (engine::RefPtr<engine::TouchListener> listener = std::move(touchListener_)) {
        eventDispatcher_->removeListener(listener.get());
    }
}

void OVPourOutAccelerateSprite::addAccelerationListener() {
    if (accelerationListener_) {
        return;
    }
    accelerationListener_ = engine::AccelerationListener::create(
        [this](const engine::Acceleration& acceleration, engine::Event*) { didAccelerate(acceleration); });
    eventDispatcher_->addListenerWithSceneGraphPriority(accelerationListener_.get(), this);
}

void OVPourOutAccelerateSprite::removeAccelerationListener() {
    if (engine::RefPtr<engine::AccelerationListener> listener = std::move(accelerationListener_)) {
        eventDispatcher_->removeListener(listener.get());
    }
}

void OVPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (!enabled) {
        removeTouchListener();
    } else if (isRunning()) {
        addTouchListener();
    }
}

void OVPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerOn_) {
        return;
    }
    accelerometerOn_ = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        addAccelerationListener();
    } else {
        removeAccelerationListener();
    }
}

void OVPourOutAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!accelerometerOn_ || mode_ != PourOutModeFollowTilt || orientation_ != PourOutOrientationLeft) {
        return;
    }
    // A reading of zero or more keeps the last target, and the vessel goes on turning towards it.
    if (acceleration.x < 0.0) {
        const float asked = static_cast<float>(acceleration.x) * kDegreesPerG;
        // With target 0, x = −0.1 asks for about −30 degrees and is taken; −0.105 then asks for
        // about −31.5, less than 3 degrees away, and is ignored.
        if (std::fabs(targetAngle_ - asked) > threshold_) {
            targetAngle_ = std::clamp(asked, minAngle_, maxAngle_);
        }
    }
    const float r = getRotation();
    // With limits −60 and 0 and a target of −60, readings turn the vessel from 0 to −2, −4 and so
    // on to −58, which starts the pouring. Outside the limits, or within one step of the target,
    // it stays put.
    if (r >= minAngle_ && r <= maxAngle_ && std::fabs(r - targetAngle_) > step_) {
        if (r <= targetAngle_) {
            // The cap matters when the limits were set after the target: with −60 to −10, a target
            // still at 0 and rotation −11, a full step would reach −9.
            setRotation(std::min(r + step_, maxAngle_));
        } else {
            const float turned = r - step_;
            setRotation(turned);
            // Pouring starts only on this exact step, as the vessel has always been tuned.
            if (turned == minAngle_ + step_) {
                startPouring();
                return;
            }
            if (turned < minAngle_) {
                setRotation(minAngle_);
            }
        }
    }
    // Sent also for a reading that did not turn the vessel.
    if (delegate_ != nullptr) {
        delegate_->onPourOutRotation(getRotation());
    }
}

void OVPourOutAccelerateSprite::startPouring() {
    // The mode goes first, so the delegate is called with input already off, and a mode it sets
    // itself is not overwritten.
    setSpritePourOutMode(PourOutModePouring);
    if (delegate_ != nullptr) {
        delegate_->onPourOutStart(this);
    }
}

bool OVPourOutAccelerateSprite::ccTouchBegan(engine::Touch* touch) {
    const engine::Rect own(0.0f, 0.0f, getContentSize().width, getContentSize().height);
    if (own.containsPoint(getPointInParentNode(touch, this))) {
        // From 0 to a minimum of −60 the turn takes 0.6 seconds.
        const float seconds = std::fabs(getRotation() - minAngle_) / kTapTurnSpeed;
        runAction(engine::Sequence::create(
            {engine::RotateTo::create(seconds, minAngle_),
             engine::Call::create([this] { startSpritePourOutInTouchCallFunc(); })}));
        // Set at once rather than when the turn ends, so that tilt readings and further taps do
        // not disturb the rotation under way.
        setSpritePourOutMode(PourOutModePouring);
    }
    return true;
}

void OVPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (delegate_ != nullptr) {
        delegate_->onPourOutStart(this);
    }
}

engine::Vec2 OVPourOutAccelerateSprite::getPointInParentNode(const engine::Touch* touch,
                                                             const engine::Node* node) {
    // The result is in the node's own coordinates, not its parent's; a null touch or node gives
    // (0, 0).
    return touch != nullptr && node != nullptr ? node->convertToNodeSpace(touch->getLocation())
                                               : engine::Vec2();
}

engine::Rect OVPourOutAccelerateSprite::getRect() const {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

// Needs minimum not above maximum, which std::clamp in didAccelerate relies on, and a start
// between them, as a tilt does not turn a vessel outside its limits.
void OVPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum) {
    if (orientation_ != PourOutOrientationLeft) {
        return;
    }
    setRotation(start);
    minAngle_ = minimum;
    maxAngle_ = maximum;
}

void OVPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    mode_ = mode;
    if (mode == PourOutModePouring) {
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    } else {
        touchEnabled_ = false;
        accelerometerOn_ = true;
    }
}

void OVPourOutAccelerateSprite::startAccelerateTipAction() {
    engine::Node* parent = getParent();
    // One hint at a time, and only with a parent: the picture is added there, so it does not turn
    // with the vessel.
    if (parent == nullptr || tipSprite_) {
        return;
    }
    engine::Sprite* tip = engine::Sprite::create(kTipPicture);
    if (tip == nullptr) {
        return;
    }
    tip->setPosition(getPosition());
    parent->addChild(tip, kTipZOrder);
    tipSprite_ = tip;
    tipSwingPosition_ = 0;
    tipSwingDown_ = false;
    schedule([this](float) { swingTip(); }, kTipSwingKey, kTipSwingSeconds);
}

void OVPourOutAccelerateSprite::swingTip() {
    // The position climbs to 40 and falls back to 0 in 80 ticks.
    if (tipSwingDown_) {
        if (--tipSwingPosition_ <= 0) {
            tipSwingDown_ = false;
        }
    } else if (++tipSwingPosition_ >= tipSwingLimit_) {
        tipSwingDown_ = true;
    }
    if (engine::Sprite* tip = tipSprite_.get()) {
        tip->setRotation(-static_cast<float>(tipSwingPosition_));
    }
}

void OVPourOutAccelerateSprite::stopAccelerateTipAction() {
    unschedule(kTipSwingKey);
    // The picture may be gone already; the weak pointer then gives null and there is nothing to
    // remove.
    if (engine::Sprite* tip = tipSprite_.get()) {
        tipSpriteRemoveCallFunc(tip);
    }
    tipSprite_ = nullptr;
}

void OVPourOutAccelerateSprite::tipSpriteRemoveCallFunc(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParent();
    }
}
