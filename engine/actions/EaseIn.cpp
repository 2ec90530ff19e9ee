/*
 * Power curve for a slow start when the rate is above 1: rate 2 turns 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createObject<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const {
    // Clones the inner action too, so both wrappers run independently.
    return create(static_cast<ActionInterval*>(inner_->clone()), rate_);
}

double EaseIn::ease(double t) const {
    return std::pow(t, static_cast<double>(rate_));
}

}  // namespace engine
