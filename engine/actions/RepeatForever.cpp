/*
 * Loops an inner action by overriding step, so progress is kept in innerTime_, the time within the
 * current round, and not derived from the total duration. Each finished round is updated at its
 * exact end, stopped and started again.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createObject<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!Log::check(action != nullptr, "RepeatForever::create", "null action")) {
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const {
    return create(static_cast<ActionInterval*>(inner_->clone()));
}

RepeatForever* RepeatForever::reverse() const {
    auto* r = static_cast<ActionInterval*>(inner_->reverse());
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerTime_ = 0.0;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    elapsed_ += dt;
    innerTime_ += dt;
    const double inner = inner_->getDuration();
    // A round this short would not use up innerTime_, and the loop below might never end, so it
    // gets one round per step.
    if (inner <= Scheduler::kTimeEpsilon) {
        inner_->updateTime(0.0);
        if (isStopped()) {
            return;
        }
        inner_->stop();
        inner_->startWithTarget(target_);
        innerTime_ = 0.0;
        return;
    }
    while (innerTime_ >= inner - Scheduler::kTimeEpsilon) {
        inner_->updateTime(inner);
        // Once stopped from within the update, the inner action must not be started again.
        if (isStopped()) {
            return;
        }
        inner_->stop();
        // A round may end up to kTimeEpsilon early, so a negative remainder becomes 0. With inner
        // 1 and innerTime_ 2.5, two rounds finish and 0.5 is left.
        innerTime_ = innerTime_ - inner < 0.0 ? 0.0 : innerTime_ - inner;
        inner_->startWithTarget(target_);
    }
    inner_->updateTime(innerTime_);
}

}  // namespace engine
