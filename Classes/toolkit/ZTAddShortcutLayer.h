#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

class ZTAddShortcutLayerDelegate;

namespace engine {
class Menu;
class Ref;
class Scene;
}  // namespace engine

namespace ZTUI {
class ZTPopLayer;
}

// The dialog that asks the player to put the app's shortcut on the home screen: a black veil fading in
// to 150, a modal pop layer, and the panel growing in over 0.2 s with its close and done buttons.
class ZTAddShortcutLayer : public engine::Layer {
public:
    ZTAddShortcutLayer() = default;
    ~ZTAddShortcutLayer() override = default;

    static ZTAddShortcutLayer* create();
    // A new scene holding one such layer at z-order 0.
    static engine::Scene* scene();
    bool init() override;
    void onEnter() override;
    const char* kindName() const override { return "ZTAddShortcutLayer"; }

    // Not owned; may be null.
    void setDelegate(ZTAddShortcutLayerDelegate* delegate) { delegate_ = delegate; }
    ZTAddShortcutLayerDelegate* getDelegate() const { return delegate_; }
    // Does nothing.
    void setTouchPriority(int priority);

    // Close: the delegate takes the dialog down.
    void menuCloseCallback(engine::Ref* sender);
    // Done: the shortcut is asked for, the buttons are told to go, the choice is stored for good, and
    // the delegate takes the dialog down.
    void menuDoneCallback(engine::Ref* sender);

private:
    engine::Size window_;
    ZTUI::ZTPopLayer* popLayer_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::Menu* doneMenu_ = nullptr;
    ZTAddShortcutLayerDelegate* delegate_ = nullptr;
};
