#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/ColorLayer.h"
#include "toolkit/PopLayerCloseDelegate.h"

namespace engine {
class Sprite;
}

namespace ZTUI {

// The modal layer under every dialog: a transparent, window-sized colour layer that claims and
// swallows every touch inside it while it and all its ancestors are visible, so that nothing behind
// the dialog is touched. With self-dismiss on (the default) the touch that it claims removes it.
class ZTPopLayer : public engine::ColorLayer, public PopLayerCloseDelegate {
public:
    // A member function of the target, called with the layer.
    using Selector = void (engine::Ref::*)(engine::Node*);

    ZTPopLayer() = default;
    ~ZTPopLayer() override;
    static ZTPopLayer* create();
    bool init() override;
    // A layer holding the nodes as children, added in order up to the first null; it registers no
    // touch listener (no screen uses these forms).
    static ZTPopLayer* create(engine::Node* child);
    template <typename... Nodes>
    static ZTPopLayer* create(engine::Node* first, engine::Node* second, Nodes*... rest) {
        return createWithChildren({first, second, static_cast<engine::Node*>(rest)...});
    }
    // A titled layer: the background picture (its background sprite, on the scene at the window's centre
    // scaled to fill it, or on the layer at the design centre without a scene), the title bar with a
    // back button on the left and on the right for each picture pair given, and the icon. Null
    // pictures are left out.
    static ZTPopLayer* create(const char* background, engine::Node* scene, const char* title,
                              const char* leftNormal, const char* leftSelected, const char* rightNormal,
                              const char* rightSelected, const char* icon);
    const char* kindName() const override { return "ZTPopLayer"; }

    // The title bar (anchored at its top-left corner at the top of the design size) and an icon at its
    // centre; the icon needs a title bar.
    engine::Sprite* setTitleBackground(const std::string& file);
    void setIcon(const std::string& file);
    void goBackCallBack(engine::Ref* sender);

    // A picture that belongs with the layer: it leaves its parent whenever the layer does.
    virtual engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }
    // Stored and returned only.
    virtual const engine::Rect& getTouchFrame() const { return touchFrame_; }
    virtual void setTouchFrame(const engine::Rect& frame) { touchFrame_ = frame; }
    virtual const engine::Rect& getUnTouchFrame() const { return untouchFrame_; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { untouchFrame_ = frame; }
    virtual bool getIsSelfDismiss() const { return isSelfDismiss_; }
    virtual void setIsSelfDismiss(bool dismiss) { isSelfDismiss_ = dismiss; }
    // The receiver of the enter and exit selectors; not retained: the caller keeps it alive while the
    // layer is in the scene.
    virtual engine::Ref* getTarget() const { return target_; }
    virtual void setTarget(engine::Ref* target) { target_ = target; }
    virtual Selector getOnExitSelector() const { return onExit_; }
    virtual void setOnExitSelector(Selector selector) { onExit_ = selector; }
    virtual Selector getOnEnterSelector() const { return onEnter_; }
    virtual void setOnEnterSelector(Selector selector) { onEnter_ = selector; }
    // Removes the layer; the node is not used.
    void closeView(engine::Node* node) override;

    // With clean-up, and the background picture with it.
    void removeFromParent() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    static ZTPopLayer* createWithChildren(const std::vector<engine::Node*>& children);
    // The colour layer and every field at its default, then the children up to the first null.
    bool initWithChildren(const std::vector<engine::Node*>& children = {});
    // A one-item menu of a back button on the title bar.
    void addBackButton(const char* normal, const char* selected, bool left);

    engine::Sprite* iconSprite_ = nullptr;
    engine::Sprite* titleSprite_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Rect touchFrame_;
    engine::Rect untouchFrame_;
    bool isSelfDismiss_ = true;
    engine::Ref* target_ = nullptr;
    Selector onExit_ = nullptr;
    Selector onEnter_ = nullptr;
};

}  // namespace ZTUI
