/*
 * Adds a fixed angle to the rotation read at the start, computing each step from start_ so that
 * rounding errors do not build up.
 */
#include "engine/actions/RotateBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float angle) {
    return createObject<RotateBy>(duration, angle);
}

bool RotateBy::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) {
        // Progress past 1 is capped, so the turn ends at start_ + angle_.
        target_->setRotation(start_ + angle_ * (t >= 1.0f ? 1.0f : t));
    }
}

}  // namespace engine
