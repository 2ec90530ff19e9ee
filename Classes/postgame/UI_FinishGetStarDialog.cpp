#include "postgame/UI_FinishGetStarDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_FinishGetStarDialog* UI_FinishGetStarDialog::create(UI_FinishGetStarDelegate* delegate) {
    UI_FinishGetStarDialog* made = engine::createObject<UI_FinishGetStarDialog>();
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_FinishGetStarDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
