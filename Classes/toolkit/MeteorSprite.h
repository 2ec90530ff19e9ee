#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/widgets/Sprite.h"

// A meteor of the night sky: after its start delay it crosses the window from above the right edge
// along its slant; below 0.4 of the window's height it fades out, waits 8 to 12 s and starts again from
// a new place, forever.
class MeteorSprite : public engine::Sprite {
public:
    MeteorSprite() = default;

    // Nothing when the picture cannot be loaded.
    static MeteorSprite* create(const std::string& file, float angle, float startDelay);
    using Sprite::init;
    virtual bool init(const std::string& file, float angle, float startDelay);
    const char* kindName() const override { return "Meteor"; }

    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    // A new place right of and above the window, a new size, speed and opacity; armed again.
    void resetPos();
    void update(float dt) override;
    bool isArmed() const { return armed_; }

private:
    engine::Size window_;
    engine::Size own_;
    float speed_ = 0.0f;  // kept negative
    float angle_ = 0.0f;
    float startDelay_ = 0.0f;
    bool armed_ = true;
};
