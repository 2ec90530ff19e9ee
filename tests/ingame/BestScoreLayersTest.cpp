// The two best-score celebrations as they play by themselves: the highest-score dialog with the day's
// best, its fireworks and its single report, and the cup layer of either type with its sounds, its
// swallowed touches and the game scene hearing its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/BestScoreCupLayer.h"
#include "ingame/BestScoreCupLayerDelegate.h"
#include "ingame/UI_HightestScoreDialog.h"
#include "ingame/UI_HightestScoreDialogDelegate.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Both callbacks feed one counter, so a test reads the same field whichever celebration it opened:
// 0 means no report yet, and 2 would reveal a repeated one. The tests keep it on the stack and
// pass its address, so it has to outlive the layer's report.
struct Opener : UI_HightestScoreDialogDelegate, BestScoreCupLayerDelegate {
    virtual ~Opener() = default;
    void CloseCall() override { ++closed; }
    void onBestScroeCupLayerClose() override { ++closed; }
    int closed = 0;
};

// Looks only at direct children and keeps their order, which the fireworks test relies on when it
// indexes the result. The pointers are borrowed from the node and are good only while it keeps
// those children.
template <typename T>
std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found.push_back(typed);
        }
    }
    return found;
}

class BestScoreLayers : public GameFixture {};

TEST_F(BestScoreLayers, TheHighestScoreDialogShowsTheDaysBestAndReportsOnceAfterItsClose) {
    // The score goes in before the dialog is shown, so the label has it to display.
    data()->setGameBestScoreByType(kBestScoreToday, 4321.0f);
    Opener opener;
    UI_HightestScoreDialog* dialog = show<UI_HightestScoreDialog>(&opener);
    ASSERT_TRUE(dialog);
    step(0.5);
    EXPECT_TRUE(screenShows("4321")) << screen();
    const std::vector<engine::ParticleSystem*> fireworks = childrenOf<engine::ParticleSystem>(dialog);
    // Any other count has to stop the test here, because the next lines index both entries.
    ASSERT_EQ(fireworks.size(), 2u);
    EXPECT_FLOAT_EQ(fireworks[0]->getPositionX(), 20.0f);
    // The pair is mirrored: each stands 20 from its own edge, and the second is flipped by a
    // negative x scale.
    EXPECT_FLOAT_EQ(fireworks[1]->getPositionX(), dialog->getContentSize().width - 20.0f);
    EXPECT_FLOAT_EQ(fireworks[0]->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(fireworks[1]->getScaleX(), -1.0f);
    // A tap anywhere is swallowed and shortens nothing.
    tap(engine::Vec2(100.0f, 100.0f));
    // The steps now add up to 3.5 s with the dialog still open. The next 0.15 s brings the close,
    // so the tap in between has not brought it forward.
    step(3.0);
    EXPECT_EQ(opener.closed, 0);
    ASSERT_TRUE(onRunningScene<UI_HightestScoreDialog>());
    step(0.15);
    EXPECT_EQ(opener.closed, 1);
    EXPECT_FALSE(onRunningScene<UI_HightestScoreDialog>());
    // Time runs on well past the close so that a late second report would raise the counter to 2.
    step(2.0);
    EXPECT_EQ(opener.closed, 1);
}

TEST_F(BestScoreLayers, TheCupPlaysItsTypesAnimationAndSoundsThenTellsItsOpenerOnce) {
    const struct {
        int type;
        const char* animation;
        const char* sound;
    } cases[] = {{0, "Today", "sound/goodjob.mp3"}, {3, "jiangbei", "sound/well_done.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The counts are taken before the cup appears, and only the difference is checked. Both
        // cases expect the same fanfare, so a fixed total would not hold on the second pass.
        const size_t cheers = sounds(c.sound);
        const size_t fanfares = sounds("sound/highScore.mp3");
        Opener opener;
        BestScoreCupLayer* cup = show<BestScoreCupLayer>(c.type);
        ASSERT_TRUE(cup);
        cup->setDelegate(&opener);
        // No step has run since the cup was shown, so both sounds must have started by the time it
        // is on the scene.
        EXPECT_EQ(sounds(c.sound), cheers + 1);
        EXPECT_EQ(sounds("sound/highScore.mp3"), fanfares + 1);
        const std::vector<engine::SkeletonNode*> spine = childrenOf<engine::SkeletonNode>(cup);
        ASSERT_EQ(spine.size(), 1u);
        engine::SkeletonNode::EntryInfo playing;
        ASSERT_TRUE(spine[0]->getCurrentEntry(0, playing));
        EXPECT_EQ(playing.animation, c.animation);
        // The end is bracketed: nothing at 1.95 s, exactly one report at 2.05 s.
        step(1.95);
        EXPECT_EQ(opener.closed, 0);
        step(0.1);
        EXPECT_EQ(opener.closed, 1);
        // The report and the removal are checked separately; one more step runs before the cup
        // must be gone.
        step();
        EXPECT_FALSE(onRunningScene<BestScoreCupLayer>());
        step(2.0);
        EXPECT_EQ(opener.closed, 1);
    }
}

TEST_F(BestScoreLayers, TheCupSwallowsTouchesAndTheGameSceneChecksForTheEndWhenItGoes) {
    startNormalGame();
    GameScene* game = openGame();
    step(1.0);
    board()->clearAllCubes();
    // A lone 1 and 2 make no pair, and with the additions set to zero below no move is left. The
    // game is thus already lost before the cup appears.
    fill({"12"});
    settle();
    model()->setLeftAddCnt(0);
    BestScoreCupLayer* cup = BestScoreCupLayer::create(0);
    ASSERT_TRUE(cup);
    // The cup reports to the game scene's own opener here instead of the test's counter, so the
    // effect is read from the model.
    cup->setDelegate(game->bestScoreCupOpener());
    game->addChild(cup, 99);
    EXPECT_FALSE(tapCell(0, 0)) << "the board lies under the cup";
    // The lost board is not acted on while the cup plays: the game is still running at 1.95 s and
    // over only once the cup has ended.
    step(1.95);
    EXPECT_FALSE(model()->getIsGameOver());
    step(0.1);
    EXPECT_TRUE(model()->getIsGameOver()) << "no pair and no additions left";
}

}  // namespace
