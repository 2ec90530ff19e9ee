#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

// A move that starts at rest and accelerates uniformly towards a destination in world coordinates,
// reaching it at the end. Each step adds the distance covered since the previous step to the node's
// position in its parent, so moves running beside it add up.
class AccMove : public engine::ActionInterval {
public:
    AccMove() = default;

    // Nothing when the duration cannot be set.
    static AccMove* create(float duration, const engine::Vec2& destination);
    using engine::ActionInterval::initWithDuration;
    virtual bool initWithDuration(float duration, const engine::Vec2& destination);

    AccMove* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "AccMove"; }

    const engine::Vec2& getVelocity() const { return velocity_; }
    const engine::Vec2& getAcceleration() const { return acceleration_; }
    const engine::Vec2& getDestination() const { return destination_; }

private:
    engine::Vec2 velocity_;      // world units per second
    engine::Vec2 acceleration_;  // set at the start
    engine::Vec2 destination_;   // world coordinates
    float lastElapsed_ = 0.0f;   // elapsed time at the previous update
};
