// The no-more-moves notice: its text in every language fits the box it is given, and it swallows
// every touch while it stands.

#include "ingame/UI_NoMoreMoves.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameConstants.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Runs the notice on the shared game fixture, first on its own in one language after another, then
// over a board whose cell is tapped. The first case finds the label through the notice's child
// nodes and compares its text, font size and content with the box; the second adds the notice to
// an open game and checks that the tap doesn't reach the cell.
class NoMoreMoves : public GameFixture {};

TEST_F(NoMoreMoves, TheTextShrinksIntoItsBoxInEveryLanguage) {
    for (const char* language : {"de", "en", "es", "fr", "id", "it", "ja", "ko", "ms", "pt-BR", "pt", "ru",
                                 "th", "vi", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        UI_NoMoreMoves* notice = show<UI_NoMoreMoves>(false);
        ASSERT_TRUE(notice);
        step(0.5);
        engine::Label* text = nullptr;
        // The last direct child that is a label wins; with no label the pointer stays null and the
        // assertion below stops the case.
        for (engine::Node* child : notice->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                text = label;
            }
        }
        ASSERT_TRUE(text);
        EXPECT_NE(text->getText(), "no_more_match") << "a translation exists";
        EXPECT_FLOAT_EQ(text->getDimensions().width, kSizeDevice.width - 20.0f);
        EXPECT_FLOAT_EQ(text->getDimensions().height, 80.0f);
        EXPECT_EQ(text->getOverflow(), engine::Label::Overflow::Shrink);
        // Shrinking may lower the font size but not raise it, so 76 is an upper bound, not an
        // exact value.
        EXPECT_LE(text->getUsedFontSize(), 76.0f);
        EXPECT_LE(text->getContentSize().width, kSizeDevice.width - 20.0f);
        EXPECT_LE(text->getContentSize().height, 80.0f);
        // The frame lets the removal take effect, so the next language is read from a notice built
        // after setLanguage.
        notice->removeFromParent();
        step();
    }
}

TEST_F(NoMoreMoves, TheNoticeSwallowsTheBoardsTouches) {
    startNormalGame();
    GameScene* game = openGame();
    step(1.0);
    board()->clearAllCubes();
    fill({"12"});
    settle();
    UI_NoMoreMoves* notice = UI_NoMoreMoves::create(false);
    ASSERT_TRUE(notice);
    // Added to the game scene itself, so the notice and the board are in the same tree when the
    // cell is tapped.
    game->addChild(notice, 198);
    step(0.5);
    EXPECT_TRUE(screenShows("No more pairs!"));
    EXPECT_FALSE(tapCell(0, 0));
}

}  // namespace
