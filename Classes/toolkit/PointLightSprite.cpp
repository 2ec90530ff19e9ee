/*
 * Moves a light upwards every frame while a sequence of actions drives its scale and opacity. The
 * two meet in update: an opacity of 0 is the sign that the pulse is over, and resetPos then starts
 * another.
 */
#include "toolkit/PointLightSprite.h"

#include <cmath>

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

PointLightSprite* PointLightSprite::create(const std::string& file, float angle, int) {
    return engine::createObject<PointLightSprite>(file, angle);
}

bool PointLightSprite::init(const std::string& file, float angle) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    angle_ = angle;
    // Needs window_, which must be set before this call.
    resetPos(true);
    speed_ = static_cast<float>(engine::Random::getInstance()->intInRange(20, 30));
    scheduleUpdate();
    return true;
}

void PointLightSprite::resetPos(bool fromBelow) {
    engine::Random* random = engine::Random::getInstance();
    const float x = static_cast<float>(0.05 + 0.9 * random->unit()) * window_.width;
    // From below, the light starts up to 650 points under the bottom edge, so lights made together
    // arrive spread out; otherwise it moves up by 10 to 50 points.
    const float y = fromBelow ? static_cast<float>(-650.0 + 650.0 * random->unit())
                              : getPositionY() + static_cast<float>(10.0 + 40.0 * random->unit());
    setPosition(engine::Vec2(x, y));
    setOpacity(static_cast<uint8_t>(random->intInRange(0, 120)));
    targetOpacity_ = random->intInRange(200, 255);
    const double u1 = random->unit();
    const double u2 = random->unit();
    targetScale_ = static_cast<float>(1.0 + 2.0 * u2);
    setScale(static_cast<float>(0.3 * u1));
    // A light can be reset in mid-pulse, on leaving the window; its old sequence would otherwise
    // go on changing scale and opacity beside the new one.
    stopAllActions();
    const float rise = static_cast<float>(1.0 + 0.5 * random->unit());
    const float fade = static_cast<float>(1.0 + random->unit());
    // Swelling and brightening share one duration of 1 to 1.5 s; with the 2 s hold and a fade of 1
    // to 2 s, a pulse lasts 4 to 5.5 s.
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(rise, targetScale_),
                                engine::FadeTo::create(rise, static_cast<uint8_t>(targetOpacity_))}),
         engine::Delay::create(2.0f), engine::FadeOut::create(fade)}));
}

void PointLightSprite::update(float dt) {
    const float v = speed_ * dt;
    const float radians = angle_ * static_cast<float>(M_PI) / 180.0f;
    // The angle adds sideways drift without slowing the rise: at 30 degrees and v = 10 the light
    // moves 5 across and 10 up.
    setPosition(engine::Vec2(getPositionX() + v * std::sin(radians), getPositionY() + v));
    // Follows the current scale: a picture 40 wide at scale 2 must be 80 points past an edge
    // before it starts again.
    const float reach = own_.width * getScale();
    if (getOpacity() == 0) {
        // Its pulse has ended.
        resetPos(false);
    } else if (getPositionY() > window_.height + reach || getPositionX() > window_.width + reach ||
               getPositionX() < -reach) {
        resetPos(true);
    }
}
