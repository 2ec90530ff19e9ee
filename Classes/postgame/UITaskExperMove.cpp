/*
 * Keeps a public static count beside the one task object; the count belongs to the class, so it
 * can be used without creating the task.
 */
#include "postgame/UITaskExperMove.h"

#include "engine/base/ProcessState.h"

int UITaskExperMove::collectExperNum = 0;

namespace {
// The initializer exists for its side effect, registering the reset to zero.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskExperMove's count", engine::ProcessState::Stage::Managers,
                              [] { UITaskExperMove::collectExperNum = 0; });
}  // namespace

namespace {
engine::ProcessInstance<UITaskExperMove> gInstance("UITaskExperMove");
}  // namespace

UITaskExperMove* UITaskExperMove::getInstance() {
    return gInstance.get([] { return new UITaskExperMove(); });
}
