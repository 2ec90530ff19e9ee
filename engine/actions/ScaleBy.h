#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale at the start by factors in x and y.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    const char* kind() const override { return "ScaleBy"; }

private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
};

}  // namespace engine
