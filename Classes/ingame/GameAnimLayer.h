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
// collected icons flying to the collect bar, and the tutorial's finger; and, called by no flow, a
// flying star, score sparks, a treasure chest and the best-score banner. Positions are given in world
// coordinates. Every effect removes itself at its end; only the finger stays until it is removed. The
// game scene also hangs its own labels and effects on it. Every frame, each oriented flyer turns to
// face the way it moved (no effect adds one).
class GameAnimLayer : public engine::Layer {
public:
    GameAnimLayer() = default;
    static GameAnimLayer* create();
    const char* kindName() const override { return "GameAnimLayer"; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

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
    void removeFingerMoveAnim();

    // A star with a trail flies on a curve that first dips, in 1 s after 0.1 s; then `done`.
    void flyStar(const engine::Vec2& from, const engine::Vec2& to, std::function<void()> done);
    // Three to five round sparks fly from one point to the other.
    void flyScoreParticle(const engine::Vec2& from, const engine::Vec2& to);
    // A chest opens at `from` and, after 1 s, shrinks away in 1 s; meanwhile the bonus wheel grows to
    // the window's centre, waits and shrinks into `to`, then `done` and the bonus sound (with
    // skipFlight, `done` at once instead).
    void showCollectTrasure(bool skipFlight, const engine::Vec2& from, const engine::Vec2& to,
                            std::function<void()> done);
    // The best score slides in under its title and "Beat it!" pops, over a cover that swallows taps
    // for 3.1 s.
    void showBestScoreAtStart();

private:
    engine::WeakPtr<engine::SkeletonNode> finger_;
    engine::WeakPtr<engine::Node> fingerMove_;
    std::vector<engine::WeakPtr<engine::Node>> flyers_;
    std::vector<engine::Vec2> lastPositions_;
};
