/*
 * Drifts a cloud sideways on each update and brings it round again. init reads the window and
 * picture sizes once, and update works out the edges from them.
 */
#include "toolkit/CloudSprite.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

CloudSprite* CloudSprite::create(const std::string& file) {
    return engine::createObject<CloudSprite>(file);
}

bool CloudSprite::init(const std::string& file) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    scheduleUpdate();
    return true;
}

void CloudSprite::setSpeed(float speed) {
    speed_ = std::fabs(speed);
}

void CloudSprite::update(float dt) {
    const float x0 = getPositionX();
    float x = x0 + speed_ * dt * static_cast<float>(direction_);
    const float half = 0.51f * own_.width;
    // The test uses the position before this step: with a 640 window and a 200 picture, half is
    // 102, and a cloud at 742 restarts at −102.
    if (direction_ == 1 && x0 >= window_.width + half) {
        x = -half;
    } else if (direction_ == -1 && x0 <= -window_.width - half) {
        x = window_.width + half;
    }
    setPositionX(x);
}
