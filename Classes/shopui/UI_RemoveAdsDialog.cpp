/*
 * Asks about removing ads and, when the answer is yes, leads on to the free-coins dialog. init
 * builds the picture panel and registers a touch listener for the whole layer. The two buttons
 * differ in one thing: the remove button sets confirmed_ before it closes. Both close through
 * shell_, and ExitFinishCall reads the flag once the animation is over, so the next dialog does
 * not open on top of a fading one.
 */
#include "shopui/UI_RemoveAdsDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The words on this panel are part of the pictures, so each path is first exchanged for the file
// of the current language.
engine::Sprite* localizedSprite(const std::string& path) {
    return engine::Sprite::create(LocalizedMgr::getLocalizedFile(path));
}

engine::ControlButton* button(engine::NineSliceSprite* background, const engine::ControlHandler& handler) {
    engine::ControlButton* made = engine::ControlButton::create(background);
    made->addHandler(engine::ControlEvent::TouchUpInside, handler);
    return made;
}

}  // namespace

UI_RemoveAdsDialog* UI_RemoveAdsDialog::create() {
    return engine::createObject<UI_RemoveAdsDialog>();
}

bool UI_RemoveAdsDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    confirmed_ = false;
    setContentSize(kSizeDevice);
    DialogShell::open(this);

    engine::TouchListener* touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    touches->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    // Registered against this node, so drawing order decides who hears a touch first: the buttons,
    // drawn above the layer, come before it, and the layer comes before what lies beneath.
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(touches, this);

    panel_ = engine::NineSliceSprite::create("UI/common/gongyongbar.png", engine::Rect(0, 0, 128, 132),
                                             engine::Rect(40, 40, 40, 40));
    panel_->setPreferredSize(engine::Size(542.0f, 436.0f));
    panel_->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    addChild(panel_, 2);
    // Half of the 542 wide panel is 271; the headline, the inner frame, the text and the remove
    // button share this centre line.
    const float middle = panel_->getContentSize().width * 0.5f;

    engine::Sprite* headline = localizedSprite("UI/removeads/Don't Like ADS_.png");
    headline->setPosition(engine::Vec2(middle, 390.0f));
    panel_->addChild(headline, 2);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setPreferredSize(engine::Size(494.0f, 150.0f));
    // At 150 high around 274 the frame spans 199 to 349, which leaves room for the headline at 390
    // above it and the text at 154 below. A change of its height has to keep clear of both.
    inner->setPosition(engine::Vec2(middle, 274.0f));
    panel_->addChild(inner, 2);
    engine::Sprite* ads = localizedSprite("UI/iapshop/ads.png");
    ads->setPosition(
        engine::Vec2(inner->getContentSize().width / 2.0f, inner->getContentSize().height / 2.0f));
    ads->setScale(0.8f);
    inner->addChild(ads, 2);

    engine::Sprite* text = localizedSprite("UI/removeads/removeADS.png");
    text->setPosition(engine::Vec2(middle, 154.0f));
    panel_->addChild(text, 2);

    engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE);
    cross->setPreferredSize(cross->getContentSize());
    engine::ControlButton* closeButton = button(
        cross, [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    // The height is taken from the headline, so the cross stays level with it if the headline is
    // moved.
    closeButton->setPosition(engine::Vec2(490.0f, headline->getPosition().y));
    panel_->addChild(closeButton, 0);

    engine::NineSliceSprite* remove =
        engine::NineSliceSprite::create(LocalizedMgr::getLocalizedFile("UI/removeads/REMOVE.png"));
    remove->setPreferredSize(engine::Size(329.0f, 88.0f));
    engine::ControlButton* removeButton = button(
        remove, [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    removeButton->setPosition(engine::Vec2(middle, 72.0f));
    panel_->addChild(removeButton, 0);

    DialogShell::popIn(this);
    return true;
}

// Returning true claims the touch. The later touch callbacks are empty, as claiming it is all that
// is needed.
bool UI_RemoveAdsDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void UI_RemoveAdsDialog::toCloseMenuItem(engine::Ref* /*sender*/, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // confirmed_ stays false on this path, so ExitFinishCall ends without opening anything. No
    // check for a running close is needed, because shell_ closes once and nothing is changed
    // before it is asked.
    shell_.close(this, nullptr, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_RemoveAdsDialog::toDoneMenuItem(engine::Ref* /*sender*/, engine::ControlEvent event) {
    // Here the check has to come first: a tap on remove during the fade after a tap on the cross
    // would otherwise set confirmed_, and the free-coins dialog would open although the player had
    // declined.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    confirmed_ = true;
    shell_.close(this, nullptr, "sound/button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_RemoveAdsDialog::ExitFinishCall(int, const std::string&) {
    if (!confirmed_) {
        return;
    }
    // Cleared before the next dialog is created, so one confirmation opens one dialog even if this
    // is called again.
    confirmed_ = false;
    ZTUtilities::addToRunningScene(UI_Creator::createFreeCoinsDialog(kFreeCoinsSource, -1, engine::Vec2()),
                                   kFreeCoinsZ);
}

// Goes past shell_ and ExitFinishCall: there is no animation, and a confirmation still pending
// opens nothing from here.
void UI_RemoveAdsDialog::removeSp(engine::Node* /*node*/) {
    removeFromParent();
}
