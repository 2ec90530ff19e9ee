#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Wraps an interval action and reshapes its progress through a curve e(t).
class ActionEase : public ActionInterval {
public:
    ActionEase() = default;
    bool init(ActionInterval* action, float rate);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_; }
    float getRate() const { return rate_; }

protected:
    virtual double ease(double t) const = 0;

    ActionInterval* inner_ = nullptr;
    float rate_ = 1.0f;
};

}  // namespace engine
