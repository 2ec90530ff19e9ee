/*
 * Moves a streak along its slant every frame and sends it back to the top once it has passed the
 * bottom edge.
 */
#include "toolkit/RainSprite.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

RainSprite* RainSprite::create(const std::string& file, float angle) {
    return engine::createObject<RainSprite>(file, angle);
}

bool RainSprite::init(const std::string& file, float angle) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    angle_ = angle;
    setRotation(angle);
    // Must follow window_ and own_, from which the place is computed.
    resetPos(true);
    speed_ = -static_cast<float>(engine::Random::getInstance()->intInRange(1600, 1800));
    scheduleUpdate();
    return true;
}

void RainSprite::setSpeed(float speed) {
    // A positive speed would move the streak up, where the bottom edge test in update never brings
    // it back.
    speed_ = -std::fabs(speed);
}

void RainSprite::resetPos(bool initial) {
    engine::Random* random = engine::Random::getInstance();
    const float x = static_cast<float>(random->unit()) * window_.width;
    const float y =
        initial ? static_cast<float>(random->unit()) * window_.height : window_.height + 0.51f * own_.height;
    setPosition(engine::Vec2(x, y));
    setOpacity(static_cast<uint8_t>(random->intInRange(80, 120)));
}

void RainSprite::update(float dt) {
    const float radians = angle_ * static_cast<float>(M_PI) / 180.0f;
    const float v = speed_ * dt;
    // At angle 0 a v of -17 is straight down; at 30 degrees it gives about -8.5 across and -14.7
    // down.
    setPosition(engine::Vec2(getPositionX() + std::sin(radians) * v, getPositionY() + std::cos(radians) * v));
    if (getPositionY() <= -0.51f * own_.height) {
        resetPos(false);
    }
}
