#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/widgets/SkeletonData.h"

// One cached skeleton: its data and its texture atlas. Nothing is drawn, so the atlas is the name of
// its file, as the skeleton data remembers it. Two values are equal when they hold the same data.
class SpineManagerValue {
public:
    SpineManagerValue() = default;
    SpineManagerValue(engine::SkeletonData* skeletonData, std::string atlas)
        : skeletonData_(skeletonData), atlas_(std::move(atlas)) {}

    engine::SkeletonData* getSkeletonData() const { return skeletonData_.get(); }
    const std::string& getAtlas() const { return atlas_; }
    // Lets go of both.
    void dispose() {
        skeletonData_.reset();
        atlas_.clear();
    }

    bool operator==(const SpineManagerValue& other) const {
        return skeletonData_.get() == other.skeletonData_.get() && atlas_ == other.atlas_;
    }
    bool operator!=(const SpineManagerValue& other) const { return !(*this == other); }

private:
    engine::RefPtr<engine::SkeletonData> skeletonData_;
    std::string atlas_;
};
