#pragma once

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

// One-by-one touches: returning true from onTouchBegan claims the touch; a swallowing claimer ends the
// dispatch. Moved, ended and cancelled go only to the claimers.
class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    TouchListener() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = false;
};

}  // namespace engine
