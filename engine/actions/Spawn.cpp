/*
 * Plays its children at the same time. All are started together, and run gives each the same local
 * time until its own end, when it is updated a last time and stopped. finished_ runs parallel to
 * actions_ and marks the children that are owed no further update or stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            Log::error("Spawn: a null action is left out");
            continue;
        }
        actions_.pushBack(action);
        // Starting from 0 gives an empty list, or one with only negative durations, a duration of
        // 0.
        longest = std::max(longest, action->getDuration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) {
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    }
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : actions_) {
        auto* r = static_cast<FiniteTimeAction*>(action->reverse());
        // One child without a reverse makes the whole group irreversible.
        if (!r) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reset here as well as in init, so that the action can be started again, as Repeat does each
    // round.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            // Marked before the call, so a stop() reached from inside it skips this child.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    run(static_cast<double>(t) * duration_);
}

void Spawn::updateTime(double localTime) {
    run(localTime);
}

void Spawn::run(double localTime) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) {
            continue;
        }
        const double duration = std::max(0.0f, actions_[i]->getDuration());
        // With children of 1 and 3 and localTime 2, the first is updated at 1 and stopped, and the
        // second is updated at 2.
        if (localTime < duration - Scheduler::kTimeEpsilon) {
            actions_[i]->updateTime(localTime);
            continue;
        }
        actions_[i]->updateTime(duration);
        // stop() has by then stopped the unfinished children, so the rest must not be updated.
        if (isStopped()) {
            return;
        }
        finished_[i] = true;
        actions_[i]->stop();
    }
}

}  // namespace engine
