#pragma once

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/textures/Texture.h"

namespace engine {

// Shows a list of images on a sprite, each for the time per frame: at an elapsed time e the sprite
// shows frame ⌊e ÷ frame time⌋ mod n. It runs for n × frame time × loops, or forever, and ends on the
// last frame. The images are loaded when the action is made; one that cannot be loaded is logged and
// that frame keeps the picture before it.
class FrameAnimation : public ActionInterval {
public:
    static constexpr unsigned kForever = 0;

    FrameAnimation() = default;

    // Nothing without images or with a time per frame of 0 or less.
    static FrameAnimation* create(const std::vector<std::string>& files, float frameTime, unsigned loops = 1);
    bool init(const std::vector<std::string>& files, float frameTime, unsigned loops);

    FrameAnimation* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float t) override;
    const char* kind() const override { return "FrameAnimation"; }

    size_t getFrameCount() const { return files_.size(); }
    // The frame shown last, or -1 before the first.
    long getCurrentFrame() const { return current_; }

private:
    void show(size_t frame);

    std::vector<std::string> files_;
    std::vector<RefPtr<Texture>> textures_;  // null for an image that could not be loaded
    float frameTime_ = 0.0f;
    unsigned loops_ = 1;
    long current_ = -1;
};

}  // namespace engine
