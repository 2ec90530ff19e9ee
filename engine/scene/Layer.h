#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Event;
class Touch;
class TouchListener;

// A window-sized container that can switch its own one-by-one touch handling on; the touches then
// reach its virtual touch handlers.
class Layer : public Node {
public:
    Layer() = default;
    static Layer* create();
    bool init() override;
    const char* kindName() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void cleanup() override;

private:
    TouchListener* touchListener_ = nullptr;
    bool swallowsTouches_ = false;
};

}  // namespace engine
