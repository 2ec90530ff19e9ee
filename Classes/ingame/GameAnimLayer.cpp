#include "ingame/GameAnimLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kPeakScale = 1.2f;
constexpr float kSideMargin = 5.0f;
constexpr float kPi = 3.14159265358979f;
constexpr engine::Color4B kBannerInnerOutline(64, 149, 255, 255);

// A banner line: white with a black outline, and the same text inside with a blue one.
engine::Label* bannerLine(const std::string& key, int size) {
    engine::Label* outer = UIResMgr::creatFontLabel(key, size, 0, white_color, black_color, 4, shadow_color,
                                                    engine::Size(0.0f, -1.0f));
    engine::Label* inner = UIResMgr::creatFontLabel(key, size, 0, white_color, kBannerInnerOutline, 3,
                                                    shadow_color, engine::Size(0.0f, -1.0f));
    const engine::Size box = outer->getContentSize();
    inner->setPosition(box.width / 2.0f, box.height / 2.0f);
    outer->addChild(inner);
    return outer;
}

}  // namespace

GameAnimLayer* GameAnimLayer::create() {
    return engine::createObject<GameAnimLayer>();
}

void GameAnimLayer::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
}

void GameAnimLayer::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void GameAnimLayer::update(float) {
    for (size_t i = 0; i < flyers_.size() && i < lastPositions_.size(); ++i) {
        if (engine::Node* flyer = flyers_[i].get()) {
            const engine::Vec2 at = flyer->getPosition();
            const engine::Vec2 last = lastPositions_[i];
            flyer->setRotation(std::atan2(at.y - last.y, at.x - last.x) * (-180.0f / kPi));
            lastPositions_[i] = at;
        }
    }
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
        if (!icon) {
            icon = engine::Node::create();
        }
        icon->setScale(0.5f);
        icon->setPosition(start);
        addChild(icon);
        const engine::Vec2 control((start.x + target.x) / 2.0f, start.y - 100.0f);
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::Delay::create(0.1f * static_cast<float>(i)),
            engine::BezierTo::create(0.5f, engine::BezierConfig{control, control, target})};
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
    if (engine::SkeletonNode* finger = finger_.get()) {
        finger->removeFromParent();
    }
    finger_ = engine::WeakPtr<engine::SkeletonNode>();
}

void GameAnimLayer::removeFingerMoveAnim() {
    if (engine::Node* finger = fingerMove_.get()) {
        finger->removeFromParent();
    }
    fingerMove_ = engine::WeakPtr<engine::Node>();
}

void GameAnimLayer::flyStar(const engine::Vec2& from, const engine::Vec2& to, std::function<void()> done) {
    const engine::Vec2 start = convertToNodeSpace(from);
    const engine::Vec2 end = convertToNodeSpace(to);
    engine::Sprite* star = engine::Sprite::create(std::string(kImagePrefix) + "xingxing1.png");
    if (!star) {
        star = engine::Sprite::create();
    }
    star->setPosition(start);
    addChild(star);
    if (engine::ParticleSystem* trail = engine::ParticleSystem::create("particles/particle_tuowei2.plist")) {
        const engine::Size size = star->getContentSize();
        trail->setScale(2.0f);
        trail->setPosition(size.width / 2.0f, size.height / 2.0f);
        trail->setDuration(engine::ParticleSystem::kDurationForever);
        star->addChild(trail, -1);
    }
    const engine::Vec2 control((start.x + end.x) / 2.0f, start.y - 100.0f);
    star->runAction(
        engine::Sequence::create({engine::Delay::create(0.1f),
                                  engine::BezierTo::create(1.0f, engine::BezierConfig{control, control, end}),
                                  engine::Call::create([done = std::move(done)] {
                                      if (done) {
                                          done();
                                      }
                                  }),
                                  engine::RemoveSelf::create()}));
}

void GameAnimLayer::flyScoreParticle(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Random* random = engine::Random::getInstance();
    const int count = random->intInRange(3, 5);
    const float scale = 0.3f + static_cast<float>(random->unit()) * 0.5f;
    ZTUtilities::flySpriteToTarget(count, from, to, std::string(kImagePrefix) + "lizi_yuan.png", 0.0f, scale,
                                   scale, nullptr);
}

