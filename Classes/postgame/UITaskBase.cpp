#include "postgame/UITaskBase.h"

#include "toolkit/ZTUtilities.h"

bool UITaskBase::showOnRunningScene(engine::Node* dialog) {
    return ZTUtilities::addToRunningScene(dialog);
}
