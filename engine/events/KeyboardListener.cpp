/*
 * Creates keyboard listeners that are handed to autorelease, or null when the allocation fails.
 */
#include "engine/events/KeyboardListener.h"

#include <new>

namespace engine {

KeyboardListener* KeyboardListener::create() {
    auto* listener = new (std::nothrow) KeyboardListener();
    if (listener) {
        listener->autorelease();
    }
    return listener;
}

}  // namespace engine
