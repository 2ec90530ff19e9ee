/*
 * Forwards touches to two optional callbacks through one listener registered in init. The lambdas
 * read began_ and ended_ at each touch, so callbacks may be set or replaced after create.
 */
#include "toolkit/TNode.h"

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"

TNode* TNode::create() {
    return engine::createObject<TNode>();
}

bool TNode::init() {
    if (!Node::init()) {
        return false;
    }
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        if (began_) {
            began_(this, touch, event);
        }
        // Claimed even without a began callback, so an ended callback set alone still works.
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        if (ended_) {
            ended_(this, touch, event);
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);
    return true;
}
