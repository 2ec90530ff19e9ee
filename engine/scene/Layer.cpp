/*
 * Builds a container the size of the window and ties one touch listener to it on demand. The
 * pointer to that listener doubles as the on/off state, so switching twice has no further effect,
 * and cleanup clears it once the base has removed the listeners.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    setPositionPlacesBottomLeft(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (touchListener_) {
            dispatcher->removeListener(touchListener_);
            touchListener_ = nullptr;
        }
        return;
    }
    if (touchListener_) {
        return;
    }
    touchListener_ = TouchListener::create();
    touchListener_->setSwallowTouches(swallowsTouches_);
    // The lambdas call the virtual handlers through this, so an override in a subclass is reached.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallow) {
    // Kept even while no listener exists, so a later setTouchEnabled(true) starts with it.
    swallowsTouches_ = swallow;
    if (touchListener_) {
        touchListener_->setSwallowTouches(swallow);
    }
}

bool Layer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    // Declines the touch; a subclass returns true to receive its later moves and its end.
    return false;
}
void Layer::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

void Layer::cleanup() {
    Node::cleanup();
    touchListener_ = nullptr;  // the clean-up removed it
}

}  // namespace engine
