#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by an offset, linearly from its position at the start. Moves stack: whatever else
// moved the target since the previous step (another move, an arc) is kept, so moves running side by
// side add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& offset);
    bool init(float duration, const Vec2& offset);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "MoveBy"; }

protected:
    Vec2 offset_;
    Vec2 start_;
    Vec2 previous_;  // the position this action set last
};

}  // namespace engine
