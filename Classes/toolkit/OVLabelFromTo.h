#pragma once

#include "toolkit/CountingAction.h"

class OVLabelFormated;

// Counts an OVLabelFormated from one number to another over a duration, as OVImageLabelSpriteFromTo
// counts an image-font label.
class OVLabelFromTo : public CountingAction<OVLabelFromTo, OVLabelFormated> {
public:
    // Defined with the label's type complete, so the action's table of virtuals is made there.
    const char* kind() const override;
    static void show(OVLabelFormated& label, long long value);
};
