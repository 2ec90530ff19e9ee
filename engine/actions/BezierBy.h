#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Moves along a cubic Bézier curve whose points are offsets from the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "BezierBy"; }

protected:
    BezierConfig config_;
    Vec2 start_;
};

}  // namespace engine
