#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

// Shakes its target around the position it had when the action started: every step moves it by one
// of ten small offsets drawn from the engine's random source; stopping puts it back.
class bgShake : public engine::ActionInterval {
public:
    // Null when the duration cannot be set. The origin is replaced by the target's position at start.
    static bgShake* create(float duration, const engine::Vec2& origin);
    static bgShake* createWithStrength(float duration, const engine::Vec2& origin);
    virtual bool initWithDuration(float duration, const engine::Vec2& origin);
    using engine::ActionInterval::initWithDuration;

    bgShake* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;
    const char* kind() const override { return "bgShake"; }

private:
    engine::Vec2 origin_;
    bool stopped_ = false;
};
