#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"
#include "toolkit/ZTAddShortcutLayerDelegate.h"

namespace engine {
class Node;
}  // namespace engine

class ZTAddShortcutLayer;

// Decides when to ask the player for the home-screen shortcut, and shows the dialog over every scene:
// on the shared service's notification root, every node at the largest global z-order. Unforced
// requests are counted and show the dialog every fifth time; once the player has added the shortcut
// nothing counts or shows again. One instance, made by its first user into m_pInstance.
class ZTAddShortcut : public engine::Ref, public ZTAddShortcutLayerDelegate {
public:
    static ZTAddShortcut* m_pInstance;
    static ZTAddShortcut* getInstance();

    ZTAddShortcut() = default;
    ~ZTAddShortcut() override;

    // Counts the request and, every fifth time or when forced, shows the dialog from the next frame on;
    // nothing while a dialog is shown or once the shortcut is added.
    static void showDialog(bool force);
    // "UDK_HAS_9923W_SHORTCUT".
    static bool hasShortcut();
    // Stores the flag without flushing the store.
    static void turnoffShortcut();

    void onRemoveDialog() override;
    bool isDialogShown() const { return static_cast<bool>(root_); }

private:
    // Builds the dialog; nothing (the root released again) without a notification root to carry it.
    void _showDialog(float dt);

    engine::WeakPtr<engine::Node> root_;  // owned by the scene graph while attached
    engine::WeakPtr<ZTAddShortcutLayer> layer_;
};
