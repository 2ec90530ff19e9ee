/*
 * Tracks a touch across the menu's items and activates the one it ends on. The touch handlers look
 * up the item under the finger with itemAt and pass it to setSelected, which is where the
 * selection changes. Began claims the touch, moved updates the selection, and ended or cancelled
 * clears it.
 */
#include "engine/widgets/Menu.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

Menu::~Menu() = default;

Menu* Menu::create() {
    return createObject<Menu>();
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createObject<Menu>(items);
}

bool Menu::init() {
    return init(std::vector<MenuItem*>());
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2.0f, win.height / 2.0f));
    // Rising z values put later items on top; null entries use up no value.
    int z = 0;
    for (MenuItem* item : items) {
        if (item) {
            addChild(item, z++);
        }
    }
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsHorizontally(float padding) {
    // Starting at minus one padding cancels the extra one added after the last item. Widths 40 and
    // 60 with padding 10 total 110, so x starts at -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.0f, 0.0f));
        x += w + padding;
    }
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Walking the children backwards finds the topmost item first where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isEnabled() || !item->isVisibleInTree()) {
            continue;
        }
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size& size = item->getContentSize();
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::setSelected(MenuItem* item) {
    if (item == selected_) {
        return;
    }
    // The new selection is stored before either item is told, and the reference keeps the old item
    // alive through its unselect call.
    const RefPtr<MenuItem> old = std::exchange(selected_, item);
    if (item) {
        item->select();
    }
    if (old) {
        old->unselect();
    }
}

bool Menu::onTouchBegan(Touch* touch, Event* /*event*/) {
    // A new touch is refused while an item is still selected.
    if (!enabled_ || !isVisibleInTree() || selected_) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) {
        return false;
    }
    setSelected(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/) {
    setSelected(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    const RefPtr<MenuItem> item = selected_;
    if (!item) {
        return;
    }
    // The selection is cleared before the callback runs, so the callback finds the menu without a
    // selected item. The local reference keeps the item alive in between.
    setSelected(nullptr);
    item->activate();
}

void Menu::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    setSelected(nullptr);
}

void Menu::cleanup() {
    setSelected(nullptr);
    Layer::cleanup();
}

}  // namespace engine
