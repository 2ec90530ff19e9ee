/*
 * Plays the opening of a box and then flies a coin reward to the coin icon, paying the player at
 * the end of the flight. Init builds the box, a hidden reward node and a touch blocker; the box's
 * completion listener starts the flight through onBoxAnimComplete. The opened_ flag lets that step
 * run once, and the last action of the flight adds the coins and removes the layer.
 */
#include "ingame/CDBoxRewardLayer.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Used for both reason arguments when the coins are added.
constexpr int kCoinReason = 99;

}  // namespace

CDBoxRewardLayer* CDBoxRewardLayer::create() {
    return engine::createObject<CDBoxRewardLayer>();
}

bool CDBoxRewardLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size);
    // May be null; the flight is then started at the end of init, so the player still gets the
    // coins.
    box_ = UI_Creator::createCountBoxSpine();
    if (box_) {
        UI_Creator::openCountBoxSpine(box_);
        box_->setPosition(size.width / 2.0f, size.height / 2.0f - 20.0f);
        // The animation's name is ignored, so the first completion on any track starts the flight;
        // opened_ drops the later ones.
        box_->setCompletionListener([this](int track, const std::string&) { onBoxAnimComplete(track); });
        addChild(box_);
    }
    // A plain node that holds the coin and the amount, so one scale and one move carry both. It
    // starts hidden at scale 0 for the pop-up.
    reward_ = engine::Node::create();
    reward_->setPosition(size.width / 2.0f, size.height / 2.0f + 200.0f);
    reward_->setScale(0.0f);
    reward_->setVisible(false);
    addChild(reward_);
    if (engine::Sprite* coin = engine::Sprite::create("Icon/tub1.png")) {
        coin->setScale(0.7f);
        // Anchored at its right edge, so the coin ends at -50 and the amount is placed from -40,
        // just beside it.
        coin->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        coin->setPosition(-50.0f, 0.0f);
        reward_->addChild(coin);
    }
    if (OVImageLabelSpriteFormated* amount =
            ZTUtilities::font_white_L(kOVImageLabelFiles, kOVImageLabelLeft)) {
        amount->setTextWithSpace(("x" + std::to_string(kCoins)).c_str(), -7.0f, kOVImageLabelFiles,
                                 kOVImageLabelLeft);
        amount->setPosition(-40.0f, 0.0f);
        reward_->addChild(amount);
    }
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);
    // Stands after reward_ is built, because onBoxAnimComplete uses it at once.
    if (!box_) {
        onBoxAnimComplete(0);
    }
    return true;
}

void CDBoxRewardLayer::onBoxAnimComplete(int) {
    if (opened_) {
        return;
    }
    opened_ = true;
    // The icon's position is converted into this layer's space, because reward_ is a child of the
    // layer and MoveTo works in the parent's coordinates.
    const engine::Vec2 target = convertToNodeSpace(GameInterface::GetInstance()->GetTopGemIconPos());
    reward_->setVisible(true);
    // The coins reach the balance only as the flight lands; a layer gone before pays nothing.
    reward_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1.0f), engine::Delay::create(0.7f),
         engine::Spawn::create({engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.5f, 0.3f)}),
         engine::ScaleTo::create(0.2f, 0.0f), engine::Call::create([this] {
             // Reached after 0.3 + 0.7 + 0.5 + 0.2 = 1.7 seconds; the move and the shrink run side
             // by side and count once. The balance is read here and not at the start, so coins
             // gained or spent in the meantime are kept.
             GameDataService* player = GameDataService::getGameInstance();
             player->setCurrentCoins(player->getCurrentCoins() + kCoins, true, kCoinReason, kCoinReason);
             runAction(engine::RemoveSelf::create());
         })}));
    if (box_) {
        // The delay of 1.0 equals the reward's 0.3 + 0.7, so the box shrinks during the same half
        // second in which the coins fly.
        box_->runAction(
            engine::Sequence::create({engine::Delay::create(1.0f), engine::ScaleTo::create(0.5f, 0.0f),
                                      engine::RemoveSelf::create()}));
        // The box removes itself when its sequence ends, so the pointer is dropped now and cannot
        // be used after that.
        box_ = nullptr;
    }
}
