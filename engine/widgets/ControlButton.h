#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class Label;
class NineSliceSprite;
class Touch;
class TouchListener;

enum class ControlState { Normal, Highlighted, Disabled };
// Only touch-up-inside is used; its value is the one the game's handlers compare with.
enum class ControlEvent : unsigned { TouchUpInside = 32 };
using ControlHandler = std::function<void(Ref* sender, ControlEvent event)>;

// A button over a nine-slice background, optionally with a title label. Both are its own parts (not
// children): they follow its opacity and colour. A touch that begins inside its world box, while it is
// enabled and visible with all ancestors, is claimed and swallowed; lifting the finger inside runs the
// touch-up-inside handlers in registration order; lifting it outside, or a cancel, runs none. While
// pressed the button shows its zoom factor times its own scale.
class ControlButton : public Node {
public:
    ControlButton();
    ~ControlButton() override;

    // Nothing without a background.
    static ControlButton* create(NineSliceSprite* background);
    static ControlButton* create(Label* title, NineSliceSprite* background);
    using Node::init;
    virtual bool init(NineSliceSprite* background);
    virtual bool init(Label* title, NineSliceSprite* background);
    const char* kindName() const override { return "ControlButton"; }

    // Backgrounds per state; a state without one shows the normal background.
    void setBackground(NineSliceSprite* background, ControlState state);
    NineSliceSprite* getBackground(ControlState state) const;
    NineSliceSprite* getCurrentBackground() const;
    ControlState getState() const;

    Label* getTitleLabel() const { return title_.get(); }
    void setTitleLabel(Label* title);

    // The content size: the preferred size once set, else the normal background's size, else the
    // title's.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }

    // Scale factor shown while pressed; 1 means none.
    void setZoomOnPress(float factor) { zoom_ = factor; }
    float getZoomOnPress() const { return zoom_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }

    // Handlers for an event, called with the button and the event in registration order.
    void addHandler(ControlEvent event, ControlHandler handler);
    void removeHandlers(ControlEvent event);
    size_t getHandlerCount(ControlEvent event) const;
    // How often touch-up-inside ran the handlers.
    size_t getTouchUpInsideCount() const { return touchUpInsideCount_; }

    // Sends an event to the handlers as a touch would.
    void sendEvent(ControlEvent event);

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    void cleanup() override;
    void onExit() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    bool isTouchInside(const Touch* touch) const;

private:
    void setHighlighted(bool highlighted);
    void relayout();
    void registerListener();

    RefPtr<NineSliceSprite> backgrounds_[3];
    RefPtr<Label> title_;
    Size preferredSize_;
    float zoom_ = 1.1f;
    float pressedFromScaleX_ = 1.0f;
    float pressedFromScaleY_ = 1.0f;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;
    std::vector<std::pair<ControlEvent, ControlHandler>> handlers_;
    size_t touchUpInsideCount_ = 0;
    TouchListener* listener_ = nullptr;
};

}  // namespace engine
