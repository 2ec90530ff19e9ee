#include "postgame/UI_ShareDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_ShareDialog* UI_ShareDialog::create(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate) {
    UI_ShareDialog* made = engine::createObject<UI_ShareDialog>(target);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_ShareDialog::init(const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
