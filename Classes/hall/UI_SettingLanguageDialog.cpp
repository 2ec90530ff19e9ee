#include "hall/UI_SettingLanguageDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_SettingLanguageDialog* UI_SettingLanguageDialog::create() {
    return engine::createObject<UI_SettingLanguageDialog>();
}

bool UI_SettingLanguageDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
