/*
 * Turns accelerometer readings into shake reports and bobs two hint arrows beside the sprite. A
 * listener tied to this sprite passes each reading to didAccelerate, which only stores it; the
 * per-frame update compares the stored values with the thresholds and calls the delegate. The
 * arrows run apart from this, on a keyed schedule that moves a shared offset and then places both
 * pictures. They are children of the sprite's parent, so they are held weakly and tested before
 * use.
 */
#include "toolkit/OVShakeAccelerateSprite.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kTip1Picture = "zzgc_gj_jt_1.png";
constexpr const char* kTip2Picture = "zzgc_gj_jt_2.png";
constexpr int kTipZOrder = 2;
constexpr float kTipSwingSeconds = 0.01f;
constexpr const char* kTipSwingKey = "OVShakeAccelerateSprite::swingTips";
}  // namespace

OVShakeAccelerateSprite::~OVShakeAccelerateSprite() {
    // The listener's callback captures this, so it must be gone before the sprite is. When init
    // failed, eventDispatcher_ is still null, but there is no listener either and it is not used.
    removeAccelerationListener();
}

OVShakeAccelerateSprite* OVShakeAccelerateSprite::spriteWithFileName(const std::string& name) {
    // The && matters: initSprite, which starts the update, runs only once the picture has loaded.
    return engine::createObjectBuiltBy<OVShakeAccelerateSprite>(
        [&](OVShakeAccelerateSprite& sprite) { return sprite.init(name) && sprite.initSprite(); });
}

bool OVShakeAccelerateSprite::initSprite() {
    eventDispatcher_ = engine::Director::getInstance()->getEventDispatcher();
    touchEnabled_ = false;
    accelerometerOn_ = false;
    x_ = y_ = z_ = 0.0f;
    xThreshold_ = yThreshold_ = zThreshold_ = 150.0f;
    tipSwingLimit_ = 30;
    tipSwingPosition_ = 0;
    tipSwingDown_ = false;
    scheduleUpdate();
    return true;
}

void OVShakeAccelerateSprite::onExit() {
    Sprite::onExit();
    if (accelerometerOn_) {
        removeAccelerationListener();
    }
}

void OVShakeAccelerateSprite::removeAccelerationListener() {
    // The reference is moved out of the field first, so a second call, such as the destructor's
    // after onExit, finds nothing to remove. The local one holds the listener until the dispatcher
    // has let go of it.
    if (engine::RefPtr<engine::AccelerationListener> listener = std::move(accelerationListener_)) {
        eventDispatcher_->removeListener(listener.get());
    }
}

void OVShakeAccelerateSprite::update(float /*dt*/) {
    if (!accelerometerOn_ || delegate_ == nullptr) {
        return;
    }
    // One axis is enough, in either direction: a reading of -1.6 g on x is stored as -160, and 160
    // >= 150 reports a shake, while 1.4 g on all three axes reports none.
    if (std::fabs(x_) >= xThreshold_ || std::fabs(y_) >= yThreshold_ || std::fabs(z_) >= zThreshold_) {
        delegate_->onShake(this);
    }
}

void OVShakeAccelerateSprite::setTouchEnabled(bool /*enabled*/) {}

void OVShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerOn_) {
        return;
    }
    accelerometerOn_ = enabled;
    if (!isRunning()) {
        return;
    }
    if (!enabled) {
        removeAccelerationListener();
        return;
    }
    engine::Device::setAccelerometerEnabled(true);
    if (!accelerationListener_) {
        accelerationListener_ =
            engine::AccelerationListener::create([this](const engine::Acceleration& acceleration,
                                                        engine::Event*) { didAccelerate(acceleration); });
        eventDispatcher_->addListenerWithSceneGraphPriority(accelerationListener_.get(), this);
    }
}

void OVShakeAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!accelerometerOn_) {
        return;
    }
    // Scaled to the unit of the thresholds; changing the factor 100 here means changing them too.
    x_ = static_cast<float>(acceleration.x * 100.0);
    y_ = static_cast<float>(acceleration.y * 100.0);
    z_ = static_cast<float>(acceleration.z * 100.0);
}

bool OVShakeAccelerateSprite::ccTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

// Despite the name, the result is in the space of the node passed in, not of its parent. A null
// touch or node gives a default point.
engine::Vec2 OVShakeAccelerateSprite::getPointInParentNode(const engine::Touch* touch,
                                                           const engine::Node* node) {
    return touch != nullptr && node != nullptr ? node->convertToNodeSpace(touch->getLocation())
                                               : engine::Vec2();
}

engine::Rect OVShakeAccelerateSprite::getRect() const {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

// Can be called again: an arrow that still exists is reused and shown, one that its parent has
// dropped is made anew, and the swing restarts from the top. Without a parent there is nowhere to
// put the arrows, so nothing happens.
void OVShakeAccelerateSprite::startAccelerateTipAction() {
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const engine::Size own = getContentSize();
    if (!tip1_) {
        if (engine::Sprite* tip = engine::Sprite::create(kTip1Picture)) {
            // Rest points are in the parent's space and are taken only when an arrow is made. For
            // a sprite 100 wide and 50 high at (200, 300) they are (140, 300) and, for the second
            // arrow, (260, 310).
            tip1Rest_ = getPosition() + engine::Vec2(-0.6f * own.width, 0.0f);
            parent->addChild(tip, kTipZOrder);
            tip1_ = tip;
        }
    }
    if (!tip2_) {
        if (engine::Sprite* tip = engine::Sprite::create(kTip2Picture)) {
            tip2Rest_ = getPosition() + engine::Vec2(0.6f * own.width, 0.2f * own.height);
            parent->addChild(tip, kTipZOrder);
            tip2_ = tip;
        }
    }
    for (engine::Sprite* tip : {tip1_.get(), tip2_.get()}) {
        if (tip != nullptr) {
            tip->setVisible(true);
        }
    }
    tipSwingPosition_ = 0;
    tipSwingDown_ = false;
    placeTips();
    schedule([this](float) { swingTips(); }, kTipSwingKey, kTipSwingSeconds);
}

// Moves the offset one point and turns at the ends: from 29 it goes to 30, which sets the downward
// count, so the next step gives 29; from 1 it reaches 0 and counts up again. A full swing takes 60
// steps.
void OVShakeAccelerateSprite::swingTips() {
    if (tipSwingDown_) {
        if (--tipSwingPosition_ <= 0) {
            tipSwingDown_ = false;
        }
    } else if (++tipSwingPosition_ >= tipSwingLimit_) {
        tipSwingDown_ = true;
    }
    placeTips();
}

void OVShakeAccelerateSprite::placeTips() {
    // The y axis points up, so a growing swing position lowers the arrows below their rest points.
    const engine::Vec2 down(0.0f, -static_cast<float>(tipSwingPosition_));
    if (engine::Sprite* tip = tip1_.get()) {
        tip->setPosition(tip1Rest_ + down);
    }
    if (engine::Sprite* tip = tip2_.get()) {
        tip->setPosition(tip2Rest_ + down);
    }
}

void OVShakeAccelerateSprite::stopAccelerateTipAction() {
    // The arrows are only hidden, so the next start can show the same ones.
    unschedule(kTipSwingKey);
    for (engine::Sprite* tip : {tip1_.get(), tip2_.get()}) {
        if (tip != nullptr) {
            tip->setVisible(false);
        }
    }
}
