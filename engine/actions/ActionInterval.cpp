/*
 * Turns elapsed seconds into progress for update; step keeps its own clock, while a caller of
 * updateTime supplies the local time and leaves elapsed_ alone.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/scheduler/Scheduler.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration;
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    updateTime(elapsed_);
}

bool ActionInterval::isDone() const {
    return duration_ <= 0.0f || elapsed_ >= static_cast<double>(duration_) - Scheduler::kTimeEpsilon;
}

void ActionInterval::updateTime(double localTime) {
    // Tested before the division, so a zero duration never divides. With duration 2, local time
    // 0.5 gives 0.25 and a negative time clamps to 0.
    if (duration_ <= 0.0f || localTime >= static_cast<double>(duration_) - Scheduler::kTimeEpsilon) {
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(localTime / static_cast<double>(duration_), 0.0, 1.0)));
}

}  // namespace engine
