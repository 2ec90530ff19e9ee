/*
 * Fixes FadeTo's end at 0; the reverse is a FadeIn of equal duration, which goes to 255 whatever
 * the opacity was before.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/base/Create.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return createObject<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
    return FadeTo::init(duration, 0);
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
