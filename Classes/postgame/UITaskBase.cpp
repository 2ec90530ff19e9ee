#include "postgame/UITaskBase.h"

#include "engine/base/Log.h"
#include "toolkit/ZTUtilities.h"

bool UITaskBase::showOnRunningScene(engine::Node* dialog) {
    if (ZTUtilities::addToRunningScene(dialog)) {
        return true;
    }
    // A queue left waiting for a dialog that never came would hold back the result layer for good.
    engine::Log::error("UITaskBase: an after-game pop-up could not be shown; the queue goes on");
    TaskUIEnd();
    return false;
}
