#include "daily/UI_DailyBonusDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_DailyBonusDialog* UI_DailyBonusDialog::create(UI_DailyBonusDelegate* delegate,
                                                 const engine::Vec2& flyTarget) {
    return engine::createObject<UI_DailyBonusDialog>(delegate, flyTarget);
}

bool UI_DailyBonusDialog::init(UI_DailyBonusDelegate* delegate, const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    return true;
}
