#pragma once

#include "toolkit/VoDialog.h"

// The developers' test panel, shown only under the "testButton" switch. So far its frame, title and
// close; its buttons come with the test panel.
class UI_TestButtonDialog : public VoDialog {
public:
    // The panel's switch that, with "testButton" on, starts the tile list's unlock fade at once. For the
    // running process only; off at start.
    static bool isSkipMaterialBuyAn;

    UI_TestButtonDialog() = default;
    // Null when init fails.
    static UI_TestButtonDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_TestButtonDialog"; }
};
