/*
 * Opens the language picker when the start flag asks for it and ends the task when the picker
 * reports its removal.
 */
#include "postgame/UITaskSettingLanguage.h"

#include "app/GameDataService.h"
#include "engine/base/ProcessState.h"
#include "hall/UI_SettingLanguageDialog.h"

namespace {
engine::ProcessInstance<UITaskSettingLanguage> gInstance("UITaskSettingLanguage");
}  // namespace

UITaskSettingLanguage* UITaskSettingLanguage::getInstance() {
    return gInstance.get([] { return new UITaskSettingLanguage(); });
}

bool UITaskSettingLanguage::bShowPopTaskUI() {
    return GameDataService::getGameInstance()->getLanguageInStart();
}

void UITaskSettingLanguage::ShowTaskUI() {
    UI_SettingLanguageDialog* picker = UI_SettingLanguageDialog::create();
    // Only a picker that was put on the scene gets the delegate; the ask is cleared below either
    // way.
    if (showOnRunningScene(picker)) {
        picker->setDelegate(this);
    }
    GameDataService::getGameInstance()->setLanguageInStart(false);
}
