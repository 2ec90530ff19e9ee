/*
 * Interpolates the rotation from the one read at the start along a difference folded into -180 to
 * 180 degrees.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    return createObject<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
    end_ = angle;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod keeps the sign of its first operand and stays within 360, so one correction is enough:
    // from 350 to 10 gives -340, then 20.
    double diff = std::fmod(static_cast<double>(end_) - start_, 360.0);
    if (diff > 180.0) {
        diff -= 360.0;
    } else if (diff < -180.0) {
        diff += 360.0;
    }
    difference_ = static_cast<float>(diff);
}

void RotateTo::update(float t) {
    if (target_) {
        // Writes end_ itself, since start_ + difference_ would be 370 in that case.
        target_->setRotation(t >= 1.0f ? end_ : start_ + difference_ * t);
    }
}

}  // namespace engine
