#pragma once

#include "engine/base/RefPtr.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item shown by one of three pictures: normal, selected (while pressed) and disabled. The
// pictures are the item's own parts, not children; they follow its opacity and colour. The item is as
// large as its normal picture.
class SpriteMenuItem : public MenuItem {
public:
    // Nothing without a normal picture; selected and disabled may be null.
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    using MenuItem::init;
    virtual bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    const char* kindName() const override { return "SpriteMenuItem"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }
    // The picture that shows now: disabled when disabled (and set), selected while selected (and set),
    // else normal.
    Node* getCurrentImage() const;

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    void replace(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

}  // namespace engine
