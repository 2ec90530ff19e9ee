/*
 * Makes the target visible when updated, if there is one; its reverse is a newly created Hide.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return createObject<Show>();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float /*t*/) {
    if (target_) {
        target_->setVisible(true);
    }
}

}  // namespace engine
