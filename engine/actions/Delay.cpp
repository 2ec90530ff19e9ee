/*
 * Just the factory; the waiting itself is inline in the class.
 */
#include "engine/actions/Delay.h"

#include "engine/base/Create.h"

namespace engine {

Delay* Delay::create(float duration) {
    return createObject<Delay>(duration);
}

}  // namespace engine
