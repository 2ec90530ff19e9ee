#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/widgets/Sprite.h"

// A rain streak of a background: it falls along its own slant at its speed and, once below the bottom
// edge, comes in again just above the top edge at a new place, forever.
class RainSprite : public engine::Sprite {
public:
    RainSprite() = default;

    // Turned by the angle (degrees), anywhere on the window, falling; nothing when the picture cannot
    // be loaded.
    static RainSprite* create(const std::string& file, float angle);
    using Sprite::init;
    virtual bool init(const std::string& file, float angle);
    const char* kindName() const override { return "Rain"; }

    // Points per second; any sign falls.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    // A new place: anywhere at first, then just above the top edge; and a new opacity.
    void resetPos(bool initial);
    void update(float dt) override;

private:
    engine::Size window_;
    engine::Size own_;
    float speed_ = 0.0f;  // kept negative
    float angle_ = 0.0f;
};
