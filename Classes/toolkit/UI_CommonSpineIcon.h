#pragma once

#include <string>

#include "engine/widgets/Sprite.h"

namespace engine {
class SkeletonNode;
}

// An icon that holds one skeletal animation and plays its action again now and then, so that the
// icons on buttons (the video icon, the star box, the side buttons) come alive: every interval, drawn
// once in [4, 5) s from the engine's generator, the action plays once and the idle animation follows
// it (looping between replays when asked). An icon made to play its idle animation once plays it and
// never replays.
class UI_CommonSpineIcon : public engine::Sprite {
public:
    UI_CommonSpineIcon() = default;

    // The icon over the skeleton of those files at the scale; nothing when it cannot be made.
    static UI_CommonSpineIcon* create(const std::string& json, const std::string& atlas, float scale,
                                      const std::string& action, const std::string& idle, bool idleOnce,
                                      bool loopIdle);
    virtual bool initWithFile(const std::string& json, const std::string& atlas, float scale,
                              const std::string& action, const std::string& idle, bool idleOnce,
                              bool loopIdle);
    const char* kindName() const override { return "SpineIcon"; }

    void update(float dt) override;

    engine::SkeletonNode* getSkeleton() const { return skeleton_; }
    float getInterval() const { return interval_; }
    // Whether it never replays.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

private:
    float elapsed_ = 0.0f;
    float interval_ = 0.0f;
    std::string action_;
    std::string idle_;
    engine::SkeletonNode* skeleton_ = nullptr;  // the only child
    bool stopped_ = false;
    bool idleOnce_ = false;
    bool loopIdle_ = false;
};
