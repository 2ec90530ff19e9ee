#pragma once

#include "toolkit/VoDialog.h"

// The settings dialog, in a game or in the hall. So far only what the code that opens it relies on:
// it opens and closes. Its content comes with the hall's screens.
class UI_SettingDialog : public VoDialog {
public:
    UI_SettingDialog() = default;
    // Null when init fails.
    static UI_SettingDialog* create(bool inGame, float playTime);
    using VoDialog::init;
    virtual bool init(bool, float);
    const char* kindName() const override { return "UI_SettingDialog"; }
};
