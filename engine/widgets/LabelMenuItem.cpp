/*
 * Turns a label into a menu item by forwarding text to it and taking the item's size from it. A
 * successful init must come first, since the text, size and opacity methods use the label
 * directly.
 */
#include "engine/widgets/LabelMenuItem.h"

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"

namespace engine {

LabelMenuItem::~LabelMenuItem() = default;

LabelMenuItem* LabelMenuItem::create(Label* label, MenuCallback callback) {
    return createObject<LabelMenuItem>(label, std::move(callback));
}

bool LabelMenuItem::init(Label* label, MenuCallback callback) {
    if (!label || !MenuItem::init(std::move(callback))) {
        return false;
    }
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Label* label) {
    // Ignoring null keeps a label that was once set from being lost.
    if (!label || label == label_) {
        return;
    }
    label_ = label;
    label_->setOpacity(getOpacity());
}

void LabelMenuItem::setText(const std::string& text) {
    label_->setText(text);
}

const std::string& LabelMenuItem::getText() const {
    return label_->getText();
}

const Size& LabelMenuItem::getContentSize() const {
    // The label can change under the item (its text set directly); the item follows it.
    const Size& labelSize = label_->getContentSize();
    const Size scaled(labelSize.width * label_->getScaleX(), labelSize.height * label_->getScaleY());
    // A 100 by 20 label at scale 2 by 2 gives 200 by 40. The stored size is rewritten only when it
    // differs; the cast allows that from a const getter.
    if (scaled != MenuItem::getContentSize()) {
        const_cast<LabelMenuItem*>(this)->setContentSize(scaled);
    }
    return MenuItem::getContentSize();
}

void LabelMenuItem::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    label_->setOpacity(opacity);
}

}  // namespace engine
