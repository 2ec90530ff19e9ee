#pragma once

#include "toolkit/VoDialog.h"

// The postcard activity's dialog. So far what the game's back button relies on: it opens over the
// game as a modal dialog. Its postcards and buttons come with the activity screens.
class UI_PostcardDialog : public VoDialog {
public:
    UI_PostcardDialog() = default;
    // rewardWon: a postcard was just won; fromGame: closing it returns to the hall. Null when init fails.
    static UI_PostcardDialog* create(bool rewardWon, bool fromGame);
    using VoDialog::init;
    virtual bool init(bool rewardWon, bool fromGame);
    const char* kindName() const override { return "UI_PostcardDialog"; }
};
