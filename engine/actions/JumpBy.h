#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves by an offset while jumping: start + offset × t + (0, height × 4f(1 − f)), f = frac(t × jumps).
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& offset, float height, int jumps);
    bool init(float duration, const Vec2& offset, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "JumpBy"; }

protected:
    Vec2 offset_;
    Vec2 start_;
    float height_ = 0.0f;
    int jumps_ = 1;
};

}  // namespace engine
