/*
 * Builds the shortcut dialog in init and turns its two buttons into calls on the delegate. The
 * veil, the pop layer and the panel are added in that order, so the panel lies on top, and both
 * menus are children of the panel and grow with it. The layer does not remove itself: each
 * callback ends by telling the delegate, so without one the dialog stays up.
 */
#include "toolkit/ZTAddShortcutLayer.h"

#include "app/DirectStoreKeys.h"
#include "bridge/QXSpread.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/OverlayRoot.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTAddShortcutLayerDelegate.h"
#include "toolkit/ZTPopLayer.h"

namespace {

constexpr float kInSeconds = 0.2f;
constexpr float kVeilOpacity = 150.0f;

}  // namespace

ZTAddShortcutLayer* ZTAddShortcutLayer::create() {
    return engine::createObject<ZTAddShortcutLayer>();
}

engine::Scene* ZTAddShortcutLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ZTAddShortcutLayer* layer = create()) {
        scene->addChild(layer, 0);
    }
    return scene;
}

bool ZTAddShortcutLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    window_ = engine::Director::getInstance()->getWinSize();

    engine::ColorLayer* veil =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), window_.width, window_.height);
    veil->setPosition(engine::Vec2(0.0f, 0.0f));
    // Runs for the same 0.2 s as the panel's growth, so both finish together.
    veil->runAction(engine::FadeTo::create(kInSeconds, static_cast<uint8_t>(kVeilOpacity)));
    addChild(veil);

    popLayer_ = ZTUI::ZTPopLayer::create();
    popLayer_->setIsSelfDismiss(false);
    addChild(popLayer_);

    engine::Sprite* panel = engine::Sprite::create("shortcut/ui_tkt.png");
    // The panel is required and fails init, whereas a menu that cannot be made is just left out.
    if (panel == nullptr) {
        return false;
    }
    panel->setPosition(engine::Vec2(window_.width / 2.0f, window_.height / 2.0f));
    panel->setScale(0.0f);
    panel->runAction(engine::ScaleTo::create(kInSeconds, 1.0f));
    addChild(panel);

    // Children are placed from the panel's lower left corner, so adding the anchor turns the
    // offsets below into distances from the anchor point. For an anchor at (300, 350) the close
    // button lands at (536, 618) and the done button at (300, 185).
    const engine::Vec2 anchor = panel->getAnchorPointInPoints();
    closeMenu_ = overlayroot::menuOf(
        "shortcut/ui_gb.png", "shortcut/ui_gb.png",
        [this](engine::Ref* sender) { menuCloseCallback(sender); }, anchor + engine::Vec2(236.0f, 268.0f));
    if (closeMenu_ != nullptr) {
        panel->addChild(closeMenu_);
    }
    doneMenu_ = overlayroot::menuOf(
        "shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png",
        [this](engine::Ref* sender) { menuDoneCallback(sender); }, anchor + engine::Vec2(0.0f, -165.0f));
    if (doneMenu_ != nullptr) {
        panel->addChild(doneMenu_);
    }
    return true;
}

void ZTAddShortcutLayer::onEnter() {
    Layer::onEnter();
}

void ZTAddShortcutLayer::setTouchPriority(int /*priority*/) {}

void ZTAddShortcutLayer::menuCloseCallback(engine::Ref* /*sender*/) {
    if (delegate_ != nullptr) {
        // Kept as the last step, because the delegate takes down the tree this layer is in.
        delegate_->onRemoveDialog();
    }
}

void ZTAddShortcutLayer::menuDoneCallback(engine::Ref* /*sender*/) {
    QXSpread::addToScreen();
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_HIDE_ADD_SHORTCURT_MENU);
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // The same flag that ZTAddShortcut::hasShortcut reads, so later requests, forced ones
    // included, end early. It is flushed before the dialog goes.
    store->setBool(directkeys::kShortcutAdded.text, true);
    (void)store->flush();
    if (delegate_ != nullptr) {
        delegate_->onRemoveDialog();
    }
}
