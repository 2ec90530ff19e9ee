#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

// A move along an arc around a fixed centre of the parent's space, covering the angle (degrees,
// counter-clockwise) over the duration. With the turn flag the node also turns with the arc, and what
// else moves it meanwhile shifts the whole arc.
class ArcBy : public engine::ActionInterval {
public:
    ArcBy() = default;

    static ArcBy* create(float duration, const engine::Vec2& centre, float angle, bool turn);
    using engine::ActionInterval::initWithDuration;
    virtual bool initWithDuration(float duration, const engine::Vec2& centre, float angle, bool turn);

    // The copy the engine makes whenever it copies the action.
    ArcBy* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "ArcBy"; }

    const engine::Vec2& getCentre() const { return centre_; }
    float getAngle() const { return angle_; }
    bool turnsWithArc() const { return turn_; }

private:
    engine::Vec2 startPosition_;  // accumulated, in the parent's space
    engine::Vec2 lastPosition_;   // the last position this action set
    engine::Vec2 centre_;
    float angle_ = 0.0f;
    bool turn_ = false;
};
