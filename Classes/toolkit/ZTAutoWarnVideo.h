#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// The video-warning bar that slides in from the right edge of the screen. One instance, created by
// its first user into m_pInstance. No screen of this build shows the bar; the store bridge takes it
// down after a purchase, which then finds nothing to remove.
class ZTAutoWarnVideo : public engine::Ref {
public:
    static ZTAutoWarnVideo* m_pInstance;

    ZTAutoWarnVideo() = default;
    ~ZTAutoWarnVideo() override = default;

    virtual bool getManuallyCloseWarn() const { return manuallyClosed_; }
    virtual void setManuallyCloseWarn(bool closed) { manuallyClosed_ = closed; }

    // When a bar is shown, takes it away from the next frame on; otherwise nothing.
    void removeWarn();

private:
    // The bar moves out to the right in 0.4 s, then the root goes with its children.
    void removeWarnSchedule();
    void removeWarnNow();

    engine::Node* root_ = nullptr;  // owned by the scene graph while attached; null when no bar is shown
    engine::Node* bar_ = nullptr;   // child of the root
    bool manuallyClosed_ = false;
};
