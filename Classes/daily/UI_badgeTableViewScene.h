#pragma once

#include "toolkit/VoDialog.h"

// The badge gallery. So far only what the code that opens it relies on: it opens and closes. Its
// content comes with the daily screens.
class UI_badgeTableViewScene : public VoDialog {
public:
    UI_badgeTableViewScene() = default;
    bool init() override;
    const char* kindName() const override { return "UI_badgeTableViewScene"; }
};
