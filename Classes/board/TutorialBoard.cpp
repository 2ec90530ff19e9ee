/*
 * Scripts the first tutorial from a fixed digit board and a table of steps. Two stateless lookups
 * turn a tutorial index and step number into tappable cells, finger permission and panel text
 * keys, so the caller must pass both the same step to keep cells and text together.
 */
#include "board/TutorialBoard.h"

namespace board {

const int kTutorialDigits[kTutorialRows][kTutorialColumns] = {
    {2, 4, 3, 3, 5},
    {8, 1, 9, 2, 7},
    {3, 7, 8, 6, 2},
};

namespace {

// Cells are row, column pairs: step 1 holds (0,0) and (1,0), the digits 2 and 8. A position used
// again, such as (1,2) in steps 2 and 7, refers to the board as changed by then.
struct GuideStep {
    int cellCount;
    IntVec2 cells[2];
    bool finger;
};

// Steps 0 to 9 of the first tutorial; step 6 is the addition, with no cell to tap.
constexpr GuideStep kGuideSteps[] = {
    {2, {{0, 2}, {0, 3}}, true},
    {2, {{0, 0}, {1, 0}}, false},
    {2, {{1, 1}, {1, 2}}, false},
    {2, {{1, 3}, {2, 4}}, false},
    {2, {{0, 1}, {2, 3}}, true},
    {2, {{1, 4}, {2, 0}}, false},
    {0, {}, false},
    {2, {{1, 2}, {2, 2}}, false},
    {2, {{1, 1}, {2, 1}}, false},
    {2, {{0, 4}, {1, 0}}, false},
};
constexpr int kGuideStepCount = static_cast<int>(sizeof kGuideSteps / sizeof kGuideSteps[0]);

}  // namespace

GuideCells guideCells(int guideIndex, int step, bool challengeGuide) {
    GuideCells guide;
    // The challenge guide takes precedence; index and step are ignored.
    if (challengeGuide) {
        guide.cells = {{3, 3}, {2, 3}, {1, 3}};
        guide.fingerAllowed = true;
        return guide;
    }
    if (guideIndex != 0) {
        return guide;
    }
    guide.fingerAllowed = false;
    // A negative step or one past the table gives no cells and a finger set to false, not left
    // unset.
    if (step >= 0 && step < kGuideStepCount) {
        const GuideStep& s = kGuideSteps[step];
        guide.cells.assign(s.cells, s.cells + s.cellCount);
        guide.fingerAllowed = s.finger;
    }
    return guide;
}

GuidePanelKeys guidePanelKeys(int guideIndex, int step) {
    if (guideIndex != 0) {
        return GuidePanelKeys{};
    }
    // Negative steps land here too.
    if (step <= 2) {
        return GuidePanelKeys{"guide_title1_1", "guide_text_1"};
    }
    switch (step) {
        case 3:
            return GuidePanelKeys{"guide_title1_2", "guide_text_2"};
        case 4:
            return GuidePanelKeys{"guide_title1_3", "guide_text_3"};
        case 5:
            return GuidePanelKeys{"guide_title1_4", "guide_text_4"};
        case 6:
            return GuidePanelKeys{"guide_title1_5", "guide_text_5"};
        // Step 7 and everything above it share this last text.
        default:
            return GuidePanelKeys{"guide_title1_6", "guide_text_6"};
    }
}

}  // namespace board
