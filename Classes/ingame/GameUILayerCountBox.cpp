// The count-down gift box of the bars: its set-up from the stored period and a granted box, its
// entrance, its per-frame label and shakes, and its opening.
#include <algorithm>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "ingame/CDBoxRewardLayer.h"
#include "ingame/GameUILayer.h"
#include "sdk/stats/Sta.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kBoxSeconds = 600.0f;
constexpr float kSettledScale = 0.53f;
constexpr float kShakeSeconds = 3.5f;
constexpr int kGrantedBoxTool = 5;
constexpr engine::Color4B kTimeOutline(22, 0, 28, 255);
constexpr const char* kStartTimingKey = "_CountBoxStartTiming";

}  // namespace

// Works in three steps: settle the stored period, take a granted box, then build the nodes if a
// box is active. The grant comes second, so it wins over a period being resumed. The nodes are
// built only while countBoxNode_ is null.
void GameUILayer::initCountDownBox() {
    GameDataService* player = GameDataService::getGameInstance();
    const double start = player->getCountBoxTimeStamp();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    // A start from an earlier day is cleared before anything can resume it. A start of zero
    // resumes nothing and leaves countBoxActive_ as it was.
    if (ZTUtilities::bPastDays(start, now)) {
        player->clearCountBoxTimeStamp();
        player->resetCountBoxRemainTime();
    } else if (start > 0) {
        countBoxActive_ = true;
        // Taking the smaller value keeps a set-up from giving time back: with 420 s stored and 395
        // s running, the box goes on from 395.
        GameDelegate::countBoxRemainTime =
            std::min(player->getCountBoxRemainTime(), GameDelegate::countBoxRemainTime);
    }
    const std::vector<BrPropId> tools = player->getRewardVector();
    if (!tools.empty() && tools.front() == kGrantedBoxTool) {
        countBoxActive_ = true;
        isGiftCDBox_ = true;
        // Replaces whatever the resume branch chose, so 395 s left becomes 600 again. The new
        // start stamp lets a later set-up find this period.
        GameDelegate::countBoxRemainTime = kBoxSeconds;
        player->setCountBoxTimeStamp();
        player->resetCountBoxRemainTime();
        player->removeRewardTool();
    }
    if (!countBoxActive_ || countBoxNode_) {
        return;
    }

    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    countBoxNode_ = engine::Node::create();
    countBoxNode_->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(countBoxNode_, 5);
    if (engine::SkeletonNode* box = UI_Creator::createCountBoxSpine()) {
        box->setPosition(0.0f, 90.0f);
        countBoxNode_->addChild(box);
        countBoxSpine_ = box;
    }
    countBoxBar_ = engine::Sprite::create(std::string(kImagePrefix) + "blueBar.png");
    // An empty sprite stands in for a missing picture, because the code below and update() use the
    // bar without a null test.
    if (!countBoxBar_) {
        countBoxBar_ = engine::Sprite::create();
    }
    countBoxBar_->setScale(1.8f);
    countBoxBar_->setPosition(0.0f, 93.0f);
    countBoxNode_->addChild(countBoxBar_);
    countBoxLabel_ = UIResMgr::creatFontLabel("", 26, 0, white_color, kTimeOutline, 2, shadow_color,
                                              engine::Size(0.0f, -1.0f));
    countBoxLabel_->setText(
        ZTUtilities::GetTimeString(static_cast<int>(GameDelegate::countBoxRemainTime), false));
    const engine::Size bar = countBoxBar_->getContentSize();
    countBoxLabel_->setPosition(bar.width / 2.0f, bar.height / 2.0f);
    countBoxBar_->addChild(countBoxLabel_);
    countBoxButton_ = engine::ControlButton::create(
        engine::NineSliceSprite::create(std::string(kImagePrefix) + "bigbox.png"));
    // An invisible tap area. It stays disabled until update() sees the time run out, so a running
    // box cannot be opened.
    countBoxButton_->setOpacity(0);
    countBoxButton_->setEnabled(false);
    countBoxButton_->setPosition(0.0f, 205.0f);
    countBoxButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onCountDownBoxClick(sender, event); });
    countBoxNode_->addChild(countBoxButton_);

    // The bag's world position is brought into this layer's space because the box node is this
    // layer's child. The box ends 60 from the right edge and 87 below the bag: at a width of 720,
    // x is 660.
    const engine::Vec2 bag = convertToNodeSpace(getBagWorldPos());
    const engine::Vec2 target(window.width - 60.0f, bag.y - 87.0f);
    if (isGiftCDBox_) {
        // The cover, at z-order 10 over the box at 5, stays until the entrance ends. That is after
        // 0.3 + 0.2 + 0.8 + 0.5 = 1.8 s, when the closure removes it and then sends the event.
        engine::ColorLayer* cover = ZTUtilities::addColorPopLayer(this, 0.0f, engine::Vec2(), 10);
        countBoxNode_->setScale(0.0f);
        countBoxNode_->runAction(engine::Sequence::create(
            {engine::Delay::create(0.3f), engine::EaseIn::create(engine::ScaleTo::create(0.2f, 1.0f), 1.5f),
             engine::Delay::create(0.8f),
             engine::Spawn::create(
                 {engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.5f, kSettledScale)}),
             engine::Call::create([cover] {
                 ZTUtilities::removeColorPopLayer(cover);
                 engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                     GAME_GIFT_CD_BOX_END);
             })}));
        ZTUtilities::DoAppearAnim(countBoxBar_, 0.8f, 0.2f, 3.0f);
        // Until this flag is set, update() leaves the label's text alone. At 1.5 s the move to the
        // corner, begun at 1.3 s, is still under way.
        scheduleOnce([this](float) { countBoxSettled_ = true; }, 1.5f, kStartTimingKey);
        return;
    }
    countBoxSettled_ = true;
    countBoxNode_->setPosition(target);
    countBoxNode_->setScale(kSettledScale);
    countBoxBar_->setVisible(false);
    // Shows the bar on a later scheduler tick. By then update() may have found the box ready,
    // which keeps the bar hidden, or a tap may have nulled countBoxBar_.
    scheduleOnce(
        [this](float) {
            if (countBoxBar_) {
                countBoxBar_->setVisible(!countBoxReady_);
            }
        },
        0.0f, "_CountBoxShowBar");
}

