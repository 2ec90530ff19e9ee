#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to an angle by the shorter signed way, ending exactly on that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "RotateTo"; }

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float difference_ = 0.0f;
};

}  // namespace engine
