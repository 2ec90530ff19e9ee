/*
 * A FadeTo that needs just a duration; it starts from the target's current opacity, not from 0.
 */
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;
    const char* kind() const override { return "FadeIn"; }
};

}  // namespace engine
