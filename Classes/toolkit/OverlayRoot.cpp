/*
 * Builds one-item menus for overlays and puts their roots up and down, entering and leaving the
 * scene state by hand where the carrier does not.
 */
#include "toolkit/OverlayRoot.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"

namespace overlayroot {

engine::Menu* menuOf(const char* normal, const char* selected, engine::MenuCallback callback,
                     const engine::Vec2& at) {
    engine::ImageMenuItem* item = engine::ImageMenuItem::create(normal, selected, std::move(callback));
    if (item == nullptr) {
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(at);
    return menu;
}

void attach(engine::Node* root, engine::Node* carrier, int z) {
    carrier->addChild(root, z);
    // Under a running carrier the root may already have been entered by addChild; the test
    // prevents a second onEnter.
    if (!root->isRunning()) {
        root->onEnter();
    }
}

void takeDown(engine::Node* root) {
    if (root == nullptr) {
        return;
    }
    root->removeAllChildren();
    // Stopped only if running, so onExit is not repeated.
    if (root->isRunning()) {
        root->onExit();
    }
    root->removeFromParent();
}

}  // namespace overlayroot
