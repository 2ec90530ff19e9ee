/*
 * Turns an absolute destination into the offset that MoveBy's stepping works with.
 */
#include "engine/actions/MoveTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createObject<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    // The zero offset is a placeholder until startWithTarget computes the real one.
    return MoveBy::init(duration, Vec2());
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

MoveTo* MoveTo::reverse() const {
    Action::reverse();
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Comes after the base call because it depends on start_.
    offset_ = end_ - start_;
}

}  // namespace engine