void GameAnimLayer::showCollectTrasure(bool skipFlight, const engine::Vec2& from, const engine::Vec2& to,
                                       std::function<void()> done) {
    engine::SkeletonNode* chest =
        engine::SkeletonNode::create("spines/baoxiang1.json", "spines/baoxiang1.atlas", 1.0f);
    chest->setPosition(convertToNodeSpace(from));
    chest->playAnimation(0, "dakai", false);
    chest->queueAnimation(0, "daiji", true, 0.0f);
    addChild(chest);
    engine::WeakPtr<GameAnimLayer> self(this);
    auto flight = [self, skipFlight, to, done = std::move(done)](engine::Node* box) {
        GameAnimLayer* layer = self.get();
        if (skipFlight || !layer) {
            if (done) {
                done();
            }
            return;
        }
        engine::SkeletonNode* wheel = UI_Creator::createDialSpine(1.0f, 1.0f);
        UI_Creator::dialSpineDoAnim(wheel, 2, true);
        wheel->setPosition(box->getPosition());
        wheel->setScale(0.0f);
        layer->addChild(wheel);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 middle =
            layer->convertToNodeSpace(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f));
        wheel->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::MoveTo::create(0.5f, middle), engine::ScaleTo::create(0.5f, 2.0f)}),
             engine::Delay::create(0.5f), engine::Call::create([self, wheel, to] {
                 if (GameAnimLayer* still = self.get()) {
                     wheel->runAction(
                         engine::Spawn::create({engine::MoveTo::create(0.5f, still->convertToNodeSpace(to)),
                                                engine::ScaleTo::create(0.5f, 0.0f)}));
                 }
             }),
             engine::Delay::create(0.5f), engine::Call::create([done] {
                 if (done) {
                     done();
                 }
                 ZTUtilities::playEffect("sound/bonus.mp3");
             }),
             engine::RemoveSelf::create()}));
    };
    chest->runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Call::create([chest, flight] { flight(chest); }),
         engine::ScaleTo::create(1.0f, 0.0f), engine::RemoveSelf::create()}));
}

void GameAnimLayer::showBestScoreAtStart() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ColorLayer* cover = ZTUtilities::addColorPopLayer(this, 0.0f, engine::Vec2(), 10);

    engine::Label* title = bannerLine("finish_bestd", 60);
    title->setDimensions(window.width - 20.0f, 80.0f);
    title->setOverflow(engine::Label::Overflow::Shrink);
    title->setPosition(-title->getContentSize().width / 2.0f, window.height / 2.0f + 100.0f);
    cover->addChild(title);
    title->runAction(engine::Sequence::create(
        {engine::Delay::create(0.2f),
         engine::MoveTo::create(0.3f, engine::Vec2(window.width / 2.0f + 100.0f, title->getPositionY())),
         engine::MoveTo::create(0.2f, engine::Vec2(window.width / 2.0f, title->getPositionY()))}));

    const int best = GameDataService::getGameInstance()->getBestScore();
    engine::Label* score = bannerLine(ZTUtilities::getScoreString(best, false), 60);
    score->setPosition(window.width + score->getContentSize().width / 2.0f, window.height / 2.0f);
    cover->addChild(score);
    score->runAction(engine::Sequence::create(
        {engine::Delay::create(0.7f),
         engine::MoveTo::create(0.3f, engine::Vec2(window.width / 2.0f - 100.0f, score->getPositionY())),
         engine::MoveTo::create(0.2f, engine::Vec2(window.width / 2.0f, score->getPositionY()))}));
    ZTUtilities::DoVanishAnim(title, 1.9f, 0.0f, 0.0f, true);
    ZTUtilities::DoVanishAnim(score, 1.9f, 0.0f, 0.0f, true);

    engine::Label* beat = bannerLine("fb_button", 72);
    beat->setPosition(window.width / 2.0f, window.height / 2.0f + 50.0f);
    beat->setScale(0.0f);
    cover->addChild(beat);
    beat->runAction(
        engine::Sequence::create({engine::Delay::create(1.9f), engine::ScaleTo::create(0.15f, 1.1f),
                                  engine::ScaleTo::create(0.15f, 0.95f), engine::ScaleTo::create(0.1f, 1.05f),
                                  engine::ScaleTo::create(0.1f, 1.0f)}));

    cover->runAction(engine::Sequence::create(
        {engine::Delay::create(3.1f),
         engine::Call::create([cover] { ZTUtilities::NodePlayFadeOut(cover, 0.3f); }),
         engine::ScaleTo::create(0.3f, 0.0f), engine::RemoveSelf::create()}));
}
