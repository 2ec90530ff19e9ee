/*
 * Checks how a plan for copying the live digits behind the board's end is made and then carried
 * out. boardEndingAt builds a board with a chosen end and number of live digits, planAddition
 * works out target cells and digits from it, and applyAddition writes them to the grid. The first
 * test compares the result with a copy taken before the change, and the second covers boards where
 * the plan stays empty or has gaps to pass over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSamples.h"
#include "board/Addition.h"

using board::Addition;
using board::DigitGrid;

namespace {

// A 96 × 9 board whose last occupied cell is `last`, with `live` live digits 1..9 in turn spread over
// the cells up to it, the others dead.
DigitGrid boardEndingAt(IntVec2 last, int live) {
    DigitGrid grid(96, 9);
    const size_t end = grid.indexOf(last) + 1;
    for (size_t i = 0; i < end; ++i) {
        grid.place(grid.positionOf(i), 1 + static_cast<int>(i % 9));
        // Kills all but the last `live` cells. For an end at (80, 4), `end` is 725, so with 40
        // live digits cells 0 to 684 die and 685 to 724 stay live. With `live` 0 every cell dies.
        if (i + static_cast<size_t>(live) < end) {
            grid.kill(grid.positionOf(i));
        }
    }
    return grid;
}

std::string at(IntVec2 p) {
    return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")";
}

}  // namespace

TEST(Addition, TheLiveDigitsFollowTheLastOccupiedCell) {
    const struct {
        const char* what;
        IntVec2 last;
        int live;
        size_t added;
        std::string first;
        std::string lastAdded;
        int flashedTo;
        size_t dropped;
    } cases[] = {
        {"from (80, 4) with 40 digits", {80, 4}, 40, 40, "(80,5)", "(84,8)", 80, 0},
        {"from (94, 8) with 30 digits", {94, 8}, 30, 9, "(95,0)", "(95,8)", 94, 21},
        {"from (0, 8) with 1 digit", {0, 8}, 1, 1, "(1,0)", "(1,0)", 0, 0},
        {"from (95, 7) with 5 digits", {95, 7}, 5, 1, "(95,8)", "(95,8)", 95, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DigitGrid grid = boardEndingAt(c.last, c.live);
        // applyAddition changes `grid` in place, so the old state has to be kept for the
        // comparison below.
        const DigitGrid before = grid;
        const Addition addition = board::planAddition(grid);
        // Must stop the test on a mismatch, because front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(addition.cells.size(), c.added);
        // `digits` holds every live digit, even those without room. From (94, 8) there are 30
        // digits but 864 - 855 = 9 free cells, so 9 are added and 21 dropped.
        EXPECT_EQ(addition.digits.size(), static_cast<size_t>(c.live));
        EXPECT_EQ(at(addition.cells.front()), c.first);
        EXPECT_EQ(at(addition.cells.back()), c.lastAdded);
        EXPECT_EQ(addition.lastOccupiedRow, c.flashedTo);
        EXPECT_EQ(addition.dropped(), c.dropped);

        board::applyAddition(grid, addition);
        // The live digits in reading order, copied after the old end; the old cells stay as they were.
        std::vector<int> liveBefore;
        for (const DigitGrid::Cell& cell : before.cells()) {
            if (cell.live) {
                liveBefore.push_back(cell.digit);
            }
        }
        const size_t oldEnd = before.indexOf(c.last) + 1;
        for (size_t i = 0; i < grid.size(); ++i) {
            const DigitGrid::Cell& cell = grid.cells()[i];
            if (i < oldEnd) {
                EXPECT_EQ(cell.live, before.cells()[i].live);
                EXPECT_EQ(cell.digit, before.cells()[i].digit);
            } else if (i - oldEnd < c.added) {
                EXPECT_TRUE(cell.live);
                // The copy is cut at its tail: when room runs out, the first live digits in
                // reading order are the ones that get a cell.
                EXPECT_EQ(cell.digit, liveBefore[i - oldEnd]) << at(grid.positionOf(i));
            } else {
                EXPECT_FALSE(cell.occupied) << at(grid.positionOf(i));
            }
        }
    }
}

TEST(Addition, NothingIsAddedWithoutRoomOrWithoutLiveDigits) {
    const struct {
        const char* what;
        DigitGrid grid;
    } cases[] = {
        {"last occupied cell (95, 8)", boardEndingAt({95, 8}, 30)},
        {"an empty board", DigitGrid(96, 9)},
        {"only dead cells", boardEndingAt({3, 2}, 0)},
    };
    for (const auto& c : cases) {
        const Addition addition = board::planAddition(c.grid);
        EXPECT_FALSE(addition.addsAnything()) << c.what;
        EXPECT_TRUE(addition.cells.empty()) << c.what;
    }
    // Empty cells before the end are not filled: the copy starts after the last occupied cell.
    const DigitGrid holes = boardtest::boardFromText({"1.2", "..x"}, 3, 5);
    // The dead cell (1,2) is the last occupied one, so the copy starts at (2,0) and the gaps at
    // (0,1), (1,0) and (1,1) stay out of the plan.
    const Addition addition = board::planAddition(holes);
    ASSERT_EQ(addition.cells.size(), 2u);
    EXPECT_EQ(at(addition.cells[0]), "(2,0)");
    EXPECT_EQ(addition.digits, (std::vector<int>{1, 2}));
}
