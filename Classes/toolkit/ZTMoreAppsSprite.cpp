/*
 * Wraps a one-item menu in a node and lets a repeating timer decide whether the item can be seen.
 * A tap goes through toMore, which plays a sound, opens the view and hides the item until the
 * timer next finds apps on offer.
 */
#include "toolkit/ZTMoreAppsSprite.h"

#include "bridge/QXAD.h"
#include "bridge/QXSpread.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"

namespace {
constexpr float kAskEverySeconds = 0.5f;
}  // namespace

ZTMoreAppsSprite* ZTMoreAppsSprite::create() {
    return engine::createObject<ZTMoreAppsSprite>();
}

bool ZTMoreAppsSprite::init() {
    if (!Node::init()) {
        return false;
    }
    engine::ImageMenuItem* item = engine::ImageMenuItem::create(
        "common/ui_btnn_1.png", "common/ui_btnn_2.png", [this](engine::Ref* sender) { toMore(sender); });
    if (item == nullptr) {
        return false;
    }
    // Stored before the timer is set up, because the timer's lambda and toMore use item_ without a
    // null test.
    item_ = item;
    item->setPosition(engine::Vec2(0.0f, 0.0f));
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(menu);
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::Delay::create(2.0f)})));
    // Starts hidden, so the button does not appear before the promotion has been asked for the
    // first time.
    item->setVisible(false);
    schedule([this](float) { item_->setVisible(QXAD::hasMoreApps()); }, "ZTMoreAppsSprite::hasMoreApps",
             kAskEverySeconds);
    return true;
}

const engine::Size& ZTMoreAppsSprite::getContentSize() const {
    // Reports the item's size, since this node is given none of its own; the node's size is the
    // fallback while init has not made an item.
    return item_ != nullptr ? item_->getContentSize() : Node::getContentSize();
}

void ZTMoreAppsSprite::toMore(engine::Ref* /*sender*/) {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.mp3");
    QXSpread::showMoreApp();
    // Hides the button at once instead of waiting for the timer, which shows it again on a later
    // tick if apps are still on offer.
    item_->setVisible(false);
}
