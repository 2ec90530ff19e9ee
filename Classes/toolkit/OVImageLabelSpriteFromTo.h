#pragma once

#include "toolkit/CountingAction.h"

// Counts a formatted image-font label (OVImageLabelSpriteFormated) from one number to another over a
// duration: every frame it shows from + trunc(float(to − from) × t).
class OVImageLabelSpriteFromTo : public CountingAction<OVImageLabelSpriteFromTo> {
public:
    const char* kind() const override { return "OVImageLabelSpriteFromTo"; }
};
