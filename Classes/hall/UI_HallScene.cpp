#include "hall/UI_HallScene.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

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
    CreatStartButtons();
    return true;
}

void UI_HallScene::CreatStartButtons() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const struct {
        const char* text;
        bool shown;
        void (UI_HallScene::*handler)(engine::Ref*, engine::ControlEvent);
    } buttons[] = {{"button_continue", ZTUtilities::CanContinueGame(), &UI_HallScene::onBtnContinue},
                   {"button_new_game", true, &UI_HallScene::onBtnNewGame}};
    float y = window.height * 0.45f;
    for (const auto& spec : buttons) {
        if (!spec.shown) {
            continue;
        }
        engine::NineSliceSprite* picture = engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN);
        engine::ControlButton* button = engine::ControlButton::create(
            picture ? picture : engine::createObject<engine::NineSliceSprite>());
        const auto handler = spec.handler;
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                               (this->*handler)(sender, event);
                           });
        button->setPosition(window.width / 2.0f, y);
        const engine::Size size = button->getContentSize();
        engine::Label* label = UIResMgr::creatFontLabel(spec.text, 40, 0, white_color, outline_color, 2,
                                                        shadow_color, engine::Size(0.0f, -1.0f));
        label->setPosition(size.width / 2.0f, size.height * textInbuttonPty_B);
        button->addChild(label, 2);
        addChild(button, 5);
        y -= size.height + 40.0f;
    }
}

void UI_HallScene::onBtnContinue(engine::Ref*, engine::ControlEvent) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    GameInterface::GetInstance()->GotoGame();
}

void UI_HallScene::onBtnNewGame(engine::Ref*, engine::ControlEvent) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    GameInterface::GetInstance()->ClearGameData(true);
    GameInterface::GetInstance()->GotoGame();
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
