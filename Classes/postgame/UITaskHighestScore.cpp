#include "postgame/UITaskHighestScore.h"

#include "engine/base/ProcessState.h"

bool UITaskHighestScore::bHaveTip = false;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskHighestScore's flag", engine::ProcessState::Stage::Managers,
                              [] { UITaskHighestScore::bHaveTip = false; });
}  // namespace
