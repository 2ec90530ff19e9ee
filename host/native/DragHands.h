#pragma once

#include <string>

#include "engine/events/Input.h"
#include "engine/math/Vec2.h"

namespace hands {

// A finger laid on one design point and drawn to another over frames, as a player swipes: the touch
// begins, moves a step in each following frame, and lifts in the frame after the last step. The same
// code serves the desktop host's "drag" and the game's test fixture. Engine thread only.
class DragHands {
public:
    static constexpr int kSteps = 5;

    DragHands(const engine::Vec2& from, const engine::Vec2& to, int steps = kSteps);
    // The touch event of this frame; false once the touch has lifted (nothing was done then).
    bool advance();
    bool finished() const { return phase_ > steps_; }
    // Who claimed the touch as it began, in one line.
    const std::string& said() const { return said_; }
    const engine::Input::Report& began() const { return began_; }

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
    int steps_;
    // 0 begin, 1 … steps a move, steps + 1 the lift done.
    int phase_ = -1;
    std::string said_;
    engine::Input::Report began_;
};

}  // namespace hands
