// The shared helper's flights: coins, experience, score sparks and prizes flying to their counters, and
// where the coin counter is. Kept apart from ZTUtilities.cpp because finding the coin counter reads the
// live hall and more-games screens, which use the helper themselves: this file, which nothing
// includes, is the one place where the helper looks up at them.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "hall/UI_HallScene.h"
#include "sdk/core/StringUtil.h"
#include "shopui/UI_GameCenterScene.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kCoinImage = "UI/start/jinbi.png";
constexpr const char* kExpImage = "UI/start/exp.png";
constexpr const char* kCollectSound = "sound/collectGems.mp3";
constexpr int kFlightZ = 199;
constexpr int kSparkZ = 198;
constexpr int kCollectIconZ = 297;
constexpr int kCollectLabelZ = 298;
constexpr int kCollectIcons = 15;
// Seconds from the start of a reward dialog's coin flight to the moment its last coin lands.
constexpr float kRewardFlightSeconds = 0.9f;

// r: the C library's rand() over 2^31, drawn afresh at each use.
double r() {
    return static_cast<double>(std::rand()) / 2147483648.0;
}

// (2r − 1) × k: uniform in [−k, k).
float spread(float k) {
    return static_cast<float>((2.0 * r() - 1.0) * k);
}

engine::FiniteTimeAction* callStep(std::function<void()> callback) {
    return engine::Call::create(callback ? std::move(callback) : [] {});
}

// One icon of a coin stream: it appears scattered about the start, waits longer the higher it starts,
// drops a little and streams into the target. The spread draws come in a fixed order: x, then y of the
// start, then x, then y of the drop.
engine::Sprite* streamIcon(const std::string& image, const engine::Vec2& from, const engine::Vec2& to,
                           float scale, float spreadX, float spreadY, float startDelay, float extraDelay,
                           std::function<void()> landed) {
    engine::Sprite* icon = engine::Sprite::create(image);
    if (!icon) {
        return nullptr;
    }
    icon->setScale(scale * 0.8f);
    const float x = spread(spreadX);
    const float y = spread(spreadY);
    icon->setPosition(engine::Vec2(from.x + x, from.y + y));
    icon->setOpacity(0);
    // Icons that start lower leave earlier; a stream with no height leaves all at once.
    const float wait =
        spreadY > 0.0f
            ? std::clamp((icon->getPositionY() - from.y + spreadY) * 0.4f / (2.0f * spreadY), 0.0f, 0.4f)
            : 0.0f;
    const float dropX = spread(10.0f);
    const float dropY = spread(5.0f) - 50.0f;
    icon->runAction(
        engine::Sequence::create({engine::Delay::create(startDelay), engine::FadeIn::create(0.15f),
                                  engine::Delay::create(wait + 0.15f + extraDelay),
                                  engine::MoveBy::create(0.1f, engine::Vec2(dropX, dropY)),
                                  engine::EaseIn::create(engine::MoveTo::create(0.4f, to), 3.0f),
                                  callStep(std::move(landed)), engine::RemoveSelf::create()}));
    return icon;
}

// "+<amount>" in the white bold picture font, scaled to 0.8 and centred.
OVImageLabelSpriteFormated* amountLabel(int amount) {
    OVImageLabelSpriteFormated* label = UIResMgr::creatWhiteMBoldFontLabel(kOVImageLabelCenter);
    if (!label) {
        return nullptr;
    }
    label->setScale(0.8f);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setText(nimbo::StringUtil::format("+%d", amount).c_str());
    return label;
}

// The amount label plays the collect sound as the stream arrives, then shrinks away.
void collectAndGo(engine::Node* label, float wait) {
    label->runAction(engine::Sequence::create(
        {engine::Delay::create(wait), engine::Call::create([] { ZTUtilities::playEffect(kCollectSound); }),
         engine::Delay::create(0.2f), engine::ScaleTo::create(0.3f, 0.0f), engine::RemoveSelf::create()}));
}

void postCoinsChanged() {
    engine::NotificationCenter::getInstance()->postNotification(gamenotifications::kCoinsChanged);
}

// The world position of a top bar's coin icon, when it has one.
bool iconInWorld(const engine::Sprite* icon, engine::Vec2& out) {
    if (!icon || !icon->getParent()) {
        return false;
    }
    out = icon->getParent()->convertToWorldSpace(icon->getPosition());
    return true;
}

}  // namespace

int ZTUtilities::collectShare(int amount, int icon) {
    if (amount > kCollectIcons) {
        const int each = amount / kCollectIcons;
        return icon < kCollectIcons - 1 ? each : amount - (kCollectIcons - 1) * each;
    }
    return icon < amount ? 1 : 0;
}

