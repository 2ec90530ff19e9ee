#pragma once

#include "toolkit/CountingAction.h"

// Counts an OVLabelFormated from one number to another over a duration, as OVImageLabelSpriteFromTo
// counts an image-font label.
class OVLabelFromTo : public CountingAction<OVLabelFromTo> {
public:
    const char* kind() const override { return "OVLabelFromTo"; }
};
