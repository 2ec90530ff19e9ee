/*
 * Builds the exit confirmation and carries out its two answers. init lays out the background, the
 * title picture, the heading and the buttons, then lets middle_ choose what fills the centre; ads,
 * the offer's count-down and purchases are passed on to that member. The ways of closing meet in
 * close(), where the shell lets a single call through, while the exit button saves first and then
 * ends the app through a short timer. The constructor and destructor keep `instance` and the
 * dialog notifications in step.
 */
#include "hall/UI_ExitLayer.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ProcessState.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "services/VoPush.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

UI_ExitLayer* UI_ExitLayer::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_ExitLayer::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_ExitLayer::instance = nullptr; });
}  // namespace

namespace {

// The heights here are in design units: init multiplies them by the screen height over
// PauseMiddle::kDesignHeight.
constexpr float kHeadingAboveTitle = 281.0f;
// With the offer the heading stands higher.
constexpr float kHeadingAboveOffer = 301.0f;
constexpr float kButtonsY = 312.0f;
const engine::Color4B kHeadingColour(255, 232, 38, 255);
constexpr int kBigBannerToken = 14;
constexpr float kAdDelay = 0.0f;
constexpr float kCloseAfterPurchase = 0.9f;

}  // namespace

UI_ExitLayer::UI_ExitLayer() : screen_(kSizeDevice) {
    instance = this;
    engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_POP, this);
}

UI_ExitLayer::~UI_ExitLayer() {
    // If a newer layer has already taken over `instance`, the old one must not clear it on its way
    // out.
    if (instance == this) {
        instance = nullptr;
    }
    engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_CLOSE, this);
    middle_.leave();
}

void UI_ExitLayer::listenToPurchases() {
    // The purchase arrives by value and is moved on, as productPurchaseCall takes its own copy
    // too.
    middle_.listen(this, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(std::move(purchase), error);
    });
}

bool UI_ExitLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const float w = screen_.width;
    const float h = screen_.height;
    setContentSize(screen_);
    // Its own background covers the window.
    DialogShell::open(this, {DialogShell::kNoBackground, false, -1});
    listenToPurchases();

    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        addChild(background, -1);
    }
    // The front layer carries the heading and the buttons; the other two stay empty.
    front_ = engine::Layer::create();
    addChild(front_);
    addChild(engine::Layer::create());
    addChild(engine::Layer::create());

    titleY_ = PauseMiddle::kTitleY;
    // On a screen exactly as high as the design height, titleAt equals titleY_; on one twice as
    // high it is doubled.
    const float titleAt = h * titleY_ / PauseMiddle::kDesignHeight;
    title_ = engine::Sprite::create("UI/common/biaoti.png");
    if (title_) {
        title_->setPosition(engine::Vec2(w / 2.0f, titleAt));
        addChild(title_);
    }
    // Longer words in these two languages: a smaller heading. Other codes, however they begin, keep 42.
    const std::string language = LocalizedMgr::getLanguageCode();
    const int headingSize = language == "es" || language == "de" ? 36 : 42;
    heading_ = UIResMgr::creatFontLabel("exit_exitgame", headingSize, static_cast<int>(0.8f * w),
                                        kHeadingColour, outline_color, 0, shadow_color, engine::Size(0, -1));
    // Half the heading's height goes into its offset, so a heading that wraps to two lines is
    // placed higher than one of a single line. It is kept in a variable because the offer case
    // below places the heading again.
    const float headingHalf = heading_ ? heading_->getContentSize().height / 2.0f : 0.0f;
    if (heading_) {
        heading_->removeAllEffects();
        heading_->setPosition(engine::Vec2(
            w / 2.0f, titleAt + h * kHeadingAboveTitle / PauseMiddle::kDesignHeight + headingHalf));
        front_->addChild(heading_, 4);
    }

    // With getPlayTimes() at 10, gamesPlayed_ is 11 and the choice below receives 12.
    gamesPlayed_ = GameDataService::getGameInstance()->getPlayTimes() + 1;
    const float buttonsY = h * kButtonsY / PauseMiddle::kDesignHeight;
    // The two buttons stand 0.24 of the width to either side of the middle, that is at 0.26 and
    // 0.74 of it.
    continueButton_ = addButton("UI/exit/resume.png", "button_continue", w / 2.0f - 0.24f * w, buttonsY,
                                &UI_ExitLayer::toContinueMenuItem);
    exitButton_ = addButton("UI/exit/exit.png", "button_exit", w / 2.0f + 0.24f * w, buttonsY,
                            &UI_ExitLayer::toExitMenuItem);

    // The ad callback holds only a weak pointer, so it does nothing if it runs after the layer has
    // gone. This call has to come before hasOffer() is asked, since it makes the choice.
    middle_.choose(
        this, title_, PauseMiddle::Choice{kBigBannerToken, kAdDelay, gamesPlayed_ + 1},
        [layer = engine::WeakPtr<UI_ExitLayer>(this)] {
            if (UI_ExitLayer* open = layer.get()) {
                open->showADWithDelay();
            }
        },
        [this](engine::Ref* sender, engine::ControlEvent event) { buyItemMenuCallFunc(sender, event); });
    // An offer moves the heading from 281 to 301 design units above the title, and only then is
    // there a count-down that needs update().
    if (middle_.hasOffer()) {
        if (heading_) {
            heading_->setPositionY(titleAt + h * kHeadingAboveOffer / PauseMiddle::kDesignHeight +
                                   headingHalf);
        }
        scheduleUpdate();
    }
    return true;
}

