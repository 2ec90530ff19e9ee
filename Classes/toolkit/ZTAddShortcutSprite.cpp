/*
 * Shows a menu button that pops in, pulses for as long as it is there, and asks ZTAddShortcut for
 * the dialog when tapped. It does not watch the stored flag: init reads it once, and from then on
 * the hide notification, which the dialog's done button posts, makes it shrink.
 */
#include "toolkit/ZTAddShortcutSprite.h"

#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTAddShortcut.h"

ZTAddShortcutSprite* ZTAddShortcutSprite::create() {
    return engine::createObject<ZTAddShortcutSprite>();
}

bool ZTAddShortcutSprite::init() {
    if (!Node::init()) {
        return false;
    }
    engine::ImageMenuItem* item =
        engine::ImageMenuItem::create("shortcut/add_2_screen.png", "shortcut/add_2_screen.png",
                                      [this](engine::Ref* sender) { openAddShortcutDiglog(sender); });
    // The other methods rely on item_, so a missing image fails init.
    if (item == nullptr) {
        return false;
    }
    item_ = item;
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(menu);

    item->setScale(0.0f);
    item->runAction(
        engine::Sequence::create({engine::Delay::create(0.5f), engine::ScaleTo::create(0.2f, 1.1f),
                                  engine::ScaleTo::create(0.2f, 1.0f)}));
    // Runs beside the entrance above without disturbing it: that is over after 0.9 s, and the
    // first pulse starts at 2 s. Each round takes 2.4 s.
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Delay::create(2.0f), engine::ScaleTo::create(0.1f, 1.2f),
                                  engine::ScaleTo::create(0.1f, 1.0f), engine::ScaleTo::create(0.1f, 0.8f),
                                  engine::ScaleTo::create(0.1f, 1.0f)})));
    if (ZTAddShortcut::hasShortcut()) {
        item->setVisible(false);
    }
    // The handler captures this node, so the subscription is tied to the node's time on stage.
    keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(NOTIFICATION_HIDE_ADD_SHORTCURT_MENU,
                                                                       [this](void*) { hideButton(); }));
    return true;
}

const engine::Size& ZTAddShortcutSprite::getContentSize() const {
    return item_ != nullptr ? item_->getContentSize() : Node::getContentSize();
}

void ZTAddShortcutSprite::hideButton() {
    // The endless pulse also sets the scale and would bring the button back, so it has to stop
    // first.
    item_->stopAllActions();
    item_->runAction(engine::ScaleTo::create(0.3f, 0.0f));
}

void ZTAddShortcutSprite::openAddShortcutDiglog(engine::Ref* /*sender*/) {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.mp3");
    // Forced, so a tap does not wait for the fifth request, though an added shortcut still blocks
    // the dialog.
    ZTAddShortcut::showDialog(true);
}
