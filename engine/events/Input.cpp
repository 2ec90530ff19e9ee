/*
 * Feeds touches, keys and acceleration to the Director's dispatcher once accepts() agrees. Touch
 * cancellation skips that test, so a touch can be let go of in any state. The tap and drag helpers
 * are built from the single touch calls, so each step is tested anew.
 */
#include "engine/events/Input.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Taps and drags share this id, so starting one while touch 1 is still active cancels that touch
// first.
constexpr int kTapTouchId = 1;
}

bool Input::accepts(bool touch) {
    Director* director = Director::getInstance();
    if (director->hasEnded() || !director->isAnimating()) {
        Log::warning("input refused: the frame loop is not running");
        return false;
    }
    // Only touches are held back by a transition; keys and acceleration still go through.
    if (touch && director->isInTransition()) {
        Log::print("touch not dispatched during a cross-fade");
        return false;
    }
    return true;
}

Input::Report Input::touchBegan(int id, const Vec2& location) {
    if (!accepts(true)) {
        return Report();
    }
    return Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(id, location);
}

Input::Report Input::touchMoved(int id, const Vec2& location) {
    if (!accepts(true)) {
        return Report();
    }
    return Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(id, location);
}

Input::Report Input::touchEnded(int id, const Vec2& location) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!accepts(true)) {
        // A touch that cannot end normally is cancelled, so no claimer waits for it forever.
        return dispatcher->isTouchActive(id) ? dispatcher->dispatchTouchCancelled(id, location) : Report();
    }
    return dispatcher->dispatchTouchEnded(id, location);
}

Input::Report Input::touchCancelled(int id, const Vec2& location) {
    return Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(id, location);
}

// Reports who claimed the beginning. The end is sent in any case; without a claimed touch it finds
// no entry and does nothing.
Input::Report Input::tap(const Vec2& location) {
    Report began = touchBegan(kTapTouchId, location);
    touchEnded(kTapTouchId, location);
    return began;
}

Input::Report Input::tapNode(const Node* node) {
    if (!node) {
        Log::error("tapNode: no node");
        return Report();
    }
    // The tap goes by position, so another node's listener at the box's center may claim it first.
    Rect box = node->getWorldShownBox();
    return tap(Vec2(box.getMidX(), box.getMidY()));
}

Input::Report Input::drag(const Vec2& from, const Vec2& to, int steps) {
    Report began = touchBegan(kTapTouchId, from);
    // Avoids a division by zero and ensures at least one move. Four steps from x 0 to 100 move to
    // 25, 50, 75 and 100, then end at 100.
    if (steps < 1) {
        steps = 1;
    }
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMoved(kTapTouchId, from + (to - from) * t);
    }
    touchEnded(kTapTouchId, to);
    return began;
}

bool Input::keyPressed(KeyCode key) {
    if (!accepts(false)) {
        return false;
    }
    Director::getInstance()->getEventDispatcher()->dispatchKey(key, true);
    return true;
}

bool Input::keyReleased(KeyCode key) {
    if (!accepts(false)) {
        return false;
    }
    Director::getInstance()->getEventDispatcher()->dispatchKey(key, false);
    return true;
}

bool Input::pressBack() {
    // The release is sent only if the press was accepted, and is refused if the press handler
    // stopped the frame loop.
    return keyPressed(KeyCode::Back) && keyReleased(KeyCode::Back);
}

bool Input::acceleration(const Acceleration& value) {
    if (!accepts(false)) {
        return false;
    }
    Director::getInstance()->getEventDispatcher()->dispatchAcceleration(value);
    return true;
}

}  // namespace engine
