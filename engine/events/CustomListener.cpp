/*
 * Builds a listener whose event name is set here and nowhere else; a failed allocation gives null,
 * otherwise the result is autoreleased.
 */
#include "engine/events/CustomListener.h"

#include <new>

namespace engine {

CustomListener* CustomListener::create(const std::string& eventName,
                                       std::function<void(CustomEvent*)> callback) {
    auto* listener = new (std::nothrow) CustomListener();
    if (listener) {
        listener->eventName_ = eventName;
        listener->onEvent = std::move(callback);
        listener->autorelease();
    }
    return listener;
}

}  // namespace engine
