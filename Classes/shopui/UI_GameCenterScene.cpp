#include "shopui/UI_GameCenterScene.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/StartedScreen.h"
#include "toolkit/ZTUtilities.h"

UI_GameCenterScene* UI_GameCenterScene::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_GameCenterScene::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_GameCenterScene::instance = nullptr; });
}  // namespace

namespace {
// The top layer, above the list.
constexpr int kTopLayerZ = 4;
}  // namespace

UI_GameCenterScene::UI_GameCenterScene() {
    instance = this;
}

UI_GameCenterScene::~UI_GameCenterScene() {
    if (instance == this) {
        instance = nullptr;
    }
}

UI_GameCenterScene* UI_GameCenterScene::create(bool fromCoinBubble) {
    // The flag is the screen's before its init builds it.
    return engine::createObjectBuiltBy<UI_GameCenterScene>([fromCoinBubble](UI_GameCenterScene& screen) {
        screen.fromCoinBubble_ = fromCoinBubble;
        return screen.init();
    });
}

bool UI_GameCenterScene::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    // The list of games comes later; its frame leads back to the screen it was pushed over.
    startedscreen::addFrame(this, "games_moregames", [] { engine::Director::getInstance()->popScene(); });
    initTopUI();
    return true;
}

engine::Scene* UI_GameCenterScene::scene(bool fromCoinBubble) {
    engine::Scene* scene = engine::Scene::create();
    if (UI_GameCenterScene* layer = create(fromCoinBubble)) {
        scene->addChild(layer);
    }
    return scene;
}

void UI_GameCenterScene::initTopUI() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Layer* top = engine::Layer::create();
    addChild(top, kTopLayerZ);
    engine::NineSliceSprite* bar = engine::NineSliceSprite::create("UI/common/dingbar.png");
    if (!bar) {
        return;
    }
    bar->setInsetTop(6.0f);
    bar->setInsetBottom(106.0f);
    bar->setInsetLeft(370.0f);
    bar->setInsetRight(370.0f);
    bar->setPreferredSize(engine::Size(window.width, bar->getContentSize().height));
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(engine::Vec2(window.width * 0.5f, window.height - ZTUtilities::GetSafeHeightTop()));
    top->addChild(bar);

    engine::NineSliceSprite* coinBox = engine::NineSliceSprite::create("UI/start/jb_ditiao.png");
    if (!coinBox) {
        return;
    }
    coinBox->setInsetLeft(40.0f);
    coinBox->setInsetRight(40.0f);
    coinBox->setPreferredSize(engine::Size(244.0f, coinBox->getContentSize().height));
    coinBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    coinBox->setPosition(engine::Vec2(bar->getContentSize().width * 0.62f, 89.0f));
    bar->addChild(coinBox);

    coinIcon_ = engine::Sprite::create("UI/start/jinbi.png");
    if (coinIcon_) {
        coinIcon_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        coinIcon_->setPosition(engine::Vec2(32.0f, coinBox->getContentSize().height * 0.5f - 1.5f));
        coinBox->addChild(coinIcon_);
    }
}
