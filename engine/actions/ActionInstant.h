#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action without duration: it does its work once, in the frame in which it is reached.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() = default;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void updateTime(double localTime) override;
    Action* reverse() const override { return clone(); }
    const char* kind() const override { return "ActionInstant"; }

private:
    bool done_ = false;
};

}  // namespace engine
