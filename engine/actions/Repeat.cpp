/*
 * Plays one inner action for a fixed number of rounds on a single clock. Both update and
 * updateTime end in run, which works out the round from the local time and starts, updates and
 * stops the inner action. innerRunning_ records whether that action is still owed a stop.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createObject<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!Log::check(action != nullptr, "Repeat::create", "null action")) {
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return create(static_cast<FiniteTimeAction*>(inner_->clone()), times_);
}

Repeat* Repeat::reverse() const {
    auto* r = static_cast<FiniteTimeAction*>(inner_->reverse());
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    run(static_cast<double>(t) * duration_);
}

void Repeat::updateTime(double localTime) {
    run(localTime);
}

void Repeat::run(double localTime) {
    const double inner = std::max(0.0f, inner_->getDuration());
    while (round_ < times_) {
        const double roundStart = inner * round_;
        // With an inner duration of 2 and localTime 5, rounds 0 and 1 finish below and round 2 is
        // updated at 1.
        if (localTime < roundStart + inner - Scheduler::kTimeEpsilon) {
            inner_->updateTime(localTime - roundStart);
            return;
        }
        inner_->updateTime(inner);
        // The last update of a round can stop this Repeat, and stop() has then stopped the inner
        // action too; going on would stop it twice or start it again.
        if (isStopped()) {
            return;
        }
        innerRunning_ = false;
        inner_->stop();
        ++round_;
        if (round_ < times_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
    }
}

}  // namespace engine
