/*
 * Each effect is a child node placed in this layer's space and handed an action sequence that
 * plays it, calls back and removes it, so the layer keeps no list of running effects. World points
 * go through convertToNodeSpace before a child is placed. A callback is a step of such a sequence
 * and is lost if the node is removed first. The one shared piece of state is the weak reference to
 * the finger, which showFingerClickAnim sets and removeFingerClickAnim clears.
 */
#include "ingame/GameAnimLayer.h"

#include <fmt/format.h>

#include "board/GameModel.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/SkeletonNode.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kPeakScale = 1.2f;
constexpr float kSideMargin = 5.0f;

}  // namespace

GameAnimLayer* GameAnimLayer::create() {
    return engine::createObject<GameAnimLayer>();
}

void GameAnimLayer::flyScore(const engine::Vec2& from, int score, float delay, std::function<void()> done) {
    if (score <= 0) {
        return;
    }
    OVImageLabelSpriteFormated* label = ZTUtilities::font_fly_score(kOVImageLabelFiles, kOVImageLabelCenter);
    if (!label) {
        return;
    }
    label->setTextWithSpace(fmt::format("+{}", score).c_str(), -8.0f, kOVImageLabelFiles,
                            kOVImageLabelCenter);

    // Kept on screen at its largest, half its width either side of the point.
    const float width = label->getLableContenSize().width;
    const float window = engine::Director::getInstance()->getWinSize().width;
    engine::Vec2 at = from;
    // Worked out in world coordinates, the space the window's width is compared in. A label 100
    // wide at x = 40 would reach 40 - 60 = -20 at its peak, so it moves 25 to the right, to 65.
    const float left = at.x - kPeakScale / 2.0f * width;
    if (left <= kSideMargin) {
        at.x += kSideMargin - left;
    } else {
        const float right = at.x + kPeakScale / 2.0f * width;
        if (right > window - kSideMargin) {
            at.x -= right - (window - kSideMargin);
        }
    }
    const float cell = GameModel::getInstance()->getNumberCubeSize().height;
    label->setPosition(convertToNodeSpace(at) + engine::Vec2(0.0f, cell));
    addChild(label);

    std::vector<engine::FiniteTimeAction*> rise = {engine::MoveBy::create(0.5f, engine::Vec2(0.0f, cell)),
                                                   engine::FadeOut::create(0.5f),
                                                   engine::ScaleTo::create(0.5f, 0.0f)};
    // A branch of its own beside the fade, so it does not lengthen the rise: the callback comes
    // delay + 0.28 + 0.2 s after the call.
    if (done) {
        rise.push_back(
            engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create(std::move(done))}));
    }
    label->runAction(
        engine::Sequence::create({engine::Delay::create(delay), engine::ScaleTo::create(0.15f, kPeakScale),
                                  engine::ScaleTo::create(0.08f, 0.8f), engine::ScaleTo::create(0.05f, 1.0f),
                                  engine::Spawn::create(rise), engine::RemoveSelf::create()}));
}

void GameAnimLayer::showCollectChallenge(const std::vector<engine::Vec2>& from, const engine::Vec2& to,
                                         std::function<void()> done) {
    const engine::Vec2 target = convertToNodeSpace(to);
    for (size_t i = 0; i < from.size(); ++i) {
        const engine::Vec2 start = convertToNodeSpace(from[i]);
        engine::Node* icon = GameModel::getInstance()->getChallengeIconAni(0);
        // An empty node takes the place of a missing icon, so that the last flight still runs its
        // callback.
        if (!icon) {
            icon = engine::Node::create();
        }
        icon->setScale(0.5f);
        icon->setPosition(start);
        addChild(icon);
        // One point serves as both controls. From (100, 500) to (300, 900) it is (200, 400), which
        // pulls the path below the start first.
        const engine::Vec2 control((start.x + target.x) / 2.0f, start.y - 100.0f);
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::Delay::create(0.1f * static_cast<float>(i)),
            engine::BezierTo::create(0.5f, engine::BezierConfig{control, control, target})};
        // With five points the last icon starts after 0.4 s and lands at 0.9 s.
        if (i + 1 == from.size() && done) {
            steps.push_back(engine::Call::create(done));
        }
        steps.push_back(engine::RemoveSelf::create());
        icon->runAction(engine::Sequence::create(steps));
    }
}

void GameAnimLayer::showFingerClickAnim(const engine::Vec2& at, float scale) {
    engine::SkeletonNode* finger =
        engine::SkeletonNode::create("spines/finger.json", "spines/finger.atlas", 1.0f);
    finger->playAnimation(0, "finger_an", true);
    finger->setPosition(convertToNodeSpace(at));
    finger->setScale(scale);
    addChild(finger);
    finger_ = finger;
}

void GameAnimLayer::removeFingerClickAnim() {
    // The weak reference gives null once the finger is gone, so a second call removes nothing.
    if (engine::SkeletonNode* finger = finger_.get()) {
        finger->removeFromParent();
    }
    finger_ = engine::WeakPtr<engine::SkeletonNode>();
}
