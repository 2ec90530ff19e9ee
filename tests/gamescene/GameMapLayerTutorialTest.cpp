/*
 * Plays the scripted tutorial on the board and checks what guides the player: the cells that may
 * be tapped, the finger that points at them and the panel with its title. Each test starts on the
 * first step's board, and later steps are reached by merging the guided pair or by jumping with
 * goTo. The finger and the panel change over time, so the tests advance the clock by amounts just
 * below or above the expected moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "tests/support/GameFixture.h"

// The first game of a new player: the tutorial board at step 0.
class TutorialOnTheBoard : public testsupport::GameFixture {
protected:
    // Analytics are turned on first, so that the event of the first step, sent during this set-up,
    // can be read by a test. The guided flag is cleared before the game data is initialised, and
    // the board has to exist before initMap fills it.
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
        // Takes the finger's offset off again before looking up the cell. The finger must be on
        // the board, as its pointer is used without a check.
        const engine::Vec2 at = board()->getFinger()->getPosition() - engine::Vec2(10.0f, -40.0f);
        return board()->getRowColByPos(at);
    }
    // Goes to a step of the script as the scene does.
    void goTo(int step) {
        // The model's step is set before the board is told, so both hold the same step while the
        // board reacts.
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
    // A tapped guide cell leaves the list, so the remaining one is the only cell that can still be
    // tapped and the one the finger returns to. The wait is 3 s: no finger after 2.9 s, but there
    // after 3.1 s.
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
    // Ten seconds is well beyond the 3 s after which the finger would come on a step that allows
    // it.
    step(10.0);
    EXPECT_EQ(board()->getFinger(), nullptr);
    // Step 4 allows it again: it comes after 3 s.
    goTo(4);
    step(3.1);
    ASSERT_NE(board()->getFinger(), nullptr);
    EXPECT_EQ(fingerCell(), (IntVec2{0, 1}));
}

TEST_F(TutorialOnTheBoard, ThePanelFollowsTheStepsAndTheAdditionStepHasItsOwn) {
    engine::Sprite* panel = board()->getGuidePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screenShows("text: Make Pairs"));
    EXPECT_EQ(panel->getTextureName(), "kolibo/duihuak.png");
    const float height = panel->getContentSize().height;
    // Looks the title up anew at each call, as its place changes with the step. A panel without a
    // label gives -1, which matches none of the expected heights.
    auto titleY = [&] {
        for (const engine::Node* child : panel->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
                return label->getPosition().y;  // the title comes first
            }
        }
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(titleY(), height - 97.0f);
    const struct {
        int step;
        const char* title;
        const char* picture;
        float titleFromTop;
    } steps[] = {
        {2, "Make Pairs", "kolibo/duihuak.png", 97.0f}, {3, "Diagonals", "kolibo/duihuak.png", 97.0f},
        {5, "Row to Row", "kolibo/duihuak.png", 97.0f}, {6, "Add Numbers", "kolibo/duihuak_xia.png", 51.0f},
        {7, "Well Done!", "kolibo/duihuak.png", 97.0f}, {8, "Well Done!", "kolibo/duihuak.png", 97.0f}};
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        goTo(s.step);
        // Gives the panel time to finish its change of step; by then its scale has to be back at
        // 1.
        step(0.35);
        EXPECT_TRUE(screenShows(std::string("text: ") + s.title));
        EXPECT_EQ(panel->getTextureName(), s.picture);
        // The height was measured on the first step and serves for all of them, also for the
        // addition step with its other picture. There the title sits 51 below the top instead of
        // 97.
        EXPECT_FLOAT_EQ(titleY(), height - s.titleFromTop);
        EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    }
    // The scene places its own tutorial parts under the middle of the panel.
    const float middle = panel->convertToWorldSpace(engine::Vec2(0.0f, height * 0.5f)).y;
    EXPECT_FLOAT_EQ(board()->getGuideBottomTipsMinY(), middle);
}

TEST_F(TutorialOnTheBoard, ABoardWithoutAPanelHasNoBottomForTheScene) {
    startNormalGame();
    showBoard();
    // -1 stands for no panel, so a caller has to test for it before using the value as a height.
    EXPECT_EQ(board()->getGuideBottomTipsMinY(), -1.0f);
}
