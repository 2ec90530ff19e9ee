#include "hall/UI_RateDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_RateDialog* UI_RateDialog::create(UI_RateDelegate* delegate) {
    UI_RateDialog* made = engine::createObject<UI_RateDialog>();
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_RateDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
