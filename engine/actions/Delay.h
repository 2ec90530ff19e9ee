/*
 * An interval with an empty update, so the inherited clock alone decides when it ends and the
 * target is untouched. Its reverse is an equal wait.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration.
class Delay : public ActionInterval {
public:
    static Delay* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    Delay* clone() const override { return create(duration_); }
    Delay* reverse() const override { return create(duration_); }
    void update(float /*t*/) override {}
    const char* kind() const override { return "Delay"; }
};

}  // namespace engine
