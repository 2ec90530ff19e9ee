/*
 * Builds an icon around one skeleton and replays its action from a timer. Initialisation starts
 * the first animation, draws the replay interval and stores the two animation names. The per-frame
 * update then adds up time and restarts the action whenever the interval is reached, unless the
 * icon is stopped.
 */
#include "toolkit/UI_CommonSpineIcon.h"

#include <algorithm>
#include <cmath>
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/widgets/SkeletonNode.h"

namespace {
constexpr int kTrack = 0;
}

UI_CommonSpineIcon* UI_CommonSpineIcon::create(const std::string& json, const std::string& atlas, float scale,
                                               const std::string& action, const std::string& idle,
                                               bool idleOnce, bool loopIdle) {
    return engine::createObjectBuiltBy<UI_CommonSpineIcon>([&](UI_CommonSpineIcon& icon) {
        return icon.initWithFile(json, atlas, scale, action, idle, idleOnce, loopIdle);
    });
}

bool UI_CommonSpineIcon::initWithFile(const std::string& json, const std::string& atlas, float scale,
                                      const std::string& action, const std::string& idle, bool idleOnce,
                                      bool loopIdle) {
    if (!Sprite::init()) {
        return false;
    }
    stopped_ = false;
    idleOnce_ = idleOnce;
    loopIdle_ = loopIdle;
    skeleton_ = engine::SkeletonNode::create(json, atlas, scale);
    skeleton_->setPosition(engine::Vec2());
    // This test comes first, so idleOnce wins when loopIdle is set as well. In the other two cases
    // the action either plays at once or, with loopIdle, first appears after one full interval.
    if (idleOnce_) {
        stopped_ = true;
        skeleton_->queueAnimation(kTrack, idle, false, 0.0f);
    } else if (!loopIdle_) {
        skeleton_->playAnimation(kTrack, action, false);
        if (!idle.empty()) {
            skeleton_->queueAnimation(kTrack, idle, false, 0.0f);
        }
    } else {
        skeleton_->playAnimation(kTrack, idle, true);
    }
    skeleton_->scheduleUpdate();
    skeleton_->advance(0.0f);
    addChild(skeleton_);
    // In [4, 5): a draw just below 1 must not round up to 5 in single precision.
    interval_ = std::min(4.0f + static_cast<float>(engine::Random::getInstance()->unit()),
                         std::nextafter(5.0f, 4.0f));
    action_ = action;
    idle_ = idle;
    scheduleUpdate();
    return true;
}

void UI_CommonSpineIcon::update(float dt) {
    if (stopped_) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < interval_) {
        return;
    }
    // Time beyond the interval is dropped: with 4.25 s drawn and 4.26 s reached, counting restarts
    // at 0, not 0.01. While stopped nothing is added, so clearing the flag carries on from the
    // time already counted.
    elapsed_ = 0.0f;
    if (!skeleton_) {
        return;
    }
    if (loopIdle_) {
        skeleton_->clearTrack(kTrack);
        skeleton_->playAnimation(kTrack, action_, false);
        skeleton_->queueAnimation(kTrack, idle_, true, 0.0f);
    } else {
        skeleton_->playAnimation(kTrack, action_, false);
        if (!idle_.empty()) {
            skeleton_->queueAnimation(kTrack, idle_, false, 0.0f);
        }
    }
}
