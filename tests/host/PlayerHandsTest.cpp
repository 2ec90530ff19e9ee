// The player's hands on the board, through the game fixture's twins of the desktop host's commands:
// "tap-cell" scrolls before it taps, "play-pair" follows the hint and waits for the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "board/GameModel.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ObtuseScrollView.h"
#include "host/native/PairPlayer.h"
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

    // The add-number button as the game scene shows it: a button of its picture, which adds the
    // numbers as the game's does (or, with `addsNothing`, does nothing).
    int showAddButton(bool addsNothing = false) {
        auto* add = engine::SpriteMenuItem::create(
            engine::Sprite::create(std::string(kImagePrefix) + "daoju_jia.png"), nullptr, nullptr,
            [this, addsNothing](engine::Ref*) {
                ++addTaps_;
                if (!addsNothing) {
                    board()->addNewNumbers();
                }
            });
        engine::Menu* menu = engine::Menu::create({add});
        menu->setPosition(engine::Vec2(375, 120));
        scene()->addChild(menu, 20);
        step();
        return addTaps_;
    }

    // A screen over the board that takes every touch, as a dialog does.
    void coverTheBoard() {
        auto* cover = engine::Layer::create();
        auto* listener = engine::TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener,
                                                                                                 cover);
        scene()->addChild(cover, 198);
        step();
    }

    // What the play says until it stops, a stop short of its moves included.
    std::vector<std::string> playUntilItStops(int moves) {
        std::vector<std::string> said;
        hands::PairPlayer player(moves);
        while (!player.finished()) {
            player.advance();
            if (!player.said().empty()) {
                said.push_back(player.said());
            }
            step();
        }
        return said;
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

    const hands::PlayerHands::CellTap taken = hands::PlayerHands::tapCell(board(), 25, 0);
    EXPECT_TRUE(taken.taken) << taken.said;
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

// A move counts only once the board shows it made: a tap something over the board takes, or a move
// after which the board is as it was, stops the play and says why.
TEST_F(PlayerHandsTest, PlayPairCountsOnlyTheMovesTheBoardMade) {
    fill({"1919"});
    coverTheBoard();
    const hands::PlayerHands::CellTap covered = hands::PlayerHands::tapCell(board(), 0, 0);
    EXPECT_FALSE(covered.taken);
    EXPECT_NE(covered.said.find("; the board is covered by Layer"), std::string::npos) << covered.said;
    std::vector<std::string> said = playUntilItStops(3);
    EXPECT_EQ(said, (std::vector<std::string>{"move 1: the board is covered by Layer; played 0 moves"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"1919"}));

    scene()->removeAllChildren();
    showBoard();
    fill({"12"});
    showAddButton(true);
    said = playUntilItStops(2);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "move 1: no open pair: the add button",
                        "move 1 (the add button) changed nothing on the board; played 0 moves"}));
    EXPECT_EQ(addTaps_, 1);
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
