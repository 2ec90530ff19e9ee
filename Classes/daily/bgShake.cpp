/*
 * Moves the target to its start position plus a random offset at every step; the offsets do not
 * add up, so the target never drifts away.
 */
#include "daily/bgShake.h"

#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace {
// (2, 2) is listed twice and so comes up twice as often as any other offset.
const engine::Vec2 kOffsets[10] = {{-2, -2}, {-1, -2}, {1, 2},  {2, 2}, {2, -2},
                                   {2, 2},   {2, 0},   {-2, 0}, {0, 2}, {0, -2}};
}  // namespace

bgShake* bgShake::create(float duration, const engine::Vec2& origin) {
    return engine::createObjectBuiltBy<bgShake>(
        [&](bgShake& action) { return action.initWithDuration(duration, origin); });
}

bgShake* bgShake::createWithStrength(float duration, const engine::Vec2& origin) {
    return create(duration, origin);
}

bool bgShake::initWithDuration(float duration, const engine::Vec2& origin) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    origin_ = origin;
    return true;
}

bgShake* bgShake::clone() const {
    return create(duration_, origin_);
}

void bgShake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Replaces the origin given at creation, so a clone also shakes around wherever its own target
    // stands.
    origin_ = target->getPosition();
}

void bgShake::update(float) {
    if (stopped_ || !getTarget()) {
        return;
    }
    const int k = engine::Random::getInstance()->nonNegativeInt() % 10;
    getTarget()->setPosition(origin_ + kOffsets[k]);
}

void bgShake::stop() {
    stopped_ = true;
    if (getTarget()) {
        // Done before the base class stops, while the target is still set.
        getTarget()->setPosition(origin_);
    }
    ActionInterval::stop();
}
