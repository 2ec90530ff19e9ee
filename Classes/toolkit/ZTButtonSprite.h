#pragma once

#include "engine/widgets/SpriteMenuItem.h"

// A sprite menu item whose disabled look is its normal picture. No screen makes one.
class ZTButtonSprite : public engine::SpriteMenuItem {
public:
    // Nothing without a normal picture.
    static ZTButtonSprite* createLockItem(engine::Node* normal, engine::Node* selected,
                                          engine::MenuCallback callback);
    // Clears the flag; returns the item.
    virtual ZTButtonSprite* initSprite();
    const char* kindName() const override { return "ZTButtonSprite"; }

private:
    // Cleared by initSprite; nothing reads it.
    bool flag_ = false;
};
