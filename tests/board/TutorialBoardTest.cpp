#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSamples.h"
#include "board/Addition.h"
#include "board/PairRules.h"
#include "board/RowDeletion.h"
#include "board/TutorialBoard.h"

using board::DigitGrid;

// The scripted tutorial played through the rules: the cells of every step form an open pair on the
// board as it stands then, and step 6 is the addition.
TEST(TutorialBoard, TheGuideCellsOfEveryStepArePlayable) {
    DigitGrid grid(board::kTutorialRows, board::kTutorialColumns);
    for (int r = 0; r < board::kTutorialRows; ++r) {
        for (int c = 0; c < board::kTutorialColumns; ++c) {
            grid.place(IntVec2{r, c}, board::kTutorialDigits[r][c]);
        }
    }
    for (int step = 0; step <= 9; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const board::GuideCells guide = board::guideCells(0, step, false);
        ASSERT_TRUE(guide.fingerAllowed.has_value());
        EXPECT_EQ(*guide.fingerAllowed, step == 0 || step == 4);
        if (step == 6) {
            EXPECT_TRUE(guide.cells.empty());
            EXPECT_FALSE(board::anyPairLeft(grid));
            const board::Addition addition = board::planAddition(grid);
            EXPECT_EQ(addition.digits, (std::vector<int>{5, 7, 8}));
            board::applyAddition(grid, addition);
            continue;
        }
        ASSERT_EQ(guide.cells.size(), 2u);
        ASSERT_TRUE(board::isPair(grid, guide.cells[0], guide.cells[1])) << boardtest::boardToText(grid);
        grid.kill(guide.cells[0]);
        grid.kill(guide.cells[1]);
        const board::RowDeletion deletion = board::planRowDeletion(grid);
        // Step 5 kills row 1, so that row 2 moves up; no earlier step deletes a row.
        if (step <= 5) {
            EXPECT_EQ(deletion.deletedRows, step == 5 ? std::vector<int>{1} : std::vector<int>{});
        }
        board::applyRowDeletion(grid, deletion);
    }
    // Steps 7 to 9 clear the board.
    EXPECT_TRUE(grid.isEmpty()) << boardtest::boardToText(grid);
    EXPECT_TRUE(board::guideCells(0, 10, false).cells.empty());
}

TEST(TutorialBoard, PanelTextsAndOtherGuides) {
    const struct {
        int step;
        const char* title;
        const char* text;
    } cases[] = {{0, "guide_title1_1", "guide_text_1"}, {2, "guide_title1_1", "guide_text_1"},
                 {3, "guide_title1_2", "guide_text_2"}, {4, "guide_title1_3", "guide_text_3"},
                 {5, "guide_title1_4", "guide_text_4"}, {6, "guide_title1_5", "guide_text_5"},
                 {7, "guide_title1_6", "guide_text_6"}, {12, "guide_title1_6", "guide_text_6"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(board::guidePanelKeys(0, c.step).title, c.title) << c.step;
        EXPECT_STREQ(board::guidePanelKeys(0, c.step).text, c.text) << c.step;
    }
    EXPECT_STREQ(board::guidePanelKeys(1, 0).title, "");
    // Another guide lists nothing and leaves the finger as it was; the challenge guide points down
    // column 3.
    EXPECT_TRUE(board::guideCells(1, 0, false).cells.empty());
    EXPECT_FALSE(board::guideCells(1, 0, false).fingerAllowed.has_value());
    const board::GuideCells challenge = board::guideCells(0, 4, true);
    EXPECT_EQ(challenge.cells, (std::vector<IntVec2>{{3, 3}, {2, 3}, {1, 3}}));
    EXPECT_TRUE(challenge.fingerAllowed.value_or(false));
}
