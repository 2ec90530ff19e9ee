/*
 * Default behaviour for a kind that overrides little: it is done at once and its steps do nothing.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace engine {

Action* Action::reverse() const {
    Log::error("action %s has no reverse", kind());
    return nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
    stopped_ = false;
}

// originalTarget_ keeps its value, so getOriginalTarget() still answers after the stop.
void Action::stop() {
    target_ = nullptr;
    stopped_ = true;
}

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

}  // namespace engine
