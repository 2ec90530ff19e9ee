#pragma once

#include "toolkit/CountingAction.h"

class OVImageLabelSpriteFormated;

// Counts an image-font label from one number to another over a duration: every frame it shows
// from + trunc(float(to − from) × t). It runs only on an OVImageLabelSpriteFormated.
class OVImageLabelSpriteFromTo : public CountingAction<OVImageLabelSpriteFromTo, OVImageLabelSpriteFormated> {
public:
    // Defined with the label's type complete, so the action's table of virtuals is made there.
    const char* kind() const override;
    static void show(OVImageLabelSpriteFormated& label, long long value);
};
