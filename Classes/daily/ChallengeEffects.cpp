/*
 * Starts the entry animations on a node its caller owns. Both functions do nothing on null and
 * return at once, while the actions play on.
 */
#include "daily/ChallengeEffects.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace challengeeffects {

void turnAndFadeIn(engine::Node* glow) {
    if (!glow) {
        return;
    }
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    // Set to 0 before the fade is queued, or the glow would show during the 0.02 s wait.
    glow->setOpacity(0);
    glow->runAction(
        engine::Sequence::create({engine::Delay::create(0.02f), engine::FadeTo::create(0.3f, 255)}));
}

void growTo(engine::Node* node, float scale) {
    if (!node) {
        return;
    }
    node->setScale(0.0f);
    node->runAction(
        engine::Sequence::create({engine::Delay::create(0.02f), engine::ScaleTo::create(0.3f, scale)}));
}

}  // namespace challengeeffects
