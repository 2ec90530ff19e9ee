#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Skews the target to angles in x and y (degrees), from its skew at the start.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool init(float duration, float skewX, float skewY);

    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "SkewTo"; }

private:
    float endX_ = 0.0f;
    float endY_ = 0.0f;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

}  // namespace engine
