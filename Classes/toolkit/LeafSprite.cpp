/*
 * Drives a leaf through a loop of falls. initPara draws the random values of one fall and stores
 * them in path_ and moveTime_, playAnimation turns them into actions, and moveFinish, the last of
 * those actions, lays out the next fall and starts it. A creator calls initPara and then
 * playAnimation once; from there the leaf keeps itself going.
 */
#include "toolkit/LeafSprite.h"

#include <cstdlib>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {
// Added to the move-time base, picked by a draw.
constexpr float kMoveTimes[10] = {0.4f, 0.23f, 0.16f, 0.35f, 0.15f, 0.3f, 0.2f, 0.36f, 0.58f, 0.66f};
}  // namespace

LeafSprite* LeafSprite::create(const std::string& file) {
    return engine::createObject<LeafSprite>(file);
}

bool LeafSprite::init(const std::string& file) {
    if (!Sprite::init(file)) {
        return false;
    }
    window_ = engine::Director::getInstance()->getVisibleSize();
    own_ = getContentSize();
    // A new leaf has no pictures to pick from, so its list is filled after create.
    textureNames_.clear();
    return true;
}

void LeafSprite::initPara(int direction, float spread, const engine::Vec2&, float moveTimeBase,
                          bool keepParentCoords) {
    direction_ = direction;
    spread_ = spread;
    moveTimeBase_ = moveTimeBase;
    keepParentCoords_ = keepParentCoords;
    engine::Random* random = engine::Random::getInstance();
    // With no pictures to pick from, the leaf keeps the one it has.
    if (!textureNames_.empty()) {
        setTexture(textureNames_[static_cast<size_t>(random->nonNegativeInt()) % textureNames_.size()]);
    }
    setScale(0.55f + 0.01f * static_cast<float>(random->intInRange(0, 45)));
    const float nudge = direction_ >= 1 ? -0.03f : 0.03f;
    engine::Vec2 start(static_cast<float>(random->unit() + nudge) * window_.width, 0.0f);
    // own_ was measured at init, so the margins above and below the window do not follow the
    // picture or scale drawn here.
    start.y = window_.height + static_cast<float>(1.0 + random->unit()) * own_.height;
    // k adds 0.02 to 0.10 to the spread: with direction -1, spread 0.4 and k 30 the fall ends 0.46
    // of the window's width left of its start.
    const float k = static_cast<float>(random->intInRange(10, 50));
    engine::Vec2 end(start.x + static_cast<float>(direction_) * window_.width * (spread_ + 0.002f * k),
                     -own_.height);
    // The leaf must already have a parent and a grandparent here; otherwise the points stay
    // unconverted.
    if (!keepParentCoords_) {
        const engine::Node* parent = getParent();
        const engine::Node* grandparent = parent ? parent->getParent() : nullptr;
        if (grandparent) {
            start = parent->convertToNodeSpace(grandparent->convertToWorldSpace(start));
            end = parent->convertToNodeSpace(grandparent->convertToWorldSpace(end));
        }
    }
    setPosition(start);
    const engine::Vec2 delta(end.x - start.x, end.y - start.y);
    path_.end = delta;
    path_.control1 = engine::Vec2(0.0f, 0.0f);
    // For a delta of (-300, -1000) this is (-36, -800): the leaf first drops steeply and makes
    // most of its way sideways late.
    path_.control2 = engine::Vec2(controlRatios_.x * delta.x, controlRatios_.y * delta.y);
    moveTime_ = moveTimeBase_ + kMoveTimes[random->nonNegativeInt() % 10];
}

void LeafSprite::playAnimation() {
    const float sign = static_cast<double>(std::rand()) / 2147483648.0 >= 0.5 ? 1.0f : -1.0f;
    // The turn is 135 degrees at k = -10 and 270 at k = 20.
    const float k = static_cast<float>(engine::Random::getInstance()->intInRange(-10, 20));
    runAction(engine::Sequence::create(
        {engine::Delay::create(delayTime_), engine::FadeIn::create(0.01f),
         engine::Spawn::create({engine::RotateBy::create(moveTime_, sign * (180.0f + 4.5f * k)),
                                engine::BezierBy::create(moveTime_, path_)}),
         engine::FadeOut::create(0.01f), engine::Call::create([this] { moveFinish(); })}));
}

void LeafSprite::moveFinish() {
    // Must come before playAnimation, which copies the path and move time into the new actions.
    initPara(direction_, spread_, controlRatios_, moveTimeBase_, keepParentCoords_);
    delayTime_ = 1.5f + 1.5f * static_cast<float>(engine::Random::getInstance()->unit());
    stopAllActions();
    playAnimation();
}
