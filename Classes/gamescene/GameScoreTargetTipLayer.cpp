/*
 * Shows a ribbon with a title and a number, holds it for a moment and then takes it away in one of
 * three ways. init() reads the game mode from GameModel, builds the ribbon and schedules close(),
 * which picks the exit from the start and high-score flags. Each exit reports through
 * postClosed(), whose guard lets one notification out. In a game with a target the number outlives
 * the ribbon's fade, because it is moved to the parent before it flies.
 */
#include "gamescene/GameScoreTargetTipLayer.h"

#include <string>

#include "app/GameConstants.h"
#include "app/TextFormat.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTitleColour(111, 51, 21, 255);
constexpr engine::Color4B kNumberColour(34, 158, 5, 255);
constexpr engine::Size kShadowOffset(0.0f, -1.0f);

// A picture that fails to load is replaced by an empty sprite, so callers can place it and add
// children without a null check.
engine::Sprite* picture(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(kImagePrefix + name);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Label* titleLabel(const std::string& key, int size, float ribbonWidth) {
    engine::Label* label =
        UIResMgr::creatFontLabel(key, size, 0, kTitleColour, white_color, 0, shadow_color, kShadowOffset);
    ZTUtils::ScaleLabel(label, ribbonWidth * 0.9f);
    return label;
}

}  // namespace

GameScoreTargetTipLayer* GameScoreTargetTipLayer::create(int target, bool isStart,
                                                         const engine::Vec2& flyTo) {
    return engine::createObject<GameScoreTargetTipLayer>(target, isStart, flyTo);
}

bool GameScoreTargetTipLayer::init(int target, bool isStart, const engine::Vec2& flyTo) {
    if (!engine::Layer::init()) {
        return false;
    }
    GameModel* game = GameModel::getInstance();
    flyTo_ = flyTo;
    start_ = isStart;
    const bool roundTarget = game->getIsStageTargetStage();
    // True when none of the three target modes holds; the number is then a record to look at, not
    // a goal, and close() skips the flight.
    highScore_ = !game->getIsScoreTargetStage() && !game->isCollectTargetScore() && !roundTarget;

    DialogShell::open(this, {DialogShell::kNoBackground});

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    ribbon_ = picture("hengtiao.png");
    // Stretched to the full visible width at its own height. The children below are placed in the
    // ribbon's coordinates, so its size has to be settled first.
    ribbon_->setContentSize(engine::Size(visible.width, ribbon_->getContentSize().height));
    ribbon_->setPosition(visible.width * 0.5f, visible.height * 0.6f);
    addChild(ribbon_);
    const engine::Size ribbon = ribbon_->getContentSize();
    const engine::Vec2 centre(ribbon.width * 0.5f, ribbon.height * 0.5f);

    // Later choices override earlier ones. The round title therefore replaces the congratulation
    // as well as the start title, while the high-score and round cases exclude each other.
    std::string key = isStart ? "finish_targetscore" : "target_congtrats";
    if (highScore_) {
        key = "target_high_score";
    }
    if (roundTarget) {
        key = "target_title";
    }
    engine::Label* title = titleLabel(key, 40, ribbon.width);
    title->setPosition(ribbon.width * 0.5f, ribbon.height * 0.77f);
    ribbon_->addChild(title);

    engine::Sprite* glow = picture("huangguang.png");
    glow->setPosition(centre);
    ribbon_->addChild(glow);

    // A round game shows a sentence with the round count in it, hence the smaller font size below;
    // the other modes show the bare number.
    const std::string number = roundTarget
                                   ? textformat::format(LocalizedMgr::getLocalizedString("target_round_tips"),
                                                        game->getGameStageTargetNum())
                                   : std::to_string(target);
    number_ = UIResMgr::creatStringLabel(number, roundTarget ? 40 : 70, 0, kNumberColour, kTitleColour, 2,
                                         shadow_color, kShadowOffset);
    ZTUtils::ScaleLabel(number_, ribbon.width * 0.8f);
    number_->setPosition(centre);
    ribbon_->addChild(number_, 1);

    // At the start there is no bottom line, so the three parts move down 20 to fill the space;
    // otherwise "goal_completed" takes that place.
    if (isStart) {
        for (engine::Node* node : {static_cast<engine::Node*>(title), static_cast<engine::Node*>(glow),
                                   static_cast<engine::Node*>(number_)}) {
            node->setPositionY(node->getPositionY() - 20.0f);
        }
    } else {
        engine::Label* done = titleLabel("goal_completed", 30, ribbon.width);
        done->setPosition(ribbon.width * 0.5f, ribbon.height * 0.23f);
        ribbon_->addChild(done);
    }

    // The wait covers the delay, 0.3 s to appear and 1 s to read: close() runs after 1.6 s at the
    // start and after 1.9 s for a congratulation.
    const float delay = isStart ? 0.3f : 0.6f;
    ZTUtilities::DoAppearAnim(ribbon_, delay, 0.3f, 1.0f);
    scheduleOnce([this](float) { close(); }, delay + 0.3f + 1.0f, "_CloseScoreTargetTip");
    return true;
}

void GameScoreTargetTipLayer::close() {
    if (start_ && highScore_) {
        // Nothing flies here, so listeners are told at once and play can begin while the ribbon is
        // still fading.
        postClosed(true);
        ZTUtilities::DoVanishAnim(this, 0.0f, 0.4f, 1.0f, true);
        return;
    }
    if (start_) {
        flyScoreTarget();
        ZTUtilities::DoVanishAnim(this, 0.2f, 0.4f, 1.0f, false);
        return;
    }
    // The 0.6 s delay below equals this 0.4 + 0.2 s, so the notification and the removal come once
    // the ribbon has gone.
    ZTUtilities::DoVanishAnim(this, 0.4f, 0.2f, 1.0f, false);
    runAction(engine::Sequence::create({engine::Delay::create(0.6f), engine::Call::create([this] {
                                            postClosed(false);
                                            removeFromParent();
                                        })}));
}

void GameScoreTargetTipLayer::flyScoreTarget() {
    engine::Node* parent = getParent();
    if (!number_ || !parent) {
        return;
    }
    // Under the layer's own parent, the number is no longer part of the layer that close() fades
    // out; one step higher in z, it is drawn above it.
    ZTUtils::ChangeParent(number_, parent, getLocalZOrder() + 1);
    engine::Label* number = number_;
    // Cleared because the number now belongs to the parent and removes itself; a second call then
    // returns at the top.
    number_ = nullptr;
    // The layer may be taken away before the number lands; the number still lands and goes.
    engine::WeakPtr<GameScoreTargetTipLayer> self(this);
    number->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.6f, flyTo_), engine::ScaleTo::create(0.6f, 0.0f)}),
         engine::Call::create([self] {
             if (GameScoreTargetTipLayer* layer = self.get()) {
                 // Posting comes first, since it uses the layer's members and the removal may
                 // destroy the layer.
                 layer->postClosed(true);
                 layer->removeFromParent();
             }
         }),
         engine::RemoveSelf::create()}));
}

void GameScoreTargetTipLayer::postClosed(bool start) {
    if (posted_) {
        return;
    }
    // Set before posting, so that a listener whose work leads back here does not cause a second
    // notification.
    posted_ = true;
    bool flag = start;
    engine::NotificationCenter::getInstance()->postNotification(kClosedNotification, &flag);
}
