/*
 * Writes a counted value into the text label as decimal digits, through displayString.
 */
#include "toolkit/OVLabelFromTo.h"

#include <string>

#include "toolkit/OVLabelFormated.h"

void OVLabelFromTo::show(OVLabelFormated& label, long long value) {
    label.displayString(std::to_string(value));
}

const char* OVLabelFromTo::kind() const {
    return "OVLabelFromTo";
}
