/*
 * Interpolates the x and y skews separately, from the values read when the action starts to the
 * fixed end values.
 */
#include "engine/actions/SkewTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return createObject<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY) {
    endX_ = skewX;
    endY_ = skewY;
    return initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return create(duration_, endX_, endY_);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Each start reads these afresh, so a restarted action begins from the current skew.
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    if (!target_) {
        return;
    }
    // Sets the end values without rounding, and a t past 1 cannot overshoot.
    if (t >= 1.0f) {
        target_->setSkewX(endX_);
        target_->setSkewY(endY_);
        return;
    }
    target_->setSkewX(startX_ + (endX_ - startX_) * t);
    target_->setSkewY(startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
