#pragma once

#include "engine/math/Size.h"

// The design size of every screen: 750 × 1334, widened or heightened to the screen's aspect so that
// the whole design area fills the screen with neither crop nor bars. Plain single-precision
// arithmetic, the ratio formed first.
namespace designsize {

constexpr float kWidth = 750.0f;
constexpr float kHeight = 1334.0f;

// The design size for a frame of that many pixels. A screen at least as wide as the design (W / H ≥
// 750 / 1334) keeps the height and gets the width 1334 × (W / H); a narrower one keeps the width and
// gets the height 750 × (H / W). A frame side that is not positive keeps 750 × 1334 and logs one line.
engine::Size fit(const engine::Size& frame);

}  // namespace designsize
