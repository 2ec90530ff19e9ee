/*
 * Keeps the end-of-game flags as statics, so screens can read and write them without the task
 * object; a registered reset returns them to no coins, no stars and a count of 0.
 */
#include "postgame/UITaskStarMove.h"

#include "engine/base/ProcessState.h"

bool UITaskStarMove::bCollectGens = false;
bool UITaskStarMove::bCollectStar = false;
int UITaskStarMove::collectStarNum = 0;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskStarMove's flags", engine::ProcessState::Stage::Managers, [] {
        UITaskStarMove::bCollectGens = false;
        UITaskStarMove::bCollectStar = false;
        UITaskStarMove::collectStarNum = 0;
    });
}  // namespace

namespace {
engine::ProcessInstance<UITaskStarMove> gInstance("UITaskStarMove");
}  // namespace

UITaskStarMove* UITaskStarMove::getInstance() {
    return gInstance.get([] { return new UITaskStarMove(); });
}
