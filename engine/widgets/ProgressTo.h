#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Moves a progress timer's percentage from its value at the start to a target (kept within 0 to 100).
// A duration of 0 or less gets there in the first frame.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);

    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "ProgressTo"; }

private:
    float to_ = 0.0f;
    float from_ = 0.0f;
};

}  // namespace engine
