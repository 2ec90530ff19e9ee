#include "postgame/UI_ShareDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_ShareDialog* UI_ShareDialog::create(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate) {
    return engine::createObject<UI_ShareDialog>(target, delegate);
}

bool UI_ShareDialog::init(const engine::Vec2&, UI_ShareSuccessDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    return true;
}
