#include "postgame/UI_UpdateTipDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_UpdateTipDialog* UI_UpdateTipDialog::create(bool forced, const engine::Vec2& position,
                                               UI_UpdateTipDelegate* delegate) {
    UI_UpdateTipDialog* made = engine::createObject<UI_UpdateTipDialog>(forced, position);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_UpdateTipDialog::init(bool, const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
