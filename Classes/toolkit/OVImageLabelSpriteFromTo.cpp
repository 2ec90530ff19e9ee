/*
 * Writes a counted value into the picture-font label as decimal digits, unforced, so a repeated
 * value costs no relayout.
 */
#include "toolkit/OVImageLabelSpriteFromTo.h"

#include <string>

#include "toolkit/OVImageLabelSpriteFormated.h"

void OVImageLabelSpriteFromTo::show(OVImageLabelSpriteFormated& label, long long value) {
    label.displayString(std::to_string(value).c_str(), false);
}

const char* OVImageLabelSpriteFromTo::kind() const {
    return "OVImageLabelSpriteFromTo";
}
