#include "postgame/UITaskSpecialBuy.h"

#include "engine/base/ProcessState.h"

bool UITaskSpecialBuy::toDayHasTip = false;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskSpecialBuy's flag", engine::ProcessState::Stage::Managers,
                              [] { UITaskSpecialBuy::toDayHasTip = false; });
}  // namespace
