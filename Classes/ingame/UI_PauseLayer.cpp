#include "ingame/UI_PauseLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

UI_PauseLayer* UI_PauseLayer::instance = nullptr;

namespace {

// Heights on the 1334-high design, scaled to the screen.
constexpr float kTitleY = 788.0f;
constexpr float kHeadingAboveTitle = 281.0f;
constexpr float kContinueY = 312.0f;
constexpr float kDesignHeight = 1334.0f;
const engine::Color4B kHeadingColour(255, 232, 38, 255);

}  // namespace

UI_PauseLayer::UI_PauseLayer() : screen_(kSizeDevice) {
    instance = this;
}

UI_PauseLayer::~UI_PauseLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

UI_PauseLayer* UI_PauseLayer::create(bool withInterstitial) {
    // The flag is the layer's before its init builds it.
    return engine::createObjectBuiltBy<UI_PauseLayer>([withInterstitial](UI_PauseLayer& layer) {
        layer.withInterstitial_ = withInterstitial;
        return layer.init();
    });
}

bool UI_PauseLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    const float w = screen_.width;
    const float h = screen_.height;
    setContentSize(screen_);
    ZTUI::ZTPopLayer* pop = ZTUI::ZTPopLayer::create();
    pop->setIsSelfDismiss(false);
    addChild(pop, -1, "popLayer");
    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        addChild(background, -1);
    }
    engine::Layer* front = engine::Layer::create();
    addChild(front);

    const float titleY = h * kTitleY / kDesignHeight;
    if (engine::Sprite* title = engine::Sprite::create("UI/common/biaoti.png")) {
        title->setPosition(engine::Vec2(w / 2.0f, titleY));
        addChild(title);
    }
    engine::Label* heading = UIResMgr::creatFontLabel("exit_pause", 50, 0, kHeadingColour, outline_color, 0,
                                                      shadow_color, engine::Size(0, -1));
    heading->removeAllEffects();
    heading->setPosition(engine::Vec2(
        w / 2.0f, titleY + h * kHeadingAboveTitle / kDesignHeight + heading->getContentSize().height / 2.0f));
    front->addChild(heading, 2);

    engine::ControlButton* resume =
        engine::ControlButton::create(engine::NineSliceSprite::create("UI/exit/PAUSE.png"));
    resume->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toContinueMenuItem(sender, event); });
    resume->setPosition(engine::Vec2(w / 2.0f, h * kContinueY / kDesignHeight));
    front->addChild(resume, 2);
    return true;
}

void UI_PauseLayer::toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || closing_) {
        return;
    }
    closing_ = true;
    if (sender) {
        ZTUtilities::playEffect("sound/button.mp3");
    }
    // The interstitial that may follow comes with the ads of the in-game screens.
    engine::NotificationCenter::getInstance()->postNotification(kClosedNotification);
    removeFromParent();
}
