/*
 * Adds a straight move and a parabolic lift to the position read at the start, computing each
 * frame afresh from t.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, int jumps) {
    return createObject<JumpBy>(duration, offset, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& offset, float height, int jumps) {
    offset_ = offset;
    height_ = height;
    // At least one jump: with 0, f would stay 0 and the lift would vanish.
    jumps_ = jumps < 1 ? 1 : jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, offset_, height_, jumps_);
}

// The height keeps its sign, so the way back arcs to the same side.
JumpBy* JumpBy::reverse() const {
    return create(duration_, -offset_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    if (t >= 1.0f) {
        target_->setPosition(start_ + offset_);
        return;
    }
    double whole = 0.0;
    // With height 40 and 2 jumps, t = 0.25 gives f = 0.5 and the full lift of 40; t = 0.5 gives f
    // = 0, the landing between jumps.
    double f = std::modf(static_cast<double>(t) * jumps_, &whole);
    float lift = static_cast<float>(height_ * 4.0 * f * (1.0 - f));
    target_->setPosition(start_ + offset_ * t + Vec2(0.0f, lift));
}

}  // namespace engine
