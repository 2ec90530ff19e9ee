// The board in the text view: its grid, read as a player reads the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "tests/support/GameFixture.h"

using testsupport::GameFixture;

namespace {

class BoardText : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
        showBoard();
    }
};

TEST_F(BoardText, TheGridShowsEveryCellWithItsMarks) {
    fill({"123456789", "x.3a", "", "7"});
    ASSERT_TRUE(tapCell(0, 0));               // selected
    board()->getCube(0, 8)->showHintAni();    // hinted
    board()->guideCells().push_back({1, 2});  // a guide cell
    step();

    const std::string grid = board()->describeText();
    EXPECT_EQ(grid,
              "board of 96 rows x 9 columns, rows 0-3 in use\n"
              "     0   1   2   3   4   5   6   7   8\n"
              "  0 [1]  2   3   4   5   6   7   8  <9>\n"
              "  1 (1)  .  {3}  1*\n"
              "  2\n"
              "  3  7");
    // The screen lists the grid under the board and leaves the cells out.
    const std::string screen = engine::ScreenText::dumpScreen();
    EXPECT_NE(screen.find("GameMapLayer pos="), std::string::npos);
    EXPECT_NE(screen.find("\n    |   0 [1]  2   3   4   5   6   7   8  <9>\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("NumberCube"), std::string::npos);
    EXPECT_TRUE(screenShows("  1 (1)  .  {3}  1*"));
    // The key to the marks is listed after the grid, but the board does not show it.
    EXPECT_NE(
        screen.find("  3  7\n    | marks: 5 live, (5) dead, [5] selected, <5> hint, {5} guide, 5* collect "
                    "item, . empty\n"),
        std::string::npos)
        << screen;
    EXPECT_FALSE(screenShows("selected"));
    EXPECT_FALSE(screenShows("(5) dead"));
}

TEST_F(BoardText, AnEmptyBoardSaysSo) {
    EXPECT_EQ(board()->describeText(),
              "board of 96 rows x 9 columns, empty\n"
              "     0   1   2   3   4   5   6   7   8");
}

}  // namespace
