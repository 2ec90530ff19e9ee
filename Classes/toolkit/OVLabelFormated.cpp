/*
 * Wraps a child text label and sets its text at once or counts to it. shown_ holds what the child
 * was last given and target_ what the wrapper is heading for; show changes only the first. A timed
 * setText runs a tagged sequence whose values arrive through displayString, which can change both,
 * and whose closing call shows target_.
 */
#include "toolkit/OVLabelFormated.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "toolkit/CountingText.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVLabelFromTo.h"

OVLabelFormated* OVLabelFormated::create(const std::string& text, int fontSize, int width, int height,
                                         const engine::Color4B& textColor,
                                         const engine::Color4B& outlineColor, int outlineWidth) {
    return engine::createObject<OVLabelFormated>(text, fontSize, width, height, textColor, outlineColor,
                                                 outlineWidth);
}

bool OVLabelFormated::init(const std::string& text, int fontSize, int width, int height,
                           const engine::Color4B& textColor, const engine::Color4B& outlineColor,
                           int outlineWidth) {
    if (!Node::init()) {
        return false;
    }
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = static_cast<float>(fontSize);
    label_ =
        engine::Label::createWithFont(font, text, engine::TextHAlignment::Center, static_cast<float>(width));
    // The other methods use label_ unchecked, so the object is usable only after init has
    // succeeded.
    if (!label_) {
        return false;
    }
    label_->setTextColor(textColor);
    label_->setOutline(outlineColor, outlineWidth);
    label_->setDimensions(static_cast<float>(width), static_cast<float>(height));
    addChild(label_, 1);
    shown_ = text;
    target_ = text;
    return true;
}

void OVLabelFormated::show(const std::string& text) {
    shown_ = text;
    label_->setText(text);
}

void OVLabelFormated::setText(const std::string& text) {
    if (text != shown_) {
        show(text);
    }
    target_ = text;
}

void OVLabelFormated::displayString(const std::string& text) {
    // Compared with target_, not shown_: counting from 10 to 20, a first value of 10 replaces the
    // target 20, while a first value of 20 is passed over and left to the closing show.
    if (text != target_) {
        target_ = text;
        show(text);
    }
}

void OVLabelFormated::setText(const std::string& text, float duration) {
    if (text == target_) {
        return;
    }
    // Stopped before the new count starts, or two sequences with the same tag would write to one
    // label.
    stopActionByTag(kCountActionTag);
    if (duration == 0.0f) {
        setText(text);
        return;
    }
    // target_ follows the values counted, so a count broken off at 15 goes on from 15.
    const long long from = countingtext::leadingNumber(target_);
    const long long to = countingtext::leadingNumber(text);
    engine::Sequence* count = engine::Sequence::create({
        OVLabelFromTo::create(duration, from, to),
        engine::Call::create([this] { show(target_); }),
    });
    count->setTag(kCountActionTag);
    runAction(count);
    target_ = text;
}

bool OVLabelFormated::isChangingText() const {
    return getActionByTag(kCountActionTag) != nullptr;
}

// The size is the child's, not the wrapper's own content size.
engine::Size OVLabelFormated::getLableContenSize() const {
    return label_->getContentSize();
}

void OVLabelFormated::setLableAnchorPoint(const engine::Vec2& anchor) {
    label_->setAnchorPoint(anchor);
}

void OVLabelFormated::setLableAlignment(engine::TextHAlignment horizontal, engine::TextVAlignment vertical) {
    label_->setAlignment(horizontal, vertical);
}
