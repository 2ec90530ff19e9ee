#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's own opacity to a value; intermediate values are truncated to integers and the
// last frame sets the target exactly.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* kind() const override { return "FadeTo"; }

protected:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

}  // namespace engine
