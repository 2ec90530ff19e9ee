/*
 * Reuses JumpBy's motion once the distance to the fixed end point is known.
 */
#include "engine/actions/JumpTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createObject<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The zero offset is a placeholder until startWithTarget replaces it.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

// Logs an error and returns null.
JumpTo* JumpTo::reverse() const {
    Action::reverse();
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    // Must come first, as it reads start_; from x = 5 to an end of 20 the offset becomes 15.
    JumpBy::startWithTarget(target);
    offset_ = end_ - start_;
}

}  // namespace engine
