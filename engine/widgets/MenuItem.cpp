/*
 * Keeps an entry's enabled and selected flags and runs its callback on activation. Selecting only
 * sets a flag; activate alone reaches the callback, and it does nothing while the item is
 * disabled.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

MenuItem* MenuItem::create(MenuCallback callback) {
    return createObject<MenuItem>(std::move(callback));
}

MenuItem* MenuItem::create(const Size& size, MenuCallback callback) {
    MenuItem* item = create(std::move(callback));
    if (item) {
        item->setContentSize(size);
    }
    return item;
}

bool MenuItem::init() {
    return init(nullptr);
}

bool MenuItem::init(MenuCallback callback) {
    callback_ = std::move(callback);
    return Node::init();
}

void MenuItem::activate() {
    if (!enabled_) {
        return;
    }
    // Counted before the call, so the callback already sees its own activation included.
    ++activations_;
    if (callback_) {
        // The callback may remove the item; it lives until the call returns.
        const RefPtr<Node> keep(this);
        // Running a copy lets the callback replace the stored one through setCallback without
        // destroying the function being executed.
        MenuCallback callback = callback_;
        callback(this);
    }
}

void MenuItem::select() {
    selected_ = true;
}

void MenuItem::unselect() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace engine
