/*
 * Moves a node along an arc by rotating its start position about the centre. Each update computes
 * the position from the start and the whole angle so far, not from the previous step's angle; with
 * the turn flag, outside movement first shifts that start.
 */
#include "toolkit/ArcBy.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
}  // namespace

ArcBy* ArcBy::create(float duration, const engine::Vec2& centre, float angle, bool turn) {
    return engine::createObjectBuiltBy<ArcBy>(
        [&](ArcBy& action) { return action.initWithDuration(duration, centre, angle, turn); });
}

bool ArcBy::initWithDuration(float duration, const engine::Vec2& centre, float angle, bool turn) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    centre_ = centre;
    angle_ = angle;
    turn_ = turn;
    return true;
}

ArcBy* ArcBy::clone() const {
    return create(duration_, centre_, angle_, turn_);
}

void ArcBy::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    // Starting equal makes the first shift count only movement that came after the start.
    lastPosition_ = startPosition_;
}

void ArcBy::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    if (turn_) {
        // Whatever else moved the node since the last step carries the arc with it.
        startPosition_ = startPosition_ + (target_->getPosition() - lastPosition_);
    }
    const float radians = angle_ * t * kRadiansPerDegree;
    const engine::Vec2 arm = startPosition_ - centre_;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The arm rotated by the angle: around centre (0, 0), a start of (10, 0) and 90 degrees end at
    // about (0, 10).
    const engine::Vec2 position = centre_ + engine::Vec2(arm.x * c - arm.y * s, arm.x * s + arm.y * c);
    target_->setPosition(position);
    if (turn_) {
        // The rotation is set outright, starting from 0, so it replaces whatever rotation the node
        // had before.
        target_->setRotation(-(angle_ * t));
        lastPosition_ = position;
    }
}
