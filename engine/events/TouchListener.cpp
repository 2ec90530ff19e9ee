/*
 * Creates touch listeners that are handed to autorelease, or null when the allocation fails.
 */
#include "engine/events/TouchListener.h"

#include <new>

namespace engine {

TouchListener* TouchListener::create() {
    auto* listener = new (std::nothrow) TouchListener();
    if (listener) {
        listener->autorelease();
    }
    return listener;
}

}  // namespace engine
