#include "activities/UI_PostcardDialog.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

UI_PostcardDialog* UI_PostcardDialog::create(bool rewardWon, bool fromGame) {
    return engine::createObject<UI_PostcardDialog>(rewardWon, fromGame);
}

bool UI_PostcardDialog::init(bool, bool) {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    ZTUtilities::AddSemiBlackBg(this, false, 220);
    ZTUI::ZTPopLayer* pop = ZTUI::ZTPopLayer::create();
    pop->setIsSelfDismiss(false);
    addChild(pop, 0, "popLayer");
    ZTUtilities::DoPopDialogAnim(this, nullptr);
    return true;
}
