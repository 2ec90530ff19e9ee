/*
 * Runs a glow through repeated rises. initPara picks the picture, place, path and move time,
 * playAnimation builds the actions from them, and moveFinish, called at the end of the run, does
 * both again. The first initPara has to come before the first playAnimation, or the glow has no
 * path to follow.
 */
#include "toolkit/LightSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "sdk/core/StringUtil.h"

namespace {
// The numbers of the glow pictures "bgAnim/2/2_<n>.png", picked by a draw.
constexpr int kPictures[10] = {15, 16, 17, 18, 15, 16, 17, 18, 16, 17};
}  // namespace

LightSprite* LightSprite::create(const std::string& file) {
    return engine::createObject<LightSprite>(file);
}

bool LightSprite::init(const std::string& file) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    return true;
}

void LightSprite::initPara() {
    engine::Random* random = engine::Random::getInstance();
    // A picture that is missing keeps the current one.
    setTexture(nimbo::StringUtil::format("bgAnim/2/2_%d.png", kPictures[random->nonNegativeInt() % 10]));
    // From 0.01 to 1.10 of the width, so a glow may start a little beyond the right edge.
    const float x = static_cast<float>(0.01 + 1.09 * random->unit()) * window_.width;
    const float y = static_cast<float>(0.55 * random->unit()) * window_.height;
    setPosition(engine::Vec2(x, y));
    const float rise = 200.0f + static_cast<float>(random->intInRange(0, 200));
    const float sway = 150.0f + static_cast<float>(random->intInRange(0, 100));
    const float side = random->intInRange(0, 100) <= 50 ? -1.0f : 1.0f;
    path_.end = engine::Vec2(0.0f, rise);
    // The control points lie at half the rise on opposite sides, which bends the path into an S
    // that ends straight above its start: with rise 300, sway 200 and side -1 they are (-200, 150)
    // and (200, 150).
    path_.control1 = engine::Vec2(side * sway, rise / 2.0f);
    path_.control2 = engine::Vec2(-side * sway, rise / 2.0f);
    moveTime_ = 3.0f + 0.1f * static_cast<float>(random->intInRange(50, 80));
}

void LightSprite::playAnimation() {
    // The inner sequence lasts exactly as long as the curve: for a 9 s move the fade out starts at
    // 8.75 s and ends with it. The move time must therefore stay above 0.25 s.
    runAction(engine::Sequence::create(
        {engine::Delay::create(delayTime_),
         engine::Spawn::create({engine::FadeIn::create(0.15f), engine::BezierBy::create(moveTime_, path_),
                                engine::Sequence::create({engine::Delay::create(moveTime_ - 0.25f),
                                                          engine::FadeOut::create(0.25f)})}),
         engine::Call::create([this] { moveFinish(); })}));
}

void LightSprite::moveFinish() {
    initPara();
    // A pause of 0.4 to 0.7 s in steps of 0.1.
    delayTime_ = 0.4f + 0.1f * static_cast<float>(engine::Random::getInstance()->nonNegativeInt() % 4);
    stopAllActions();
    playAnimation();
}
