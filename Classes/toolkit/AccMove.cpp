/*
 * Carries a node from rest to a destination under constant acceleration. startWithTarget derives
 * the acceleration from the distance and the duration; each update then works out the distance
 * covered since the previous one, which it knows from lastElapsed_.
 */
#include "toolkit/AccMove.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

AccMove* AccMove::create(float duration, const engine::Vec2& destination) {
    return engine::createObjectBuiltBy<AccMove>(
        [&](AccMove& action) { return action.initWithDuration(duration, destination); });
}

bool AccMove::initWithDuration(float duration, const engine::Vec2& destination) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    destination_ = destination;
    return true;
}

AccMove* AccMove::clone() const {
    return create(duration_, destination_);
}

void AccMove::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    const engine::Node* parent = target->getParent();
    // A node without a parent has its position taken as world coordinates as it stands.
    const engine::Vec2 start =
        parent != nullptr ? parent->convertToWorldSpace(target->getPosition()) : target->getPosition();
    // The uniform acceleration that carries a body at rest from the start to the destination in T.
    acceleration_ =
        duration_ > 0.0f ? (destination_ - start) * (2.0f / (duration_ * duration_)) : engine::Vec2();
    velocity_ = engine::Vec2();
    lastElapsed_ = 0.0f;
}

void AccMove::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    const float elapsed = t * duration_;
    velocity_ = acceleration_ * elapsed;
    // The distance from rest is a·t²/2, and a step is the difference of two of them: 100 units in
    // 1 s give a = 200, so an update at 0.5 s adds 25 and the next at 1 s adds 100 − 25 = 75.
    const engine::Vec2 covered =
        acceleration_ * (0.5f * elapsed * elapsed) - acceleration_ * (0.5f * lastElapsed_ * lastElapsed_);
    lastElapsed_ = elapsed;
    target_->setPosition(target_->getPosition() + covered);
}
