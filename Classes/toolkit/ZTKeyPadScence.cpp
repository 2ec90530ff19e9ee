/*
 * Registers one keyboard listener per layer during init and forwards key releases to the virtual
 * onKeyReleased, which a derived screen can override to answer the back key differently.
 */
#include "toolkit/ZTKeyPadScence.h"

#include "bridge/JavaBoundary.h"
#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/scene/Director.h"

ZTKeyPadScence* ZTKeyPadScence::create() {
    return engine::createObject<ZTKeyPadScence>();
}

bool ZTKeyPadScence::init() {
    if (!Layer::init()) {
        return false;
    }
    engine::KeyboardListener* keys = engine::KeyboardListener::create();
    // The lambda holds this as a raw pointer, so the listener must not outlive the layer; it is
    // registered against this layer for that reason.
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(keys, this);
    return true;
}

void ZTKeyPadScence::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::KeyCode::Back) {
        showExitConfirmDlgJNI();
    }
}
