/*
 * Sets the text of a picture-font label at once or by counting to it. Two texts matter: the one
 * the base class last laid out and target_, which runs ahead of it when a count starts. A timed
 * setText runs a tagged sequence whose values come back through displayString and whose closing
 * call lays out target_ once more.
 */
#include "toolkit/OVImageLabelSpriteFormated.h"

#include <string>

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "toolkit/CountingText.h"
#include "toolkit/OVImageLabelSpriteFromTo.h"

OVImageLabelSpriteFormated* OVImageLabelSpriteFormated::create(OVImageLabelSpriteFileType fileType,
                                                               OVImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    return engine::createObject<OVImageLabelSpriteFormated>(fileType, alignment, maxLength, remainder);
}

bool OVImageLabelSpriteFormated::init(OVImageLabelSpriteFileType fileType,
                                      OVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                      unsigned remainder) {
    if (!Node::init()) {
        return false;
    }
    setFileType(fileType);
    setAlignment(alignment);
    setSpace(0.0f);
    maxLength_ = maxLength;
    remainder_ = remainder;
    return true;
}

void OVImageLabelSpriteFormated::setTextWithSpace(const char* text, float space,
                                                  OVImageLabelSpriteFileType fileType,
                                                  OVImageLabelSpriteTextAlignment alignment, bool force) {
    // Copied before target_ changes, because the closing redraw of a count passes target_.c_str()
    // itself.
    const std::string wanted = text ? text : "";
    if (!force && wanted == target_) {
        return;
    }
    target_ = wanted;
    // The base class is named because the plain call would pick this method again, find the text
    // equal to target_ and lay out nothing.
    OVImageLabelSprite::setTextWithSpace(wanted.c_str(), space, fileType, alignment);
}

void OVImageLabelSpriteFormated::displayString(const char* text, bool force) {
    // Asks the base class for the text laid out; the override in this class returns target_
    // instead.
    if (!force && OVImageLabelSprite::getText() == (text ? text : "")) {
        return;
    }
    setTextWithSpace(text, getSpace(), getFileType(), getAlignment(), force);
}

void OVImageLabelSpriteFormated::setText(const char* text) {
    if (target_ != (text ? text : "")) {
        displayString(text, false);
    }
}

void OVImageLabelSpriteFormated::setText(const char* text, float duration) {
    const std::string wanted = text ? text : "";
    if (wanted == target_) {
        return;
    }
    stopActionByTag(kCountActionTag);
    if (duration == 0.0f) {
        setText(wanted.c_str());
        return;
    }
    const long long from = countingtext::leadingNumber(target_);
    const long long to = countingtext::leadingNumber(wanted);
    // The closing call is forced: a count from 10 to 20 that jumps straight to 20 finds target_
    // already 20, so displayString without force would lay out nothing.
    engine::Sequence* count = engine::Sequence::create({
        OVImageLabelSpriteFromTo::create(duration, from, to),
        engine::Call::create([this] { displayString(target_.c_str(), true); }),
    });
    count->setTag(kCountActionTag);
    runAction(count);
    // Set last, since the start number is read from the old target_.
    target_ = wanted;
}

void OVImageLabelSpriteFormated::showCountedValue(long long value) {
    displayString(std::to_string(value).c_str(), false);
}

bool OVImageLabelSpriteFormated::isChangingText() const {
    return getActionByTag(kCountActionTag) != nullptr;
}
