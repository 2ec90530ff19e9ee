#pragma once

#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
class Ref;
}  // namespace engine

// The small pulsing button that opens the shortcut dialog. Hidden once the shortcut is added; when the
// player adds it, the button shrinks away.
class ZTAddShortcutSprite : public engine::Node {
public:
    ZTAddShortcutSprite() = default;

    static ZTAddShortcutSprite* create();
    bool init() override;
    const char* kindName() const override { return "ZTAddShortcutSprite"; }
    // The button's size.
    const engine::Size& getContentSize() const override;

    // Plays the button sound whatever the sound setting and asks for the dialog, forced.
    void openAddShortcutDiglog(engine::Ref* sender);

private:
    void hideButton();

    engine::MenuItem* item_ = nullptr;
};
