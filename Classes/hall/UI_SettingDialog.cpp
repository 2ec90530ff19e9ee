#include "hall/UI_SettingDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_SettingDialog* UI_SettingDialog::create(bool inGame, float playTime) {
    return engine::createObject<UI_SettingDialog>(inGame, playTime);
}

bool UI_SettingDialog::init(bool, float) {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
