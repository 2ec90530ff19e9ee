// The player's hands on the board, through the game fixture's twins of the desktop host's commands:
// "tap-cell" scrolls before it taps, "play-pair" follows the hint and waits for the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "board/GameModel.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ObtuseScrollView.h"
#include "host/native/PlayerHands.h"
#include "tests/support/GameFixture.h"

using testsupport::GameFixture;

namespace {

class PlayerHandsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
        showBoard();
    }

    // The add-number button as the game scene shows it: a button of its picture.
    int showAddButton() {
        auto* add = engine::SpriteMenuItem::create(
            engine::Sprite::create(std::string(kImagePrefix) + "daoju_jia.png"), nullptr, nullptr,
            [this](engine::Ref*) { ++addTaps_; });
        engine::Menu* menu = engine::Menu::create({add});
        menu->setPosition(engine::Vec2(375, 120));
        scene()->addChild(menu, 20);
        step();
        return addTaps_;
    }

    int addTaps_ = 0;
};

TEST_F(PlayerHandsTest, TapCellScrollsTheRowIntoViewBeforeItTaps) {
    std::vector<std::string> rows(30, "123456789");
    rows[25] = "7";
    fill(rows);
    // Twelve rows show at a time: whichever end is in view, the other end is not.
    ObtuseScrollView* view = board()->getScrollView();
    for (int row : {0, 25, 0}) {
        const float before = view->getInnerContainerPosition().y;
        ASSERT_TRUE(tapCell(row, 0)) << screen();
        EXPECT_EQ(board()->getFirstSelection(), board()->getCube(row, 0)) << "row " << row;
        EXPECT_NE(view->getInnerContainerPosition().y, before) << "the board scrolls to row " << row;
        ASSERT_TRUE(tapCell(row, 0));  // put down again
    }
    ASSERT_TRUE(tapCell(25, 0));
    EXPECT_NE(grid().find(" 25 [7]"), std::string::npos) << grid();

    const hands::PlayerHands::CellTap off = hands::PlayerHands::tapCell(board(), 0, 9);
    EXPECT_FALSE(off.tapped);
    EXPECT_EQ(off.said, "cell (0,9) is off the board (rows 0-95, columns 0-8)");
    EXPECT_EQ(hands::PlayerHands::tapCell(nullptr, 0, 0).said, "no board on screen");
}

TEST_F(PlayerHandsTest, PlayPairFollowsTheHintAndWaitsForTheBoardBetweenMoves) {
    fill({"1919", "55"});
    const std::vector<std::string> said = playPair(2);
    EXPECT_EQ(said, (std::vector<std::string>{"move 1: the pair (0,0) 1 and (0,1) 9",
                                              "move 2: the pair (0,2) 1 and (0,3) 9", "played 2 moves"}));
    EXPECT_TRUE(board()->canTouch()) << "it ends on a settled board";
    EXPECT_EQ(rows(), (std::vector<std::string>{"55"})) << "the dead first row was deleted";
}

TEST_F(PlayerHandsTest, PlayPairTapsTheAddButtonWhenNoPairIsOpenAndStopsWithoutOne) {
    fill({"12"});
    showAddButton();
    std::vector<std::string> said = playPair(1);
    EXPECT_EQ(said, (std::vector<std::string>{"move 1: no open pair: the add button", "played 1 move"}));
    EXPECT_EQ(addTaps_, 1);

    scene()->removeAllChildren();
    showBoard();
    fill({"12"});
    said = playPair(3);
    EXPECT_EQ(said, (std::vector<std::string>{"move 1: no open pair and no add button on screen"}));
}

TEST_F(PlayerHandsTest, PlayPairStopsAtAGameOverAndPutsDownACellPickedBefore) {
    fill({"5555"});
    ASSERT_TRUE(tapCell(0, 3));  // a pick of the player's own
    std::vector<std::string> said = playPair(1);
    EXPECT_EQ(said.front(), "move 1: the pair (0,0) 5 and (0,1) 5");
    EXPECT_EQ(rows(), (std::vector<std::string>{"xx55"}));
    model()->setIsGameOver(true);
    said = playPair(5);
    EXPECT_EQ(said, (std::vector<std::string>{"game over after 0 moves"}));
}

}  // namespace
