/*
 * Lets a sprite be dragged by touch and passes each stage on to its delegate. Entering a scene
 * registers one listener whose callbacks lead to the touch handlers. A touch that begins inside
 * getRect sets touched_, and the later handlers act only while that flag and touchEnabled_ hold.
 * Moves are measured from lastTouchPoint_, which each step renews.
 */
#include "toolkit/OVTouchableSprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "toolkit/ZTUtilities.h"

namespace {
engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
}  // namespace

OVTouchableSprite::~OVTouchableSprite() {
    // The callbacks capture this, so the listener must not outlive the sprite.
    if (touchListener_) {
        dispatcher()->removeListener(touchListener_.get());
    }
}

OVTouchableSprite* OVTouchableSprite::create(const std::string& name) {
    return engine::createObjectBuiltBy<OVTouchableSprite>(
        [&](OVTouchableSprite& sprite) { return sprite.init(name) && sprite.initSprite(); });
}

bool OVTouchableSprite::initSprite() {
    needUsedToolLevel_ = -1;
    priority_ = 1;
    moveDelegateOnExit_ = true;
    hasCustomRect_ = false;
    touched_ = false;
    touchEnabled_ = true;
    return true;
}

void OVTouchableSprite::onEnter() {
    Sprite::onEnter();
    // The listener is kept when the sprite leaves the scene, so entering again must not register a
    // second one.
    if (touchListener_) {
        return;
    }
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    dispatcher()->addListenerWithSceneGraphPriority(touchListener_.get(), this);
}

bool OVTouchableSprite::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!touchEnabled_ || !isVisibleInTree()) {
        return false;
    }
    // The hit test uses the sprite's own space, because getRect is given there; the drag below
    // uses the parent's, because positions are.
    touched_ = getRect().containsPoint(ZTUtilities::getPointInParentNode(touch, this));
    if (!touched_) {
        return false;
    }
    if (delegate_ != nullptr) {
        delegate_->onSpriteTouchBegan(this);
        delegate_->onSpriteTouchBegan(this, touch);
    }
    // Taken after the delegate calls, so if a delegate gives the sprite another parent, the drag
    // is measured in that parent's space.
    lastTouchPoint_ = ZTUtilities::getPointInParentNode(touch, getParent());
    return true;
}

void OVTouchableSprite::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!touchEnabled_ || !touched_) {
        return;
    }
    const engine::Vec2 point = ZTUtilities::getPointInParentNode(touch, getParent());
    // Moves by the finger's step instead of jumping to the finger, which keeps the point where it
    // was grabbed: from (100, 100) to (104, 97) the sprite shifts by (4, -3).
    setPosition(getPosition() + (point - lastTouchPoint_));
    lastTouchPoint_ = point;
    if (delegate_ != nullptr) {
        delegate_->onSpriteTouchMoved(this);
        delegate_->onSpriteTouchMoved(this, touch);
    }
}

void OVTouchableSprite::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!touchEnabled_ || !touched_) {
        return;
    }
    // Cleared before the delegate is told, so isTouched() is already false inside its calls.
    touched_ = false;
    if (delegate_ != nullptr) {
        delegate_->onSpriteTouchEnded(this);
        delegate_->onSpriteTouchEnded(this, touch);
    }
}

void OVTouchableSprite::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch reaches the delegate as an ended one; it cannot tell them apart.
    onTouchEnded(touch, event);
}

void OVTouchableSprite::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        // The delegate gets no ended call for a touch dropped this way.
        touched_ = false;
    }
}

// The rectangle is in the sprite's own space and replaces the computed one, minimum size included.
void OVTouchableSprite::setRect(const engine::Rect& rect) {
    customRect_ = rect;
    hasCustomRect_ = true;
}

engine::Rect OVTouchableSprite::getRect() const {
    if (hasCustomRect_) {
        return customRect_;
    }
    const float least = shouldShowHighRetinaImages() ? 100.0f : 50.0f;
    const engine::Size own = getContentSize();
    const float width = std::max(own.width, least);
    const float height = std::max(own.height, least);
    // The extra size is split evenly on both sides. A 30 × 80 picture with a least side of 50
    // gives a 50 × 80 rectangle starting at (-10, 0).
    return engine::Rect(-(width - own.width) / 2.0f, -(height - own.height) / 2.0f, width, height);
}
