#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Adds an angle (degrees, clockwise) to the target's rotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool init(float duration, float angle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "RotateBy"; }

private:
    float angle_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace engine
