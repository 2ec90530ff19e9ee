/*
 * Detaches the target from its parent when updated, and does nothing without a target.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    return createObject<RemoveSelf>();
}

void RemoveSelf::update(float /*t*/) {
    if (target_) {
        target_->removeFromParent();
    }
}

}  // namespace engine
