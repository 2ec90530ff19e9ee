#pragma once

#include <functional>
#include <vector>

#include "engine/base/WeakPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

// The effect layer over the board (z-order 30 on the game scene): the flying "+N" of a move, the
// collected icons flying to the collect bar, and the tutorial's finger. Positions are given in world
// coordinates. Every effect removes itself at its end; only the finger stays until it is removed. The
// game scene also hangs its own labels and effects on it.
class GameAnimLayer : public engine::Layer {
public:
    GameAnimLayer() = default;
    static GameAnimLayer* create();
    const char* kindName() const override { return "GameAnimLayer"; }

    // A "+N" one cell above the point that pops, rises and fades; kept 5 from the window's sides at its
    // largest. Nothing for no points (and `done` does not run); else `done` runs 0.2 s into the fade.
    void flyScore(const engine::Vec2& from, int score, float delay, std::function<void()> done);
    // The collect icon flies from each point to the target on a curve that first dips, 0.1 s apart;
    // `done` runs when the last one arrives (never for no points).
    void showCollectChallenge(const std::vector<engine::Vec2>& from, const engine::Vec2& to,
                              std::function<void()> done);
    // The tutorial's tapping finger at the point, until removed; the finger shown before stays where
    // it is, and only the last one can be removed.
    void showFingerClickAnim(const engine::Vec2& at, float scale);
    void removeFingerClickAnim();

private:
    engine::WeakPtr<engine::SkeletonNode> finger_;
};
