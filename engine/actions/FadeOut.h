/*
 * A FadeTo that needs just a duration; it starts from the target's current opacity, not from 255.
 */
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    const char* kind() const override { return "FadeOut"; }
};

}  // namespace engine
