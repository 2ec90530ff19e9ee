#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "toolkit/CountingText.h"

// What a counting action runs on: a label that can show one value of a count.
class CountingLabel {
public:
    virtual ~CountingLabel() = default;
    virtual void showCountedValue(long long value) = 0;
};

// The counting action of a counting label: every frame it shows from + trunc(float(to − from) × t) on
// its target. Derived is the concrete action.
template <class Derived>
class CountingAction : public engine::ActionInterval {
public:
    static Derived* create(float duration, long long from, long long to) {
        return engine::createObjectBuiltBy<Derived>(
            [&](Derived& action) { return action.initWithDuration(duration, from, to); });
    }
    using engine::ActionInterval::initWithDuration;
    bool initWithDuration(float duration, long long from, long long to) {
        from_ = from;
        to_ = to;
        return ActionInterval::initWithDuration(duration);
    }

    engine::ActionInterval* clone() const override { return create(duration_, from_, to_); }
    // The same duration, counting from the old `to` back to the old `from`.
    engine::ActionInterval* reverse() const override { return create(duration_, to_, from_); }
    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        engine::Log::check(dynamic_cast<CountingLabel*>(target) != nullptr, kind(),
                           "the target is not a counting label");
    }
    void update(float t) override {
        if (auto* label = dynamic_cast<CountingLabel*>(target_)) {
            label->showCountedValue(countingtext::valueAt(from_, to_, t));
        }
    }

    long long getFrom() const { return from_; }
    long long getTo() const { return to_; }

private:
    long long from_ = 0;
    long long to_ = 0;
};
