/*
 * Turns touches into a pressed look and a touch-up-inside event. init() stores the background and
 * title, sizes the button through relayout() and registers one touch listener, whose callbacks
 * drive two flags: tracking_ marks a claimed touch and highlighted_ the pressed look with its
 * zoomed scale. The touch handlers, setEnabled() and onExit() change that look through
 * setHighlighted(), which saves and restores the scale. A touch that ends inside an enabled button
 * goes on to sendEvent(), which calls the matching entries of handlers_.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"

namespace engine {
namespace {
// The enumerator values, 0 to 2, index backgrounds_, so a new state needs a larger array.
size_t slot(ControlState state) {
    return static_cast<size_t>(state);
}
}  // namespace

ControlButton::ControlButton() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ControlButton::~ControlButton() = default;

ControlButton* ControlButton::create(NineSliceSprite* background) {
    return createObject<ControlButton>(background);
}

ControlButton* ControlButton::create(Label* title, NineSliceSprite* background) {
    return createObject<ControlButton>(title, background);
}

bool ControlButton::init(NineSliceSprite* background) {
    return init(nullptr, background);
}

// The background is checked before anything is set up, and the listener comes last, so a failed
// init leaves none registered.
bool ControlButton::init(Label* title, NineSliceSprite* background) {
    if (!background || !Node::init()) {
        return false;
    }
    setBackground(background, ControlState::Normal);
    setTitleLabel(title);
    registerListener();
    return true;
}

// The callbacks capture a bare this and call the virtual handlers, so overrides in subclasses are
// reached.
void ControlButton::registerListener() {
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener_, this);
}

void ControlButton::cleanup() {
    Node::cleanup();
    listener_ = nullptr;  // the clean-up removed it
}

// A new background takes on the button's present opacity and colour, since later changes are only
// passed to the ones already held. Null empties the slot. relayout() runs after the slot is filled
// because it reads the size from there.
void ControlButton::setBackground(NineSliceSprite* background, ControlState state) {
    RefPtr<NineSliceSprite>& slotRef = backgrounds_[slot(state)];
    if (background == slotRef) {
        return;
    }
    if (background) {
        background->setOpacity(getOpacity());
        background->setColor(getColor());
    }
    slotRef = background;
    relayout();
}

NineSliceSprite* ControlButton::getBackground(ControlState state) const {
    return backgrounds_[slot(state)].get();
}

ControlState ControlButton::getState() const {
    if (!enabled_) {
        return ControlState::Disabled;
    }
    return highlighted_ ? ControlState::Highlighted : ControlState::Normal;
}

NineSliceSprite* ControlButton::getCurrentBackground() const {
    NineSliceSprite* background = backgrounds_[slot(getState())].get();
    return background ? background : backgrounds_[slot(ControlState::Normal)].get();
}

void ControlButton::setTitleLabel(Label* title) {
    if (title == title_) {
        return;
    }
    if (title) {
        title->setOpacity(getOpacity());
    }
    title_ = title;
    relayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    relayout();
}

// The preferred size counts only when both sides are above 0: with 200 by 0 the button takes the
// normal background's size, if there is one, and no background is resized.
void ControlButton::relayout() {
    Size size = preferredSize_;
    if (size.width <= 0.0f || size.height <= 0.0f) {
        if (NineSliceSprite* normal = backgrounds_[slot(ControlState::Normal)].get()) {
            size = normal->getContentSize();
        } else if (title_) {
            size = title_->getContentSize();
        }
    }
    setContentSize(size);
    for (const RefPtr<NineSliceSprite>& background : backgrounds_) {
        if (background && preferredSize_.width > 0.0f && preferredSize_.height > 0.0f) {
            background->setPreferredSize(preferredSize_);
        }
    }
}

// Disabling during a press drops the zoom at once but leaves tracking_ as it is; the end of that
// touch then sends nothing while the button stays disabled.
void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        setHighlighted(false);
    }
}

void ControlButton::setHighlighted(bool highlighted) {
    // Without this check a repeated call would save the zoomed scale as the original: from scale 2
    // with zoom 1.1, the press gives 2.2, and a second one would give 2.42 and later restore 2.2.
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    if (highlighted) {
        pressedFromScaleX_ = getScaleX();
        pressedFromScaleY_ = getScaleY();
        Node::setScaleX(pressedFromScaleX_ * zoom_);
        Node::setScaleY(pressedFromScaleY_ * zoom_);
    } else {
        Node::setScaleX(pressedFromScaleX_);
        Node::setScaleY(pressedFromScaleY_);
    }
}

void ControlButton::addHandler(ControlEvent event, ControlHandler handler) {
    if (handler) {
        handlers_.emplace_back(event, std::move(handler));
    }
}

void ControlButton::removeHandlers(ControlEvent event) {
    std::vector<std::pair<ControlEvent, ControlHandler>> kept;
    for (auto& entry : handlers_) {
        if (entry.first != event) {
            kept.push_back(std::move(entry));
        }
    }
    handlers_.swap(kept);
}

size_t ControlButton::getHandlerCount(ControlEvent event) const {
    size_t n = 0;
    for (const auto& entry : handlers_) {
        n += entry.first == event ? 1 : 0;
    }
    return n;
}

void ControlButton::sendEvent(ControlEvent event) {
    if (event == ControlEvent::TouchUpInside) {
        ++touchUpInsideCount_;
    }
    // Handlers may remove the button or change the handlers: call a copy, with the button kept alive.
    const RefPtr<Node> keep(this);
    // A handler removed by an earlier one in this round still runs, and one added waits for the
    // next event.
    std::vector<ControlHandler> calls;
    for (const auto& entry : handlers_) {
        if (entry.first == event) {
            calls.push_back(entry.second);
        }
    }
    for (auto& call : calls) {
        call(this, event);
    }
}

void ControlButton::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const RefPtr<NineSliceSprite>& background : backgrounds_) {
        if (background) {
            background->setOpacity(opacity);
        }
    }
    if (title_) {
        title_->setOpacity(opacity);
    }
}

void ControlButton::setColor(const Color3B& color) {
    Node::setColor(color);
    for (const RefPtr<NineSliceSprite>& background : backgrounds_) {
        if (background) {
            background->setColor(color);
        }
    }
}

bool ControlButton::isTouchInside(const Touch* touch) const {
    return getWorldBoundingBox().containsPoint(touch->getLocation());
}

void ControlButton::onExit() {
    // A button that leaves the scene while pressed never hears the end of that touch.
    tracking_ = false;
    setHighlighted(false);
    Node::onExit();
}

bool ControlButton::onTouchBegan(Touch* touch, Event* /*event*/) {
    // While one touch is tracked a second finger is refused, so one touch cannot end another's
    // press.
    if (tracking_ || !enabled_ || !isVisibleInTree() || !isTouchInside(touch)) {
        return false;
    }
    tracking_ = true;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!enabled_) {
        return;
    }
    // Sliding out drops the pressed look and sliding back in restores it; the touch stays claimed
    // throughout.
    setHighlighted(isTouchInside(touch));
}

// Both flags are reset before the event goes out, so handlers find the button unpressed and at its
// own scale.
void ControlButton::onTouchEnded(Touch* touch, Event* /*event*/) {
    tracking_ = false;
    setHighlighted(false);
    if (enabled_ && isTouchInside(touch)) {
        sendEvent(ControlEvent::TouchUpInside);
    }
}

void ControlButton::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    tracking_ = false;
    setHighlighted(false);
}

}  // namespace engine
