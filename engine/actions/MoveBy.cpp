/*
 * Moves relative to a start point that follows outside changes, so several moves on one node add
 * up.
 */
#include "engine/actions/MoveBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
    return createObject<MoveBy>(duration, offset);
}

bool MoveBy::init(float duration, const Vec2& offset) {
    offset_ = offset;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, offset_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -offset_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void MoveBy::update(float t) {
    if (target_) {
        // Shifts the start by whatever moved the node since the last update: if other code pushed
        // it by 5, the rest of the path and its end shift by 5 too.
        start_ += target_->getPosition() - previous_;
        previous_ = t >= 1.0f ? start_ + offset_ : start_ + offset_ * t;
        target_->setPosition(previous_);
    }
}

}  // namespace engine
