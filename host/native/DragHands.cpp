/*
 * Plays a drag as one touch event per advance() call, with phase_ choosing between begin, move and
 * lift.
 */
#include "host/native/DragHands.h"

#include "engine/textview/ScreenText.h"

namespace hands {
namespace {

// The id of the dragging finger, apart from the one taps use.
constexpr int kDragTouchId = 7;

}  // namespace

DragHands::DragHands(const engine::Vec2& from, const engine::Vec2& to, int steps)
    : from_(from), to_(to), steps_(steps < 1 ? 1 : steps) {}

bool DragHands::advance() {
    if (finished()) {
        return false;
    }
    ++phase_;
    if (phase_ == 0) {
        began_ = engine::Input::touchBegan(kDragTouchId, from_);
        said_ = "dragging: " + engine::ScreenText::describeReport(began_);
    } else if (phase_ <= steps_) {
        // With 5 steps, t runs from 0.2 to 1, so the last move reaches to_ before the lift.
        const float t = static_cast<float>(phase_) / static_cast<float>(steps_);
        engine::Input::touchMoved(kDragTouchId, from_ + (to_ - from_) * t);
    } else {
        engine::Input::touchEnded(kDragTouchId, to_);
    }
    return true;
}

}  // namespace hands
