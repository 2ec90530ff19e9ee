#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Wraps an interval action and reshapes its progress through a curve e(t).
class ActionEase : public ActionInterval {
public:
    ActionEase() = default;
    bool init(ActionInterval* action, float rate);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getRate() const { return rate_; }

protected:
    virtual double ease(double t) const = 0;

    RefPtr<ActionInterval> inner_;
    float rate_ = 1.0f;
};

}  // namespace engine
