/*
 * Allocates with nothrow new, so a failed allocation gives null; otherwise the listener is
 * autoreleased and must be registered or retained to last.
 */
#include "engine/events/AccelerationListener.h"

#include <new>

namespace engine {

AccelerationListener* AccelerationListener::create(
    std::function<void(const Acceleration&, Event*)> callback) {
    auto* listener = new (std::nothrow) AccelerationListener();
    if (listener) {
        listener->onAcceleration = std::move(callback);
        listener->autorelease();
    }
    return listener;
}

}  // namespace engine
