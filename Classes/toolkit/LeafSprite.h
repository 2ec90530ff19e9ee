#pragma once

#include <string>
#include <vector>

#include "engine/actions/BezierBy.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/Sprite.h"

// A falling leaf of a background: from one to two leaf heights above the top edge it falls along a
// curve across the window, spinning, to just below the bottom edge, then pauses 1.5 to 3 s and falls
// again, forever, each time with one of its pictures, a new size, place and pace.
class LeafSprite : public engine::Sprite {
public:
    LeafSprite() = default;

    // Nothing moves yet; nothing when the picture cannot be loaded.
    static LeafSprite* create(const std::string& file);
    using Sprite::init;
    bool init(const std::string& file) override;
    const char* kindName() const override { return "Leaf"; }

    // The pictures a fall picks from; its creator fills the list before the first initPara.
    std::vector<std::string>& getTextureNames() { return textureNames_; }

    // Lays out a new fall: direction +1 to the right, -1 to the left; spread, a share of the window's
    // width; the move-time base in seconds; keepParentCoords false takes the points as coordinates of
    // the grandparent. The ratios are not stored: the leaf's own (0.12, 0.8) shape every curve.
    void initPara(int direction, float spread, const engine::Vec2& controlRatios, float moveTimeBase,
                  bool keepParentCoords);
    // One fall: the delay, then the spin and the curve together, then the next fall.
    void playAnimation();
    void moveFinish();

    void setDelaTime(float seconds) { delayTime_ = seconds; }
    void setMoveTime(float seconds) { moveTime_ = seconds; }
    void setMoveTimeBase(float seconds) { moveTimeBase_ = seconds; }
    void setBezierConfig(const engine::BezierConfig& path) { path_ = path; }
    float getDelayTime() const { return delayTime_; }
    float getMoveTime() const { return moveTime_; }
    const engine::BezierConfig& getBezierConfig() const { return path_; }

private:
    engine::Size window_;
    engine::Size own_;
    engine::BezierConfig path_;  // relative to the start
    float delayTime_ = 0.1f;
    float moveTime_ = 0.5f;
    int direction_ = -1;
    float spread_ = 0.4f;
    engine::Vec2 controlRatios_{0.12f, 0.8f};
    float moveTimeBase_ = 6.0f;
    bool keepParentCoords_ = true;
    std::vector<std::string> textureNames_;
};
