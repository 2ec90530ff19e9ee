#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a duration. Composites drive their children through updateTime, which takes the
// child's local time in seconds as a double so that long timelines stay exact.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction() = default;
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    virtual void updateTime(double localTime) = 0;

    float duration_ = 0.0f;
};

}  // namespace engine
