#pragma once

#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

// The postcard activity's dialog. So far what a player needs after a postcard game or on leaving one:
// the title, the news of a postcard just won, and the button that closes the dialog and returns to the
// hall. The postcards, their pieces and the activity's clock come with the activity screens.
class UI_PostcardDialog : public VoDialog {
public:
    UI_PostcardDialog() = default;
    // Null when init fails.
    static UI_PostcardDialog* create(bool rewardWon, bool fromGame);
    using VoDialog::init;
    virtual bool init(bool rewardWon, bool fromGame);
    const char* kindName() const override { return "UI_PostcardDialog"; }

    void onBtnClose(engine::Ref* sender, engine::ControlEvent event);

private:
    DialogShell shell_;
};
