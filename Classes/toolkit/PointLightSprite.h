#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/widgets/Sprite.h"

// A rising point of light: it swells and brightens, holds, and fades out while it rises; then it
// pulses again a little higher, and starts again from below the window once it has left it.
class PointLightSprite : public engine::Sprite {
public:
    PointLightSprite() = default;

    // Below the window, pulsing and rising; the last argument has no effect. Nothing when the picture
    // cannot be loaded.
    static PointLightSprite* create(const std::string& file, float angle, int unused);
    using Sprite::init;
    virtual bool init(const std::string& file, float angle);
    const char* kindName() const override { return "PointLight"; }

    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    // A new place (below the window, or a little above the current one) and a new pulse.
    void resetPos(bool fromBelow);
    void update(float dt) override;

private:
    engine::Size window_;
    engine::Size own_;
    float speed_ = 0.0f;
    float angle_ = 0.0f;
    float targetScale_ = 0.0f;
    int targetOpacity_ = 0;
};
