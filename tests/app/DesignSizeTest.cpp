// Fitting the design size to the screen's aspect, in single precision.

#include "app/DesignSize.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

struct Fit {
    float frameWidth, frameHeight;
    float width, height;
};

TEST(DesignSize, FitsTheAspectKeepingTheWholeDesignArea) {
    const Fit table[] = {
        {1080, 1920, 750.375f, 1334},    // a little wider than the design: the height stays
        {1080, 2340, 750, 1625},         // taller: the width stays
        {1440, 3200, 750, 1666.6667f},   //
        {1536, 2048, 1000.5f, 1334},     // a tablet
        {750, 1334, 750, 1334},          // the design's own aspect
        {1920, 1080, 2371.5557f, 1334},  // landscape
    };
    for (const Fit& row : table) {
        const engine::Size fitted = designsize::fit(engine::Size(row.frameWidth, row.frameHeight));
        // Within 4 ULPs.
        EXPECT_FLOAT_EQ(fitted.width, row.width) << row.frameWidth << " x " << row.frameHeight;
        EXPECT_FLOAT_EQ(fitted.height, row.height) << row.frameWidth << " x " << row.frameHeight;
    }
}

TEST(DesignSize, AFrameWithoutAreaKeepsTheDesignAndSaysSo) {
    const engine::Size frames[] = {{0, 0}, {0, 1920}, {1080, -1}};
    for (const engine::Size& frame : frames) {
        engine::Log::clear();
        const engine::Size fitted = designsize::fit(frame);
        EXPECT_EQ(fitted.width, 750.0f);
        EXPECT_EQ(fitted.height, 1334.0f);
        EXPECT_EQ(engine::Log::records().size(), 1u) << frame.width << " x " << frame.height;
    }
}

}  // namespace
