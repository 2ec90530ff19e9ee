#include "ingame/ReviveGameDialog.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/base/Create.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kMessageColour(122, 60, 15, 255);
constexpr engine::Color4B kTitleOutline(0, 0, 0, 125);
constexpr int kFreeCoinsPlace = 8;
constexpr int kCoinReason = 99;

}  // namespace

ReviveGameDialog* ReviveGameDialog::create(const SmallBoardCard::Rows& rows) {
    return engine::createObject<ReviveGameDialog>(rows);
}

bool ReviveGameDialog::init(const SmallBoardCard::Rows& rows) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::open(this);

    engine::Sprite* frame = engine::Sprite::create(std::string(kImagePrefix) + "revive/diban.png");
    if (!frame) {
        frame = engine::Sprite::create();
    }
    frame->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(frame);
    const engine::Size size = frame->getContentSize();

    engine::ControlButton* close =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    close->setPosition(size.width - 25.0f, size.height - 25.0f);
    close->addHandler(engine::ControlEvent::TouchUpInside,
                      [this](engine::Ref* sender, engine::ControlEvent event) { onBtnClose(sender, event); });
    frame->addChild(close, 2);

    engine::Label* title = UIResMgr::creatLabel("button_continue", 50, white_color, 0, 0);
    title->setOutline(kTitleOutline, 2);
    title->setPosition(size.width / 2.0f, size.height - 60.0f);
    ZTUtils::ScaleLabel(title, size.width / 2.0f);
    frame->addChild(title, 1);

    engine::Sprite* card = SmallBoardCard::create(rows);
    card->setPosition(size.width * 0.5f, size.height * 0.58f);
    card->setScale(0.7f);
    frame->addChild(card, 1);

    engine::Label* message = UIResMgr::creatLabel("no_more_match", 40, kMessageColour, 0, 0);
    message->setPosition(size.width / 2.0f, size.height * 0.27f);
    ZTUtils::ScaleLabel(message, size.width * 0.8f);
    frame->addChild(message, 1);

    const int revives = std::clamp(GameModel::getInstance()->getResueCnt(), 0, 3);
    price_ = kPrices[revives];
    engine::ControlButton* pay =
        engine::ControlButton::create(engine::NineSliceSprite::create("UI/common/anniuGreen.png"));
    pay->setPosition(size.width * 0.5f, size.height * 0.13f);
    pay->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnContinue(sender, event); });
    frame->addChild(pay, 1);
    const engine::Size button = pay->getContentSize();
    engine::Label* cost = UIResMgr::creatFontLabel(std::to_string(price_), 36, 0, white_color, outline_color,
                                                   1, shadow_color, engine::Size(0.0f, -1.0f));
    cost->setPosition(button.width / 2.0f, button.height * 0.48f + 40.0f);
    pay->addChild(cost, 1);
    engine::Label* text = UIResMgr::creatFontLabel("rescue_continue1", 36, 0, white_color, outline_color, 1,
                                                   shadow_color, engine::Size(0.0f, -1.0f));
    text->setPosition(button.width / 2.0f, button.height * 0.48f - 2.0f);
    ZTUtils::ScaleLabel(text, button.width * 0.9f);
    pay->addChild(text, 1);

    DialogShell::popIn(this);
    return true;
}

// The dialog is gone once closed: the choice travels by value.
void ReviveGameDialog::onBtnClose(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [] { onDialogClosed(false); });
}

void ReviveGameDialog::onBtnContinue(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    GameDataService* player = GameDataService::getGameInstance();
    const int coins = player->getCurrentCoins();
    if (coins < price_) {
        ZTUtilities::addToRunningScene(
            UI_Creator::createFreeCoinsDialog(kFreeCoinsPlace, -1, engine::Vec2()));
        return;
    }
    shell_.beginClose();
    GameModel* game = GameModel::getInstance();
    game->setBuyRebornCoin(game->getBuyRebornCoin() + 1);
    player->setCurrentCoins(coins - price_, true, kCoinReason, kCoinReason);
    DialogShell::runClose(this, nullptr, nullptr, [] { onDialogClosed(true); });
}

void ReviveGameDialog::onDialogClosed(bool revive) {
    if (revive) {
        GameInterface::GetInstance()->DoReborn();
    } else {
        GameInterface::GetInstance()->DoGameOver();
    }
}
