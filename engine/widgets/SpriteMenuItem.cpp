/*
 * Holds up to three pictures for a menu item and picks one by its enabled and selected state. The
 * image setters go through replace, which matches a new picture to the item's look, and setOpacity
 * and setColor pass later changes on to the pictures held.
 */
#include "engine/widgets/SpriteMenuItem.h"

#include "engine/base/Create.h"

namespace engine {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return createObject<SpriteMenuItem>(normal, selected, disabled, std::move(callback));
}

bool SpriteMenuItem::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!normal || !MenuItem::init(std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::replace(RefPtr<Node>& slot, Node* image) {
    if (image == slot) {
        return;
    }
    if (image) {
        // Later changes reach only pictures already held, so a new one must take over the current
        // opacity and colour here.
        image->setOpacity(getOpacity());
        image->setColor(getColor());
    }
    slot = image;
}

void SpriteMenuItem::setNormalImage(Node* image) {
    if (!image) {
        return;  // an item always has a normal picture
    }
    replace(normal_, image);
    setContentSize(image->getContentSize());
}

void SpriteMenuItem::setSelectedImage(Node* image) {
    replace(selected_, image);
}

void SpriteMenuItem::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

Node* SpriteMenuItem::getCurrentImage() const {
    // Disabled is tested before selected, so it wins when both hold; a state without a picture
    // falls through towards normal.
    if (!isEnabled() && disabled_) {
        return disabled_.get();
    }
    if (isSelected() && selected_) {
        return selected_.get();
    }
    return normal_.get();
}

void SpriteMenuItem::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // The selected and disabled slots may be empty, so null is skipped.
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) {
            image->setOpacity(opacity);
        }
    }
}

void SpriteMenuItem::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) {
            image->setColor(color);
        }
    }
}

}  // namespace engine
