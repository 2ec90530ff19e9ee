#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The video-warning bar that slides in from the right edge of the screen, over every scene: it
// attaches to the shared service's notification root node and gives all its nodes the largest global
// z-order. One instance, created by its first user into m_pInstance. No screen of this build shows the
// bar, and no notification root is set, so the store bridge's removeWarn after a purchase finds
// nothing to remove.
class ZTAutoWarnVideo : public engine::Ref {
public:
    static ZTAutoWarnVideo* m_pInstance;

    ZTAutoWarnVideo() = default;
    ~ZTAutoWarnVideo() override;

    // Set, the bar is never shown.
    virtual bool getManuallyCloseWarn() const { return manuallyClosed_; }
    virtual void setManuallyCloseWarn(bool closed) { manuallyClosed_ = closed; }

    // When no bar is shown, shows one from the next frame on.
    void showWarnVideo();
    // When a bar is shown, takes it away from the next frame on; otherwise nothing.
    void removeWarn();
    // The play button does nothing; the (hidden) close button is removeWarn.
    void menuPlayVideoCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    // Gives the node and all its descendants the largest global z-order.
    static void visitNode(engine::Node* node);

    bool isShown() const { return static_cast<bool>(root_); }

private:
    // Builds the bar and slides it in over 0.4 s; nothing without a notification root to carry it.
    void _showWarnVideo(float dt);
    // Slides the bar out to the right in 0.4 s, then takes the root down with its children.
    void _removeWarnSchedule(float dt);
    void _removeWarn();

    // Owned by the scene graph while attached; empty when no bar is shown.
    engine::WeakPtr<engine::Node> root_;
    engine::WeakPtr<engine::Sprite> bar_;  // child of the root
    bool manuallyClosed_ = false;
};
