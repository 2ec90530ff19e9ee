#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// A Bézier curve through absolute points, turned into offsets at the start.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;
    const char* kind() const override { return "BezierTo"; }

private:
    BezierConfig absolute_;
};

}  // namespace engine
