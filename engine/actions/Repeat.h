#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action a number of times; each round restarts it and carries the excess time, so a long
// frame can finish several rounds.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double localTime) override;
    const char* kind() const override { return "Repeat"; }

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    void run(double localTime);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned round_ = 0;
    bool innerRunning_ = false;
};

}  // namespace engine
