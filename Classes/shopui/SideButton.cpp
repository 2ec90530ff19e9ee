/*
 * Initialises the sprite from the picture, then lays a control button of the same size over it as
 * its child.
 */
#include "shopui/SideButton.h"

#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"

namespace sidebutton {

namespace {
constexpr int kButtonZ = 2;
}

bool build(engine::Sprite* sprite, const std::string& picture, engine::Ref* target,
           const engine::ControlHandler& handler, engine::ControlEvent event, int buttonTag) {
    if (!sprite->init(picture)) {
        return false;
    }
    sprite->setOpacity(0);
    const engine::Size size = sprite->getContentSize();
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    if (!button) {
        return false;
    }
    button->setPreferredSize(size);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // In the sprite's own space: for a 100 by 60 picture the button's middle lies at (50, 30).
    button->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    button->setOpacity(0);
    // The target is only tested, not passed on, so the handler must carry what it needs. Without
    // either one the button is still added, but without a handler.
    if (target && handler) {
        button->addHandler(event, handler);
    }
    sprite->addChild(button, kButtonZ, buttonTag);
    return true;
}

}  // namespace sidebutton
