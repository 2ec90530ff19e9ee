/*
 * Starts and stops the wrapped action together with itself and feeds it a local time bent by the
 * curve.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::init(ActionInterval* action, float rate) {
    if (!Log::check(action != nullptr, "ActionEase::create", "null action")) {
        return false;
    }
    inner_ = action;
    rate_ = rate;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Pinned to 1 at the end, so the inner action finishes exactly whatever the curve returns.
    double e = t >= 1.0f ? 1.0 : ease(t);
    inner_->updateTime(e * inner_->getDuration());
}

}  // namespace engine
