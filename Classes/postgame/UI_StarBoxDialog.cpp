#include "postgame/UI_StarBoxDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_StarBoxDialog* UI_StarBoxDialog::create(UI_StarBoxDelegate* delegate, bool rewardView) {
    UI_StarBoxDialog* made = engine::createObject<UI_StarBoxDialog>(rewardView);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_StarBoxDialog::init(bool) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
