#include "hall/UI_HallScene.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/base/Create.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {
// The statistics token of the hall interstitial.
constexpr int kHallInterToken = 18;
}  // namespace

UI_HallScene* UI_HallScene::instance = nullptr;

UI_HallScene::UI_HallScene() {
    instance = this;
}

UI_HallScene::~UI_HallScene() {
    if (instance == this) {
        instance = nullptr;
    }
}

engine::Scene* UI_HallScene::scene(int tab) {
    engine::Scene* scene = engine::Scene::create();
    if (UI_HallScene* hall = create(tab)) {
        scene->addChild(hall);
    }
    return scene;
}

UI_HallScene* UI_HallScene::create(int tab) {
    return engine::createObject<UI_HallScene>(tab);
}

bool UI_HallScene::init(int tab) {
    if (!Layer::init()) {
        return false;
    }
    currentTab_ = tab;
    setContentSize(kSizeDevice);
    CreatTopUI();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    newGameButton_ = engine::ControlButton::create(engine::NineSliceSprite::create("UI/hall/anniu.png"));
    if (newGameButton_) {
        newGameButton_->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { StartCallBack(sender, event); });
        const engine::Size size = newGameButton_->getContentSize();
        engine::Label* label =
            UIResMgr::creatLabel("button_new_game", 40, white_color, static_cast<int>(size.width * 0.64f), 0);
        label->setPosition(size.width * 0.5f, size.height * textInbuttonPty_B);
        newGameButton_->addChild(label);
        newGameButton_->setPosition(window.width * 0.5f, ZTUtilities::GetSafeHeightBottom() + 220.0f);
        addChild(newGameButton_, 5);
        if (ZTUtilities::CanContinueGame()) {
            CreatContinueButton(newGameButton_->getPositionY() + size.height + 40.0f);
        }
    }
    return true;
}

void UI_HallScene::CreatContinueButton(float y) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    continueButton_ = engine::ControlButton::create(engine::NineSliceSprite::create("UI/hall/anniu.png"));
    if (!continueButton_) {
        return;
    }
    continueButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { ContinueCallBack(sender, event); });
    const engine::Size size = continueButton_->getContentSize();
    engine::Label* label =
        UIResMgr::creatLabel("button_continue", 40, white_color, static_cast<int>(size.width * 0.64f), 0);
    label->setPosition(size.width * 0.5f, size.height * textInbuttonPty_B);
    continueButton_->addChild(label);
    continueButton_->setPosition(window.width * 0.5f, y);
    addChild(continueButton_, 5);
}

void UI_HallScene::ContinueCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    continueButton_->setEnabled(false);
    newGameButton_->setEnabled(false);
    ZTUtilities::GoToGame();
}

void UI_HallScene::StartCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    newGameButton_->setEnabled(false);
    if (continueButton_) {
        continueButton_->setEnabled(false);
    }
    GameInterface::GetInstance()->ClearGameData(true);
    ZTUtilities::GoToGame();
}

void UI_HallScene::CreatTopUI() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::NineSliceSprite* bar = engine::NineSliceSprite::create("UI/hall/dingbar.png");
    if (!bar) {
        return;
    }
    bar->setInsetTop(56.0f);
    bar->setInsetBottom(56.0f);
    bar->setInsetLeft(150.0f);
    bar->setInsetRight(80.0f);
    bar->setPreferredSize(engine::Size(window.width, bar->getContentSize().height));
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(engine::Vec2(window.width * 0.5f, window.height - ZTUtilities::GetSafeHeightTop()));
    addChild(bar, 6);

    engine::NineSliceSprite* coinBar = engine::NineSliceSprite::create("UI/start/jb_ditiao.png");
    if (!coinBar) {
        return;
    }
    coinBar->setInsetLeft(40.0f);
    coinBar->setInsetRight(40.0f);
    coinBar->setPreferredSize(engine::Size(244.0f, coinBar->getContentSize().height));
    coinBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    coinBar->setPosition(engine::Vec2(bar->getContentSize().width * 0.62f, 86.0f));
    bar->addChild(coinBar);

    coinIcon_ = engine::Sprite::create("UI/start/jinbi.png");
    if (coinIcon_) {
        coinIcon_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        coinIcon_->setPosition(engine::Vec2(25.0f, coinBar->getContentSize().height * 0.5f));
        coinBar->addChild(coinIcon_);
    }
}

void UI_HallScene::playInterAd() {
    GameDataService* player = GameDataService::getGameInstance();
    const int level = player->getPlayTimes() + 2;
    const bool ok = ZTUtilities::canPlayInterAD(kHallInterToken, level, false);
    if (ok) {
        AdMgr::showInterstitialOnly(QXAD::getToken(kHallInterToken, level), 0.0f);
        player->setFinishADLatestLoadTime(nimbo::Sta::getTimeSinceEpoch());
        player->setShowInterLevel(player->getGameStartTimes());
    }
    ZTUtilities::setShowInterAD(ok);
}

void UI_HallScene::showColorLayer() {
    if (!colorLayer_) {
        colorLayer_ = ZTUtilities::addColorPopLayer(this, 0.0f, engine::Vec2(), 10);
    }
}

void UI_HallScene::hideColorLayer() {
    if (colorLayer_) {
        colorLayer_->removeFromParentAndCleanup(true);
        colorLayer_ = nullptr;
    }
}
