#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to a point; the offset is taken at the start.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;
    const char* kind() const override { return "MoveTo"; }

private:
    Vec2 end_;
};

}  // namespace engine
