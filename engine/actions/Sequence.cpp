/*
 * Plays its children in order on one clock. update and updateTime both lead to run, which compares
 * the local time with the start times summed in init. current_ and currentStarted_ carry the
 * position from one call to the next, and only the current child can be running.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            Log::error("Sequence: a null action is left out");
            continue;
        }
        actions_.pushBack(action);
        // Negative durations count as 0 here and in run, so the two agree: children of 1, 0 and 2
        // start at 0, 1 and 1, with a total of 3.
        starts_.push_back(total);
        total += std::max(0.0f, action->getDuration());
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) {
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    }
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.items().rbegin(); it != actions_.items().rend(); ++it) {
        auto* r = static_cast<FiniteTimeAction*>((*it)->reverse());
        // One child that cannot be reversed makes the whole sequence irreversible.
        if (!r) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // A child that has not been started yet is owed no stop.
    if (current_ < actions_.size() && currentStarted_) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    run(static_cast<double>(t) * duration_);
}

void Sequence::updateTime(double localTime) {
    run(localTime);
}

void Sequence::run(double localTime) {
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        // Started only when its turn comes, so that it reads the target as the children before it
        // left it.
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        const double start = starts_[current_];
        const double duration = std::max(0.0f, action->getDuration());
        // With children of 1 and 2 and localTime 1.5, the first gets a final update at 1 and is
        // stopped, and the second is started and updated at 0.5. A child of zero length goes
        // straight to its final update.
        if (localTime < start + duration - Scheduler::kTimeEpsilon) {
            action->updateTime(localTime - start);
            return;
        }
        action->updateTime(duration);
        if (isStopped()) {
            return;  // the child's work stopped this sequence (for example, it removed the target)
        }
        // Cleared before the call, so a stop() reached from inside it does not stop the child
        // again.
        currentStarted_ = false;
        action->stop();
        ++current_;
    }
}

}  // namespace engine
