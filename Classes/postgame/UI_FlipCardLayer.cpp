#include "postgame/UI_FlipCardLayer.h"

#include <cmath>
#include <string>

#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "sdk/stats/Sta.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kRingRadius = 250.0f;
constexpr float kPi = 3.14159265f;
// The prize's reasons in the coin flow.
constexpr int kCoinReason = 99;

}  // namespace

UI_FlipCardLayer* UI_FlipCardLayer::create() {
    return engine::createObject<UI_FlipCardLayer>();
}

bool UI_FlipCardLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    setContentSize(size);
    DialogShell::open(this);

    engine::Node* holder = engine::Node::create();
    holder->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 100.0f));
    addChild(holder);
    for (int i = 0; i < static_cast<int>(CARD_COINS.size()); ++i) {
        engine::ControlButton* card =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/flipcard/card_empty.png"));
        card->setTag(i);
        card->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { OnDrawCard(sender, event); });
        const float angle = 2.0f * kPi * static_cast<float>(i) / 5.0f;
        card->setPosition(engine::Vec2(kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)));
        holder->addChild(card, 5 - i);
        cardButtons_[static_cast<size_t>(i)] = card;
    }

    doneButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_GREEN));
    doneButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnDone(sender, event); });
    doneButton_->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f - 400.0f));
    const engine::Size button = doneButton_->getContentSize();
    engine::Label* done =
        UIResMgr::creatTTFLabel("button_done", 38, white_color, static_cast<int>(button.width * 0.8f),
                                static_cast<int>(button.height * 0.8f), true, false, outline_color, -1, false,
                                shadow_color, engine::Size(2, -2));
    done->setOutline(outline_color, 1);
    done->setPosition(engine::Vec2(button.width * 0.5f, button.height * textInbuttonPty_B));
    doneButton_->addChild(done);
    doneButton_->setVisible(false);
    addChild(doneButton_);

    closeButton_ = engine::ControlButton::create(engine::NineSliceSprite::create("UI/prize/guanbi.png"));
    closeButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnClose(sender, event); });
    closeButton_->setPosition(engine::Vec2(size.width - 100.0f, size.height - 100.0f));
    addChild(closeButton_);

    DialogShell::popIn(this);
    return true;
}

void UI_FlipCardLayer::OnDrawCard(engine::Ref* sender, engine::ControlEvent event) {
    auto* card = dynamic_cast<engine::ControlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !card || !canDraw_) {
        return;
    }
    canDraw_ = false;
    closeButton_->setEnabled(false);
    ZTUtilities::DoVanishAnim(closeButton_, 0.0f, 0.3f, 1.0f, true);
    closeButton_ = nullptr;
    chosenIndex_ = card->getTag();
    GameDataService* data = GameDataService::getGameInstance();
    data->setCurrentCoins(data->getCurrentCoins() + CARD_COINS[static_cast<size_t>(chosenIndex_)], false,
                          kCoinReason, kCoinReason);
    for (engine::ControlButton* each : cardButtons_) {
        each->setEnabled(false);
    }
    ZTUtilities::DoAppearAnim(doneButton_, 0.0f, 0.3f, 1.0f);
    doneButton_->setVisible(true);
    progress::recordFlipInterstitial(nimbo::Sta::getTimeSinceEpoch());
}

void UI_FlipCardLayer::OnDone(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside ||
        !shell_.close(this, sender, "sound/close_button.mp3")) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(kPlayedNotification, this);
}

void UI_FlipCardLayer::OnClose(engine::Ref* /*sender*/, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !canDraw_) {
        return;
    }
    canDraw_ = false;
    shell_.close(this, closeButton_, "sound/close_button.mp3");
}
