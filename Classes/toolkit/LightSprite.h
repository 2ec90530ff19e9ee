#pragma once

#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/math/Size.h"
#include "engine/widgets/Sprite.h"

// A rising glow: from a place in the lower half of the window it fades in and drifts up along a
// swaying curve for 8 to 11 s, fading out at the end, then starts again elsewhere with another of its
// pictures, forever.
class LightSprite : public engine::Sprite {
public:
    LightSprite() = default;

    // Nothing moves yet; nothing when the picture cannot be loaded.
    static LightSprite* create(const std::string& file);
    using Sprite::init;
    bool init(const std::string& file) override;
    const char* kindName() const override { return "Light"; }

    // Lays out a new rise: its picture, place, curve and move time.
    void initPara();
    // One rise: the delay, then the fade in, the curve and the fade out at its end; then the next.
    void playAnimation();
    void moveFinish();

    void setBezierConfig(const engine::BezierConfig& path) { path_ = path; }
    void setDelaTime(float seconds) { delayTime_ = seconds; }
    void setMoveTime(float seconds) { moveTime_ = seconds; }
    const engine::BezierConfig& getBezierConfig() const { return path_; }
    float getDelayTime() const { return delayTime_; }
    float getMoveTime() const { return moveTime_; }

private:
    engine::Size window_;
    engine::Size own_;
    engine::BezierConfig path_;
    float delayTime_ = 0.1f;
    float moveTime_ = 0.5f;
};
