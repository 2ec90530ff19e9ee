/*
 * Runs a list of actions as one sequence and calls a closing step when it stops.
 */
#include "gamescene/QueuedAnimation.h"

#include <utility>

#include "engine/base/Create.h"

QueuedAnimation* QueuedAnimation::create(const std::vector<engine::FiniteTimeAction*>& actions,
                                         std::function<void()> onEnd) {
    QueuedAnimation* animation = engine::createObject<QueuedAnimation>(actions);
    if (animation) {
        animation->onEnd_ = std::move(onEnd);
    }
    return animation;
}

void QueuedAnimation::stop() {
    Sequence::stop();
    // Emptied before the call, so a stop() from inside it runs nothing twice.
    std::function<void()> onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd();
    }
}
