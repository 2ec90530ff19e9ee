#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "tests/support/GameFixture.h"

// The first game of a new player: the tutorial board at step 0.
class TutorialOnTheBoard : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        data()->SetGuided(false);
        model()->initGameData();
        showBoard();
        board()->initMap(1);
        step();
    }
    // The centre of the cell the finger points at: it stands 10 right and 40 below it.
    IntVec2 fingerCell() const {
        const engine::Vec2 at = board()->getFinger()->getPosition() - engine::Vec2(10.0f, -40.0f);
        return board()->getRowColByPos(at);
    }
    // Goes to a step of the script as the scene does.
    void goTo(int step) {
        model()->setGuideStep(step);
        board()->onGuideNext(0, step);
    }
};

TEST_F(TutorialOnTheBoard, TheBoardOfTheTutorialAndItsFirstStep) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"24335", "81927", "37862"}));
    EXPECT_EQ(board()->guideCells(), (std::vector<IntVec2>{{0, 2}, {0, 3}}));
    EXPECT_TRUE(board()->getCube(0, 2)->getGuideFrame()->isVisible());
    EXPECT_TRUE(board()->getCube(0, 3)->getGuideFrame()->isVisible());
    ASSERT_NE(board()->getFinger(), nullptr);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 2}));
    // The tutorial's first step is reported, its board is no round.
    ASSERT_EQ(sentEvents("game_guide").size(), 1u);
    EXPECT_NE(sentEvents("game_guide")[0].find("\"step_id\":\"1\",\"guide_state\":2"), std::string::npos);
    EXPECT_TRUE(sentEvents("round_start").empty());
}

TEST_F(TutorialOnTheBoard, OnlyTheGuideCellsTakeATapAndTheFingerComesBackToTheOther) {
    EXPECT_FALSE(tapCell(1, 1));
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    EXPECT_TRUE(tapCell(0, 2));
    EXPECT_EQ(board()->getFirstSelection(), board()->getCube(0, 2));
    EXPECT_EQ(board()->guideCells(), (std::vector<IntVec2>{{0, 3}}));
    EXPECT_EQ(board()->getFinger(), nullptr);
    step(2.9);
    EXPECT_EQ(board()->getFinger(), nullptr);
    step(0.2);
    ASSERT_NE(board()->getFinger(), nullptr);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 3}));

    EXPECT_TRUE(tapCell(0, 3));
    settle();
    EXPECT_EQ(rows(), (std::vector<std::string>{"24xx5", "81927", "37862"}));
    EXPECT_TRUE(board()->guideCells().empty());
}

TEST_F(TutorialOnTheBoard, TheFingerWandersBetweenTheCellsOfItsStep) {
    // One beat of the finger takes 2.4 s, then it moves on to the next cell.
    step(2.3);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 2}));
    step(0.2);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 3}));
    step(2.4);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 2}));
}

TEST_F(TutorialOnTheBoard, StepsWithoutTheFingerNeverShowIt) {
    tapCell(0, 2);
    tapCell(0, 3);
    settle();
    goTo(1);
    EXPECT_EQ(board()->guideCells(), (std::vector<IntVec2>{{0, 0}, {1, 0}}));
    step(10.0);
    EXPECT_EQ(board()->getFinger(), nullptr);
    // Step 4 allows it again: it comes after 3 s.
    goTo(4);
    step(3.1);
    ASSERT_NE(board()->getFinger(), nullptr);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 1}));
}
