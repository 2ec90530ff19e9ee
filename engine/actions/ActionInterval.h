#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that runs over a duration: every frame it adds the frame's dt to its elapsed time and
// calls update(min(1, elapsed / duration)). A duration of 0 or less finishes in the first frame.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval() = default;
    virtual bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void updateTime(double localTime) override;
    const char* kind() const override { return "ActionInterval"; }

    double getElapsed() const { return elapsed_; }

    double elapsed_ = 0.0;
};

}  // namespace engine