void ZTUtilities::flyGemsToTop(int amount, const engine::Vec2& from, const engine::Vec2& to,
                               const std::string& image, float delay, float extraDelay, float scale,
                               bool notifyCoins, int count, float spreadX, float spreadY) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    const bool isExp = image == LocalizedMgr::getLocalizedFile(kExpImage);
    const bool notifies = image == kCoinImage && notifyCoins;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* icon =
            streamIcon(image, from, to, scale, spreadX, spreadY, i * 0.02f + delay, extraDelay,
                       notifies ? std::function<void()>(postCoinsChanged) : nullptr);
        if (icon) {
            scene->addChild(icon, kFlightZ);
        }
    }

    // The holder stays, empty, until the scene ends.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(engine::Vec2(from.x, from.y - (spreadY + 30.0f)));
    scene->addChild(holder, kFlightZ);
    OVImageLabelSpriteFormated* label = amountLabel(amount);
    if (!label) {
        return;
    }
    if (isExp) {
        // The label and the experience icon beside it stay centred together.
        if (engine::Sprite* exp = engine::Sprite::create("UI/common/EXP1.png")) {
            const float iconWidth = exp->getContentSize().width;
            exp->setPosition(
                engine::Vec2(label->getLableContenSize().width * 0.5f + iconWidth * 0.5f + 9.0f, 0.0f));
            label->addChild(exp);
            label->setPosition(engine::Vec2(-iconWidth * 0.5f, -5.0f));
        }
    }
    holder->addChild(label);
    collectAndGo(label, delay + 0.8f + extraDelay);
}

void ZTUtilities::CollectGemsAnim(int amount, const engine::Vec2& from, const engine::Vec2& to) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    for (int i = 0; i < kCollectIcons; ++i) {
        // Each icon pays its share as it lands: a flight cut short by a scene change pays only what
        // landed.
        const int share = collectShare(amount, i);
        engine::Sprite* icon = streamIcon(kCoinImage, from, to, 1.0f, 50.0f, 30.0f, i * 0.02f, 0.0f, [share] {
            GameDataService* data = GameDataService::getGameInstance();
            data->setCurrentCoins(data->getCurrentCoins() + share, true, 99, 99);
        });
        if (icon) {
            scene->addChild(icon, kCollectIconZ);
        }
    }
    if (OVImageLabelSpriteFormated* label = amountLabel(amount)) {
        label->setPosition(engine::Vec2(from.x, from.y - 60.0f));
        scene->addChild(label, kCollectLabelZ);
        collectAndGo(label, 0.8f);
    }
}

void ZTUtilities::flySpriteToTarget(int count, const engine::Vec2& from, const engine::Vec2& to,
                                    const std::string& image, float delay, float minScale, float maxScale,
                                    std::function<void()> callback) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || count < 1) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Sprite* spark = engine::Sprite::create(image);
        if (!spark) {
            continue;
        }
        const float x = spread(30.0f);
        const float y = spread(30.0f);
        spark->setPosition(engine::Vec2(from.x + x, from.y + y));
        spark->setScale(minScale +
                        (maxScale - minScale) * static_cast<float>(engine::Random::getInstance()->unit()));
        spark->setOpacity(0);
        const float wait =
            std::clamp((spark->getPositionY() - from.y + 30.0f) * 0.25f / 60.0f, 0.0f, 0.25f) + delay;
        const float dropX = spread(10.0f);
        const float dropY = spread(20.0f) - 40.0f;
        // Only the first spark to arrive calls back.
        spark->runAction(
            engine::Sequence::create({engine::Delay::create(wait), engine::FadeIn::create(0.25f),
                                      engine::MoveBy::create(0.12f, engine::Vec2(dropX, dropY)),
                                      engine::EaseIn::create(engine::MoveTo::create(0.48f, to), 3.0f),
                                      callStep(i == 0 ? callback : nullptr), engine::RemoveSelf::create()}));
        scene->addChild(spark, kSparkZ);
    }
}

void ZTUtilities::flyBgToBag(const engine::Vec2& from, const engine::Vec2& to, const std::string& image,
                             float delay, float scale, std::function<void()> callback) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Sprite* prize = scene ? engine::Sprite::create(image) : nullptr;
    if (!prize) {
        return;
    }
    prize->setPosition(from);
    prize->setScale(scale);
    scene->addChild(prize, kFlightZ);
    engine::BezierConfig curve;
    curve.control1 = engine::Vec2(from.x, from.y + 550.0f);
    curve.control2 = engine::Vec2(to.x - 50.0f, to.y);
    curve.end = to;
    prize->runAction(engine::Sequence::create(
        {engine::Delay::create(delay),
         engine::Spawn::create({engine::RotateBy::create(0.8f, 600.0f), engine::ScaleTo::create(0.8f, 0.05f),
                                engine::BezierTo::create(0.8f, curve)}),
         engine::FadeOut::create(0.05f), engine::Delay::create(0.2f), callStep(std::move(callback)),
         engine::RemoveSelf::create()}));
}

void ZTUtilities::flyRewardCoins(engine::Node* dialog, int amount, const engine::Vec2& from,
                                 const engine::Vec2& to, std::function<void()> then) {
    flyGemsToTop(amount, from, to == engine::Vec2() ? getTopGemsIconPtW() : to, kCoinImage, 0.0f, 0.0f, 1.0f,
                 false, kCollectIcons, 50.0f, 30.0f);
    dialog->runAction(engine::Sequence::create(
        {engine::Delay::create(kRewardFlightSeconds), engine::Call::create(std::move(then))}));
}

engine::Vec2 ZTUtilities::getTopGemsIconPtW() {
    GameInterface* game = GameInterface::GetInstance();
    if (game->IsInGame()) {
        return game->GetTopGemIconPos();
    }
    engine::Vec2 world;
    if (UI_GameCenterScene::instance && iconInWorld(UI_GameCenterScene::instance->getTopCoinIcon(), world)) {
        return world;
    }
    if (UI_HallScene::instance && iconInWorld(UI_HallScene::instance->getTopCoinIcon(), world)) {
        return world;
    }
    return engine::Vec2();
}
