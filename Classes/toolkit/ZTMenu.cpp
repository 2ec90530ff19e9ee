/*
 * Builds a menu from a vector of items, and on exit calls Node::onExit directly, bypassing
 * engine::Menu's own step.
 */
#include "toolkit/ZTMenu.h"

#include "engine/base/Create.h"
#include "engine/widgets/MenuItem.h"

ZTMenu* ZTMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::createObjectBuiltBy<ZTMenu>([&](ZTMenu& menu) { return menu.init(items); });
}

void ZTMenu::onExit() {
    Node::onExit();
}
