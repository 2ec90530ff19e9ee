/*
 * Hands out the one task object through a process-wide holder, which receives its factory here.
 */
#include "postgame/UITaskAwardShow.h"

#include "engine/base/ProcessState.h"

namespace {
engine::ProcessInstance<UITaskAwardShow> gInstance("UITaskAwardShow");
}  // namespace

UITaskAwardShow* UITaskAwardShow::getInstance() {
    return gInstance.get([] { return new UITaskAwardShow(); });
}
