#include "postgame/UI_FinishGetStarDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_FinishGetStarDialog* UI_FinishGetStarDialog::create(UI_FinishGetStarDelegate* delegate) {
    return engine::createObject<UI_FinishGetStarDialog>(delegate);
}

bool UI_FinishGetStarDialog::init(UI_FinishGetStarDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    return true;
}
