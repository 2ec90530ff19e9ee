#pragma once

#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

// The bare notice that no pair is left: a dimmed screen that swallows every touch, with one large
// orange text in the middle. It has no button and no timer; whoever shows it removes it.
class UI_NoMoreMoves : public VoDialog {
public:
    // Null when init fails; the flag is not used.
    static UI_NoMoreMoves* create(bool unused);
    using VoDialog::init;
    virtual bool init(bool unused);
    const char* kindName() const override { return "UI_NoMoreMoves"; }
};
