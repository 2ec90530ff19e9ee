/*
 * Provides the one task object and a second name for a flag stored elsewhere.
 */
#include "postgame/UITaskFinish.h"

#include "app/PopupTaskFlags.h"
#include "engine/base/ProcessState.h"

// A reference, so a write through either name is seen through both.
bool& UITaskFinish::bHaveFinish = PopupTaskFlags::haveFinish;

namespace {
engine::ProcessInstance<UITaskFinish> gInstance("UITaskFinish");
}  // namespace

UITaskFinish* UITaskFinish::getInstance() {
    return gInstance.get([] { return new UITaskFinish(); });
}