void GameUILayer::update(float dt) {
    if (!countBoxNode_) {
        return;
    }
    // The remaining time is only read here, not counted down. At zero the box turns ready, the bar
    // goes and the button starts to take taps.
    if (GameDelegate::countBoxRemainTime <= 0.0f) {
        countBoxReady_ = true;
        countBoxBar_->setVisible(false);
        countBoxButton_->setEnabled(true);
    } else if (countBoxSettled_) {
        countBoxLabel_->setText(
            ZTUtilities::GetTimeString(static_cast<int>(GameDelegate::countBoxRemainTime), false));
    }
    if (countBoxReady_) {
        // shakeTimer_ starts at zero, so the first ready frame shakes at once and the next shake
        // follows about 3.5 s later.
        shakeTimer_ -= dt;
        if (shakeTimer_ <= 0.0f) {
            shakeTimer_ = kShakeSeconds;
            if (countBoxSpine_) {
                UI_Creator::shakeCountBoxSpine(countBoxSpine_);
            }
        }
    }
}

void GameUILayer::onCountDownBoxClick(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !countBoxNode_) {
        return;
    }
    if (CDBoxRewardLayer* opening = CDBoxRewardLayer::create()) {
        ZTUtilities::addToRunningScene(opening, 99);
    }
    GameDataService* player = GameDataService::getGameInstance();
    player->clearCountBoxTimeStamp();
    player->resetCountBoxRemainTime();
    countBoxButton_->setVisible(false);
    // The node lives on for the 0.3 s shrink and then removes itself. Nulling the members right
    // away makes update() and a second tap return early, and keeps them off nodes that are about
    // to go.
    countBoxNode_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.0f), engine::RemoveSelf::create()}));
    countBoxNode_ = nullptr;
    countBoxSpine_ = nullptr;
    countBoxBar_ = nullptr;
    countBoxLabel_ = nullptr;
    countBoxButton_ = nullptr;
    ZTUtilities::playEffect("sound/button.mp3");
    player->addCountBoxNum();
}
