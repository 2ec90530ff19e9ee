#include "ingame/UI_LevelUpDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_LevelUpDialog* UI_LevelUpDialog::create(UI_LevelUpDelegate* delegate) {
    UI_LevelUpDialog* made = engine::createObject<UI_LevelUpDialog>();
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_LevelUpDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
