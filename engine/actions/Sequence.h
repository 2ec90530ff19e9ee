#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefVector.h"

namespace engine {

// Runs its children one after the other; its duration is the sum of theirs. Within one frame it
// finishes every child whose end has passed and starts the next with the time left over, so the
// instants at the end of a sequence run in the frame in which the interval before them ends.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double localTime) override;
    const char* kind() const override { return "Sequence"; }

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_.items(); }

private:
    void run(double localTime);

    RefVector<FiniteTimeAction> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
