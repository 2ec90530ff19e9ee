/*
 * Declares an instant action that makes its target visible and reverses into an ActionInstant of
 * another type.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
    const char* kind() const override { return "Show"; }
};

}  // namespace engine
