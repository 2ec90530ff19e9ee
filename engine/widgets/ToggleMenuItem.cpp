/*
 * Holds a list of menu items and the index of the current one, and forwards state to them:
 * selection goes to the current item, enabling to all of them. Activation advances the index
 * before the base class's activation runs, and the content size follows the current item.
 */
#include "engine/widgets/ToggleMenuItem.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

ToggleMenuItem* ToggleMenuItem::create(const std::vector<MenuItem*>& items, MenuCallback callback) {
    return createObject<ToggleMenuItem>(items, std::move(callback));
}

bool ToggleMenuItem::init(const std::vector<MenuItem*>& items, MenuCallback callback) {
    items_ = RefVector<MenuItem>(items);
    // Refusing an empty list here matters later, as activate divides by the item count.
    if (items_.empty() || !MenuItem::init(std::move(callback))) {
        return false;
    }
    setSelectedIndex(0);
    return true;
}

void ToggleMenuItem::setSelectedIndex(size_t index) {
    if (!Log::check(index < items_.size(), "ToggleMenuItem::setSelectedIndex", "index outside the items")) {
        return;
    }
    index_ = index;
    if (MenuItem* item = items_.at(index_)) {
        setContentSize(item->getContentSize());
    }
}

void ToggleMenuItem::activate() {
    if (isEnabled()) {
        // Wraps around: with three items, index 2 goes to 3 % 3 = 0.
        setSelectedIndex((index_ + 1) % items_.size());
    }
    MenuItem::activate();
}

void ToggleMenuItem::select() {
    MenuItem::select();
    if (MenuItem* item = getSelectedItem()) {
        item->select();
    }
}

void ToggleMenuItem::unselect() {
    MenuItem::unselect();
    if (MenuItem* item = getSelectedItem()) {
        item->unselect();
    }
}

void ToggleMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_) {
        item->setEnabled(enabled);
    }
}

}  // namespace engine
