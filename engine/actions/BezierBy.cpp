/*
 * Samples the curve at each progress value and adds the result to the position read at the start,
 * so the path does not build up error from frame to frame.
 */
#include "engine/actions/BezierBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8: points 0, 10, 20 and 30 give 15.
float cubic(double a, double b, double c, double d, double t) {
    double u = 1.0 - t;
    return static_cast<float>(u * u * u * a + 3.0 * u * u * t * b + 3.0 * u * t * t * c + t * t * t * d);
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createObject<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return create(duration_, config_);
}

// With x offsets 10, 20 and end 30, the reversed ones are -10, -20 and -30.
BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, relative to where the forward curve ends.
    BezierConfig r{config_.control2 - config_.end, config_.control1 - config_.end, -config_.end};
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) {
        return;
    }
    // Sets the end directly, free of rounding from the polynomial.
    if (t >= 1.0f) {
        target_->setPosition(start_ + config_.end);
        return;
    }
    Vec2 p(cubic(0.0, config_.control1.x, config_.control2.x, config_.end.x, t),
           cubic(0.0, config_.control1.y, config_.control2.y, config_.end.y, t));
    target_->setPosition(start_ + p);
}

}  // namespace engine
