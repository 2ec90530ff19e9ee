/*
 * Moves a meteor along its slant frame by frame in update, with actions used only for the fade and
 * the wait. resetPos places it and sets armed_; crossing 0.4 of the window's height clears armed_
 * and starts the sequence that ends in resetPos.
 */
#include "toolkit/MeteorSprite.h"

#include <cmath>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

MeteorSprite* MeteorSprite::create(const std::string& file, float angle, float startDelay) {
    return engine::createObject<MeteorSprite>(file, angle, startDelay);
}

bool MeteorSprite::init(const std::string& file, float angle, float startDelay) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    angle_ = angle;
    startDelay_ = startDelay;
    setRotation(angle);
    // Needs window_ and own_, so it comes after them.
    resetPos();
    scheduleUpdate();
    return true;
}

void MeteorSprite::setSpeed(float speed) {
    // Lasts until the next resetPos, which draws a new speed.
    speed_ = -std::fabs(speed);
}

void MeteorSprite::resetPos() {
    engine::Random* random = engine::Random::getInstance();
    const float x = static_cast<float>(1.2 + 1.2 * random->unit()) * window_.width;
    const float y = 0.51f * own_.height + static_cast<float>(1.0 + 0.5 * random->unit()) * window_.height;
    setPosition(engine::Vec2(x, y));
    setScale(static_cast<float>(0.5 + 0.5 * random->unit()));
    speed_ = -static_cast<float>(random->intInRange(500, 1000));
    // Also brings the meteor back after the fade out.
    setOpacity(static_cast<uint8_t>(random->intInRange(180, 255)));
    armed_ = true;
}

void MeteorSprite::update(float dt) {
    // Counts down once; later rounds wait in the sequence instead.
    if (startDelay_ > 0.0f) {
        startDelay_ -= dt;
        return;
    }
    const float radians = angle_ * static_cast<float>(M_PI) / 180.0f;
    // With angle 30, speed -800 and dt 0.05, v is -40 and the step is (-20, -34.6): left and down.
    const float v = speed_ * dt;
    setPosition(engine::Vec2(getPositionX() + std::sin(radians) * v, getPositionY() + std::cos(radians) * v));
    // Without armed_ each further frame below the line would start another sequence.
    if (armed_ && getPositionY() <= 0.4f * window_.height) {
        // It keeps moving while it fades and waits.
        armed_ = false;
        const float wait = 8.0f + 4.0f * static_cast<float>(engine::Random::getInstance()->unit());
        runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::Delay::create(wait),
                                            engine::Call::create([this] { resetPos(); })}));
    }
}
