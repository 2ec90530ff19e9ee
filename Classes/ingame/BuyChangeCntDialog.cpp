#include "ingame/BuyChangeCntDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

BuyChangeCntDialog* BuyChangeCntDialog::create(int purchases) {
    return engine::createObject<BuyChangeCntDialog>(purchases);
}

bool BuyChangeCntDialog::init(int) {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
