#pragma once

#include "engine/base/ProcessState.h"

// The flags of the popup tasks run after a game. They live here, below the screens, so that the
// progress rules can clear them without reaching up to the task classes; each task class names its
// own flag after itself.
struct PopupTaskFlags {
    // The finish-layer task has run. Cleared by the gift before a game.
    static inline bool haveFinish = false;

    static inline const bool kProcessState = engine::ProcessState::add(
        "PopupTaskFlags", engine::ProcessState::Stage::Managers, [] { haveFinish = false; });
};
