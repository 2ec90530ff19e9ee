/*
 * Interpolates between the opacity read at the start and the stored end value, overwriting
 * whatever else set the opacity in between.
 */
#include "engine/actions/FadeTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createObject<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // stop() clears the target, so a late update has nothing to change.
    if (!target_) {
        return;
    }
    if (t >= 1.0f) {
        target_->setOpacity(end_);
        return;
    }
    // Halfway from 255 to 0 gives 127.5, which is stored as 127.
    float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    target_->setOpacity(static_cast<uint8_t>(value));
}

}  // namespace engine
