/*
 * Fixes FadeTo's end at 255; the reverse is a FadeOut of equal duration, which does not bring back
 * the opacity held before.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/base/Create.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return createObject<FadeIn>(duration);
}

bool FadeIn::init(float duration) {
    return FadeTo::init(duration, 255);
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace engine
