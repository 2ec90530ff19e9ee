#pragma once

#include <optional>
#include <vector>

#include "IntVec2.h"

namespace board {

// The first game's scripted board: 3 rows of 5 digits.
inline constexpr int kTutorialRows = 3;
inline constexpr int kTutorialColumns = 5;
extern const int kTutorialDigits[kTutorialRows][kTutorialColumns];

// The cells the player may tap at a tutorial step, on the board as it stands at that step, and
// whether the tapping finger points at them. Outside the first tutorial no cell is listed and the
// finger's permission is left as it was (nullopt), except in the challenge tutorial.
struct GuideCells {
    std::vector<IntVec2> cells;
    std::optional<bool> fingerAllowed;
};
GuideCells guideCells(int guideIndex, int step, bool challengeGuide);

// The text keys of the instruction panel at a step; empty texts outside the first tutorial.
struct GuidePanelKeys {
    const char* title = "";
    const char* text = "";
};
GuidePanelKeys guidePanelKeys(int guideIndex, int step);

}  // namespace board
