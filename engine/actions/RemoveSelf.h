#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent, with clean-up, through the node's removeFromParent.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }

    RemoveSelf* clone() const override { return create(); }
    void update(float t) override;
    const char* kind() const override { return "RemoveSelf"; }
};

}  // namespace engine
