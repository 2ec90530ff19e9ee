/*
 * step and updateTime share one latch, so update(1) runs once per start however often either is
 * called.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    updateTime(0.0);
}

void ActionInstant::updateTime(double /*localTime*/) {
    if (!done_) {
        done_ = true;
        update(1.0f);
    }
}

}  // namespace engine
