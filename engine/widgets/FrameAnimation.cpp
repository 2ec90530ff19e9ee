/*
 * Plays a list of images on a sprite by turning elapsed time into a frame index. init() loads one
 * texture per file and derives the duration; step() advances the time and, for an endless run,
 * picks the frame itself, otherwise it hands the time to updateTime(). Frames are put on the
 * sprite by show(), which acts only when the index changes.
 */
#include "engine/widgets/FrameAnimation.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/Sprite.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& files, float frameTime,
                                       unsigned loops) {
    return createObject<FrameAnimation>(files, frameTime, loops);
}

bool FrameAnimation::init(const std::vector<std::string>& files, float frameTime, unsigned loops) {
    if (files.empty() || !(frameTime > 0.0f)) {
        Log::error("FrameAnimation: needs images and a time per frame above 0");
        return false;
    }
    files_ = files;
    frameTime_ = frameTime;
    loops_ = loops;
    for (const std::string& file : files_) {
        // A failed load is stored as null, so that textures_ and files_ share one index.
        textures_.emplace_back(TextureCache::getInstance()->load(file));
    }
    // An endless run gets the length of one round: 4 images at 0.1 s give 0.4 s, and two loops 0.8
    // s.
    const double rounds = loops == kForever ? 1.0 : static_cast<double>(loops);
    return initWithDuration(static_cast<float>(frameTime * static_cast<double>(files_.size()) * rounds));
}

FrameAnimation* FrameAnimation::clone() const {
    return create(files_, frameTime_, loops_);
}

void FrameAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Log::check(dynamic_cast<Sprite*>(target) != nullptr, "FrameAnimation", "the target is not a sprite");
    current_ = -1;
}

void FrameAnimation::step(float dt) {
    elapsed_ += dt;
    const size_t n = files_.size();
    if (loops_ == kForever) {
        show(static_cast<size_t>(std::floor(elapsed_ / frameTime_ + Scheduler::kTimeEpsilon)) % n);
        return;
    }
    updateTime(elapsed_);
}

bool FrameAnimation::isDone() const {
    return loops_ != kForever && ActionInterval::isDone();
}

void FrameAnimation::update(float t) {
    const size_t n = files_.size();
    const size_t total = n * loops_;
    if (t >= 1.0f) {
        show(n - 1);
        return;
    }
    // Counts frames across all loops, then wraps: with 4 images at 0.1 s and 2 loops, 0.55 s gives
    // index 5, which shows frame 1. The clamp keeps a time at the very end from wrapping to frame
    // 0.
    auto index = static_cast<size_t>(std::floor(elapsed_ / frameTime_ + Scheduler::kTimeEpsilon));
    show(std::min(index, total - 1) % n);
}

void FrameAnimation::show(size_t frame) {
    if (static_cast<long>(frame) == current_) {
        return;
    }
    current_ = static_cast<long>(frame);
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && textures_[frame]) {
        sprite->setTexture(textures_[frame].get(), files_[frame]);
    }
}

}  // namespace engine
