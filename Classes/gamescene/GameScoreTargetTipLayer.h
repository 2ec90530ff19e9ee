#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The ribbon that announces a game's target over the board. At the start of a game it shows the
// number to reach (a target score, or a round to reach) and flies it to where the scene keeps showing
// it; in a game without a target it shows the all-time best and flies nothing. When the target is
// reached it congratulates. Once it has gone it posts "GAME_SCORE_TARGET_TIP_LAYER_CLOSED" with a
// pointer to a bool holding its start flag (valid only during the delivery), once.
class GameScoreTargetTipLayer : public engine::Layer {
public:
    static constexpr const char* kClosedNotification = "GAME_SCORE_TARGET_TIP_LAYER_CLOSED";

    GameScoreTargetTipLayer() = default;
    static GameScoreTargetTipLayer* create(int target, bool isStart, const engine::Vec2& flyTo);
    using engine::Layer::init;
    virtual bool init(int target, bool isStart, const engine::Vec2& flyTo);
    const char* kindName() const override { return "GameScoreTargetTipLayer"; }

    // The number leaves the ribbon for the fly-to point, shrinking to nothing in 0.6 s; then the layer
    // posts its notification and goes.
    void flyScoreTarget();

private:
    void close();
    void postClosed(bool start);

    engine::Vec2 flyTo_;
    bool start_ = false;
    engine::Label* number_ = nullptr;
    bool highScore_ = false;
    engine::Sprite* ribbon_ = nullptr;
    bool posted_ = false;
};
