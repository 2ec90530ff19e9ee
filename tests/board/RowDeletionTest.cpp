/*
 * Checks row deletion in its two steps: planRowDeletion picks the rows from an unchanged grid, and
 * applyRowDeletion or moveRows then carries the plan out. Boards are written as text, so the plan
 * and the resulting board can both be compared with a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSamples.h"
#include "board/RowDeletion.h"

using board::DigitGrid;
using boardtest::boardFromText;
using boardtest::boardToText;

namespace {

// One string per row, with a digit for a live cell, x for a dead one and a dot for an empty one.
// The deleted indices refer to the board before anything moves.
struct DeletionCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<int> deleted;
    std::vector<std::string> after;
};

}  // namespace

TEST(RowDeletion, DeletesRowsWithoutLiveCellsAndClosesUpTheRest) {
    // Empty rows are never listed as deleted, yet they close up when some other row goes. With an
    // empty plan even a gap in the middle stays.
    const std::vector<DeletionCase> cases = {
        {"rows 3 and 5 of 7",
         {"1........", "2........", "3........", "xxxxxxxxx", "4........", "xxxxxxxxx", "5........"},
         {3, 5},
         {"1........", "2........", "3........", "4........", "5........", ".........", "........."}},
        {"a partly filled last row of dead cells",
         {"123456789", "xx......."},
         {1},
         {"123456789", "........."}},
        {"a row with one live cell stays", {"xxxx5xxxx", "xxxxxxxxx"}, {1}, {"xxxx5xxxx", "........."}},
        {"the whole board", {"xxxxxxxxx", "xxx......"}, {0, 1}, {".........", "........."}},
        {"an empty row is never counted, and closes up once a row goes",
         {"xxxxxxxxx", "1........", ".........", "2........"},
         {0},
         {"1........", "2........", ".........", "........."}},
        {"nothing deleted: nothing moves",
         {"1........", ".........", "2........"},
         {},
         {"1........", ".........", "2........"}},
    };
    for (const DeletionCase& c : cases) {
        DigitGrid grid = boardFromText(c.before);
        const board::RowDeletion plan = board::planRowDeletion(grid);
        EXPECT_EQ(plan.deletedRows, c.deleted) << c.name;
        board::applyRowDeletion(grid, plan);
        std::string expected;
        for (const std::string& line : c.after) {
            expected += line + "\n";
        }
        EXPECT_EQ(boardToText(grid), expected) << c.name;
    }
}

TEST(RowDeletion, MovesAListOfRowsTheSameWayAsTheGrid) {
    // Rows 0, 3 and 5 hold only dead cells and are deleted, and the empty row 2 closes up with
    // them. Of the six names only b and e remain, and the third argument of moveRows fills the
    // other four places.
    const DigitGrid grid = boardFromText({"xxx", "1..", "...", "xx.", "2.3", "x.."}, 3);
    const board::RowDeletion plan = board::planRowDeletion(grid);
    std::vector<std::string> rows = {"a", "b", "c", "d", "e", "f"};
    board::moveRows(rows, plan, std::string());
    EXPECT_EQ(rows, (std::vector<std::string>{"b", "e", "", "", "", ""}));
}
