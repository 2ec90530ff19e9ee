/*
 * Has no settings to copy, so a clone is just a new object; reverse returns the common base type
 * because it yields another kind.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
    const char* kind() const override { return "Hide"; }
};

}  // namespace engine
