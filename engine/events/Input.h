#pragma once

#include "engine/events/AccelerationEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;

// Input injection, synchronous and between frames: what the platform's touch, key and sensor
// callbacks do on a device. Refused (with a log line) while the frame loop is stopped or the engine has
// ended; touches are not dispatched during a cross-fade.
class Input {
public:
    using Report = EventDispatcher::TouchReport;

    static Report touchBegan(int id, const Vec2& location);
    static Report touchMoved(int id, const Vec2& location);
    static Report touchEnded(int id, const Vec2& location);
    static Report touchCancelled(int id, const Vec2& location);
    // Began and ended at one point; the report is the began one.
    static Report tap(const Vec2& location);
    // Taps the centre of the rectangle the node shows itself in (getWorldShownBox).
    static Report tapNode(const Node* node);
    // Began at `from`, `steps` moves to `to`, ended there.
    static Report drag(const Vec2& from, const Vec2& to, int steps = 5);

    static bool keyPressed(KeyCode key);
    static bool keyReleased(KeyCode key);
    // Press and release of the back key.
    static bool pressBack();
    static bool acceleration(const Acceleration& value);

private:
    static bool accepts(bool touch);
};

}  // namespace engine
