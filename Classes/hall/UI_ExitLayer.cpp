#include "hall/UI_ExitLayer.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "services/VoPush.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

UI_ExitLayer* UI_ExitLayer::instance = nullptr;

namespace {

// Heights on the 1334-high design, scaled to the screen.
constexpr float kTitleY = 788.0f;
constexpr float kHeadingAboveTitle = 281.0f;
constexpr float kButtonsY = 312.0f;
constexpr float kDesignHeight = 1334.0f;
const engine::Color4B kHeadingColour(255, 232, 38, 255);

}  // namespace

UI_ExitLayer::UI_ExitLayer() : screen_(kSizeDevice) {
    instance = this;
    engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_POP, this);
}

UI_ExitLayer::~UI_ExitLayer() {
    if (instance == this) {
        instance = nullptr;
    }
    engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_CLOSE, this);
}

bool UI_ExitLayer::init() {
    if (!Layer::init()) {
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
    front_ = engine::Layer::create();
    addChild(front_);

    const float titleY = h * kTitleY / kDesignHeight;
    if (engine::Sprite* title = engine::Sprite::create("UI/common/biaoti.png")) {
        title->setPosition(engine::Vec2(w / 2.0f, titleY));
        addChild(title);
    }
    const std::string language = LocalizedMgr::getLanguageCode();
    const int headingSize = language == "es" || language == "de" ? 36 : 42;
    engine::Label* heading =
        UIResMgr::creatFontLabel("exit_exitgame", headingSize, static_cast<int>(0.8f * w), kHeadingColour,
                                 outline_color, 0, shadow_color, engine::Size(0, -1));
    heading->removeAllEffects();
    heading->setPosition(engine::Vec2(
        w / 2.0f, titleY + h * kHeadingAboveTitle / kDesignHeight + heading->getContentSize().height / 2.0f));
    front_->addChild(heading, 4);

    const float buttonsY = h * kButtonsY / kDesignHeight;
    addButton("UI/exit/resume.png", "button_continue", w / 2.0f - 0.24f * w, buttonsY,
              &UI_ExitLayer::toContinueMenuItem);
    addButton("UI/exit/exit.png", "button_exit", w / 2.0f + 0.24f * w, buttonsY,
              &UI_ExitLayer::toExitMenuItem);
    return true;
}

engine::ControlButton* UI_ExitLayer::addButton(const char* picture, const char* key, float x, float y,
                                               void (UI_ExitLayer::*handler)(engine::Ref*,
                                                                             engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (this->*handler)(sender, event);
                       });
    button->setPosition(engine::Vec2(x, y));
    front_->addChild(button, 2);
    const engine::Size size = button->getContentSize();
    engine::Label* label = UIResMgr::creatTTFLabel(
        key, 38, white_color, static_cast<int>(size.width * 0.8f), static_cast<int>(size.height * 0.8f), true,
        false, outline_color, -1, false, shadow_color, engine::Size(2, -2));
    label->setPosition(engine::Vec2(size.width / 2.0f, size.height * textInbuttonPty_B));
    button->addChild(label, 1);
    return button;
}

void UI_ExitLayer::toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || closing_) {
        return;
    }
    closing_ = true;
    if (sender) {
        ZTUtilities::playEffect("sound/button.mp3");
    }
    removeFromParent();
}

void UI_ExitLayer::removeLayer() {
    toContinueMenuItem(nullptr, engine::ControlEvent::TouchUpInside);
}

void UI_ExitLayer::toExitMenuItem(engine::Ref* /*sender*/, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || exiting_) {
        return;
    }
    exiting_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    // What going to the background would have kept: the push bookkeeping and the box's time.
    VoPush::getGameInstance()->pause();
    GameDataService::getGameInstance()->setCountBoxRemainTime();
    scheduleOnce([](float) { engine::Director::getInstance()->end(); }, kExitDelay, kExitKey);
}
