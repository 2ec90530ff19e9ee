#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item shown by one of three pictures: normal, selected (while pressed) and disabled. The
// pictures are the item's own parts, not children; they follow its opacity and colour. The item is as
// large as its normal picture.
class SpriteMenuItem : public MenuItem {
public:
    ~SpriteMenuItem() override;
    // Nothing without a normal picture; selected and disabled may be null.
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    using MenuItem::init;
    virtual bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    const char* kindName() const override { return "SpriteMenuItem"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    // The picture that shows now: disabled when disabled (and set), selected while selected (and set),
    // else normal.
    Node* getCurrentImage() const;

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    void replace(Node*& slot, Node* image);

    Node* normal_ = nullptr;  // retained, like the other two
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
