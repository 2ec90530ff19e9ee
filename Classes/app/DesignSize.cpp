/*
 * Fits the design area to a frame's aspect ratio by stretching one side.
 */
#include "app/DesignSize.h"

#include "engine/base/Log.h"

namespace designsize {

engine::Size fit(const engine::Size& frame) {
    const float w = frame.width;
    const float h = frame.height;
    // Also refuses NaN: no comparison with it holds.
    if (!(w > 0.0f) || !(h > 0.0f)) {
        engine::Log::warning("the screen's frame is %g x %g: the design size stays 750 x 1334",
                             static_cast<double>(w), static_cast<double>(h));
        return engine::Size(kWidth, kHeight);
    }
    if (w / h >= kWidth / kHeight) {
        // A 1536 x 2048 frame has the ratio 0.75, above about 0.562, and gives 1000.5 x 1334.
        return engine::Size(kHeight * (w / h), kHeight);
    }
    return engine::Size(kWidth, kWidth * (h / w));
}

}  // namespace designsize
