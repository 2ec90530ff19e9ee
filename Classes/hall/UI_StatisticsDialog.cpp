#include "hall/UI_StatisticsDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_StatisticsDialog* UI_StatisticsDialog::create() {
    return engine::createObject<UI_StatisticsDialog>();
}

bool UI_StatisticsDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
