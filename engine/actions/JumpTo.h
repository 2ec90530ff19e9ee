#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps to a point; the offset is taken at the start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;
    const char* kind() const override { return "JumpTo"; }

private:
    Vec2 end_;
};

}  // namespace engine
