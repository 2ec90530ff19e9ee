#pragma once

#include "hall/UI_SettingLanguageDelegate.h"
#include "postgame/UITaskBase.h"

// The pop-up task of the language picker at start: due while the start asked for the picker, which it
// opens once, clearing the ask.
class UITaskSettingLanguage : public UITaskBase, private UI_SettingLanguageDelegate {
public:
    static UITaskSettingLanguage* getInstance();

    bool bShowPopTaskUI() override;
    bool bShowPopTaskInGame() { return false; }
    void ShowTaskUI() override;
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskSettingLanguage() = default;
    void RemoveSettingLanguageCall() override { TaskUIEnd(); }
};
