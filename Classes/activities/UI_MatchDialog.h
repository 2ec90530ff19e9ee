#pragma once

#include "toolkit/VoDialog.h"

// The ranking-match dialog. So far its frame, title and close, which posts "EVENT_MATCHCLOSE"; the
// table and the rewards come with the activity screens.
class UI_MatchDialog : public VoDialog {
public:
    UI_MatchDialog() = default;
    // Null when init fails.
    static UI_MatchDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_MatchDialog"; }
};