// Creates a button whose tap runs the given member function, and puts it with its caption on the
// front layer. Returns null when no button could be made, and the caller then just stores the
// null.
engine::ControlButton* UI_ExitLayer::addButton(const char* picture, const char* key, float x, float y,
                                               void (UI_ExitLayer::*handler)(engine::Ref*,
                                                                             engine::ControlEvent)) {
    engine::ControlButton* button =
        UIResMgr::createButton(picture, [this, handler](engine::Ref* sender, engine::ControlEvent event) {
            (this->*handler)(sender, event);
        });
    if (!button) {
        return nullptr;
    }
    button->setPosition(engine::Vec2(x, y));
    front_->addChild(button, 2);
    UIResMgr::addButtonCaption(button, key, 0);
    return button;
}

void UI_ExitLayer::onEnter() {
    Layer::onEnter();
}

void UI_ExitLayer::showADWithDelay() {
    ShowAD(0.0f);
}

void UI_ExitLayer::ShowAD(float) {
    // The closing state goes along, so that middle_ knows when an ad is asked for on a layer that
    // is already leaving.
    middle_.showAd(this, shell_.isClosing());
}

// The common end of the closing paths. `click` plays the button sound, and `dropListener` stops
// the purchase listening at once instead of leaving it to the destructor.
void UI_ExitLayer::close(bool click, bool dropListener) {
    if (!shell_.beginClose()) {
        return;
    }
    if (click) {
        ZTUtilities::playEffect("sound/button.mp3");
    }
    if (dropListener) {
        middle_.stopListening();
    }
    middle_.hideAskedAd();
    // Comes last: removal from the parent may release the layer, so no member may be touched after
    // it.
    removeFromParent();
}

void UI_ExitLayer::toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // A call without a sender closes the layer silently, as no button was tapped.
    close(sender != nullptr, true);
}

void UI_ExitLayer::removeSp(engine::Ref*) {
    close(false, true);
}

void UI_ExitLayer::removeLayer() {
    close(false, false);
}

void UI_ExitLayer::toExitMenuItem(engine::Ref*, engine::ControlEvent event) {
    // exiting_ keeps a second tap within the delay from saving again and scheduling the end again.
    if (event != engine::ControlEvent::TouchUpInside || exiting_) {
        return;
    }
    exiting_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    // What going to the background would have kept: the push bookkeeping, the board, the box's time.
    VoPush::getGameInstance()->pause();
    GameInterface::GetInstance()->SaveGameData();
    GameDataService::getGameInstance()->setCountBoxRemainTime();
    // The saves above have returned before the timer is set, so the app's end cannot overtake
    // them.
    scheduleOnce([](float) { engine::Director::getInstance()->end(); }, kExitDelay, kExitKey);
}

void UI_ExitLayer::buyItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    middle_.buy(sender);
}

void UI_ExitLayer::productPurchaseCall(OVPurchase purchase, const char* error) {
    // A result that middle_ does not accept leaves the layer open.
    if (!middle_.takePurchase(purchase, error)) {
        return;
    }
    // The layer stays for 0.9 s after an accepted purchase and then closes without the button
    // sound.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kCloseAfterPurchase), engine::Call::create([this] { removeSp(nullptr); })}));
}

void UI_ExitLayer::update(float dt) {
    middle_.countDown(dt);
}

void UI_ExitLayer::refreshTimeLabel() {
    middle_.refreshTimeLabel();
}
