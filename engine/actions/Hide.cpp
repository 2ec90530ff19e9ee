/*
 * Makes the bound target invisible once; the reverse is a Show whatever the visibility was before.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return createObject<Hide>();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float /*t*/) {
    if (target_) {
        target_->setVisible(false);
    }
}

}  // namespace engine
