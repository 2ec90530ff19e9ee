#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextStyle.h"
#include "toolkit/CountingAction.h"

namespace engine {
class Label;
}

// The TTF twin of the counting image-font label: one text label in the interface font, as its child,
// that can count from the number shown to a new one.
class OVLabelFormated : public engine::Node, public CountingLabel {
public:
    static constexpr int kCountActionTag = 1;

    // A label of the text in the interface font at fontSize, centred horizontally, line width width,
    // dimensions width × height, with the text colour and the outline.
    static OVLabelFormated* create(const std::string& text, int fontSize, int width, int height,
                                   const engine::Color4B& textColor, const engine::Color4B& outlineColor,
                                   int outlineWidth);
    using Node::init;
    virtual bool init(const std::string& text, int fontSize, int width, int height,
                      const engine::Color4B& textColor, const engine::Color4B& outlineColor,
                      int outlineWidth);
    const char* kindName() const override { return "OVLabelFormated"; }

    // Shows the text at once when it differs from the shown text.
    void setText(const std::string& text);
    // Counts to the text over the duration (at once for 0, which also stops a running count); nothing
    // when the text is the target already.
    void setText(const std::string& text, float duration);
    // Shows a counted value unless it is the target already; the value becomes the target.
    void displayString(const std::string& text);
    const std::string& getText() const { return target_; }
    bool isChangingText() const;
    void showCountedValue(long long value) override { displayString(std::to_string(value)); }

    engine::Size getLableContenSize() const;
    void setLableAnchorPoint(const engine::Vec2& anchor);
    void setLableAlignment(engine::TextHAlignment horizontal, engine::TextVAlignment vertical);
    engine::Label* getLabel() const { return label_; }

private:
    void show(const std::string& text);

    engine::Label* label_ = nullptr;  // child
    std::string shown_;
    std::string target_;
};
