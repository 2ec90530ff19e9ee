/*
 * Reuses BezierBy's motion by rewriting config_ as offsets whenever the action starts.
 */
#include "engine/actions/BezierTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createObject<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    absolute_ = config;
    return BezierBy::init(duration, config);
}

// Copies absolute_, since config_ holds offsets from one particular start.
BezierTo* BezierTo::clone() const {
    return create(duration_, absolute_);
}

// Logs that this kind has no reverse and returns null.
BezierTo* BezierTo::reverse() const {
    Action::reverse();
    return nullptr;
}

void BezierTo::startWithTarget(Node* target) {
    // Runs first because it fills start_, which the subtraction needs.
    BezierBy::startWithTarget(target);
    config_ = BezierConfig{absolute_.control1 - start_, absolute_.control2 - start_, absolute_.end - start_};
}

}  // namespace engine
