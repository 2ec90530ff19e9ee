#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace engine {

// The GL view: the frame size in pixels, the design resolution, and the safe area. The only policy
// scales uniformly and shows the whole design area.
class View : public Ref {
public:
    enum class Policy { ShowAll };

    static View* create(const std::string& name);
    // Frame size that new views get (the harness default is 1080 × 1920 pixels).
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();

    const std::string& getName() const { return name_; }
    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, Policy policy);
    bool hasDesignResolution() const { return hasDesign_; }
    const Size& getDesignResolutionSize() const { return designSize_; }
    Policy getPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The window size: the design size once one is set, the frame size before.
    Size getWinSize() const { return hasDesign_ ? designSize_ : frameSize_; }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    // In design units; the visible rectangle unless set.
    Rect getSafeAreaRect() const;
    void setSafeAreaRect(const Rect& rect);

private:
    View() = default;
    void updateScale();

    std::string name_;
    Size frameSize_;
    Size designSize_;
    bool hasDesign_ = false;
    Policy policy_ = Policy::ShowAll;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool hasSafeArea_ = false;
    Rect safeArea_;
};

}  // namespace engine
