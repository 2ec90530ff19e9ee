/*
 * Inverse power curve for a fast start when the rate is above 1: rate 2 turns 0.25 into 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createObject<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const {
    return create(static_cast<ActionInterval*>(inner_->clone()), rate_);
}

double EaseOut::ease(double t) const {
    // Rate 0 falls back to linear, avoiding a division by zero.
    return rate_ == 0.0f ? t : std::pow(t, 1.0 / static_cast<double>(rate_));
}

}  // namespace engine
