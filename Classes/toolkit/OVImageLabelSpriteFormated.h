#pragma once

#include <string>

#include "toolkit/CountingAction.h"
#include "toolkit/OVImageLabelSprite.h"

// An image-font label that remembers the text it is heading for and can count to a new number: a text
// set with a duration counts from the number shown to the new one, one value a frame, and ends showing
// the new number (without a leading '+'). Every value shown along the way becomes the target text, so a
// new count starts from what is shown.
class OVImageLabelSpriteFormated : public OVImageLabelSprite, public CountingLabel {
public:
    // The tag of the running count.
    static constexpr int kCountActionTag = 1;

    // A new empty label with these values and space 0. The maximum length and the remainder are only
    // stored.
    static OVImageLabelSpriteFormated* create(OVImageLabelSpriteFileType fileType,
                                              OVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);
    using OVImageLabelSprite::init;
    virtual bool init(OVImageLabelSpriteFileType fileType, OVImageLabelSpriteTextAlignment alignment,
                      unsigned maxLength, unsigned remainder);

    // Without force, nothing when the text is the target already; else the target becomes the text and
    // it is laid out.
    void setTextWithSpace(const char* text, float space, OVImageLabelSpriteFileType fileType,
                          OVImageLabelSpriteTextAlignment alignment, bool force = false);
    // Without force, nothing when the text is laid out already; else lays it out with the stored values.
    void displayString(const char* text, bool force);

    // The target text.
    const std::string& getText() const override { return target_; }
    // Shows the text when it differs from the target.
    void setText(const char* text) override;
    // Counts to the text over the duration (at once for 0, which also stops a running count); nothing
    // when the text is the target already.
    virtual void setText(const char* text, float duration);
    virtual unsigned getMaxLength() const { return maxLength_; }
    virtual void setMaxLength(unsigned maxLength) { maxLength_ = maxLength; }
    virtual unsigned getRemainder() const { return remainder_; }
    virtual void setRemainder(unsigned remainder) { remainder_ = remainder; }

    // Whether a count runs, until its closing redraw has run.
    bool isChangingText() const;
    // One value of a count, through displayString.
    void showCountedValue(long long value) override;

private:
    std::string target_;
    unsigned maxLength_ = 0;
    unsigned remainder_ = 0;
};
