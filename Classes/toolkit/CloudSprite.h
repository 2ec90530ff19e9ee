#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/widgets/Sprite.h"

// A drifting cloud: it moves sideways at its speed and, once past the far edge, comes in again from
// the other side.
class CloudSprite : public engine::Sprite {
public:
    CloudSprite() = default;

    // Still until given a speed; nothing when the picture cannot be loaded.
    static CloudSprite* create(const std::string& file);
    using Sprite::init;
    bool init(const std::string& file) override;
    const char* kindName() const override { return "Cloud"; }

    // Points per second, whatever the sign.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    // 1 to the right, -1 to the left; any other direction never comes round again.
    void setMoveDir(int direction) { direction_ = direction; }
    void update(float dt) override;

private:
    engine::Size window_;
    engine::Size own_;
    int direction_ = 1;
    float speed_ = 0.0f;  // kept non-negative
};
