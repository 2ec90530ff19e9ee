// The revive offer on its own, without an ad to watch: its price by the game's revives, its three
// layouts (the free first revive, coins beside the video, coins alone), the board's top on its card,
// and the coins too short for the price. The game it revives or ends is in
// tests/gamescene/GameSceneReviveTest.cpp, the ads in ReviveGameDialogJavaTest.cpp.

#include "ingame/ReviveGameDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/NumberCube.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// The helpers read the dialog partly from its nodes and partly from the screen's text. No ad is
// made ready here, so outside the guide layout the coins stand alone.
class ReviveOffer : public GameFixture {
protected:
    // Tip 7 works the other way round from the argument: the guide layout appears while the tip is
    // not yet done. The second that follows lets the opening run out before anything is measured.
    ReviveGameDialog* open(bool guide, const SmallBoardCard::Rows& rows = {}) {
        data()->setUIToolTipDone(7, !guide);
        ReviveGameDialog* dialog = show<ReviveGameDialog>(rows);
        step(1.0);
        return dialog;
    }
    // Where a node stands across the frame, 0 at its left edge and 1 at its right.
    static float across(const engine::Node* node) {
        const engine::Node* frame = engine::ScreenText::findByPicture("kolibo/revive/diban.png");
        if (!node || !frame) {
            ADD_FAILURE() << "no such node on screen";
            return -1.0f;
        }
        const float width = frame->getContentSize().width;
        // 0.5 is the middle of the frame, where a lone button belongs whatever the size of the
        // screen.
        return (node->getWorldPosition().x - (frame->getWorldPosition().x - width / 2.0f)) / width;
    }
    static bool visibleOnScreen(const char* picture) {
        const engine::Node* node = engine::ScreenText::findByPicture(picture);
        // A node is seen only if all its ancestors are visible too, so the walk goes up to the
        // root and stops at the first hidden one.
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        // The loop leaves node null both when everything was visible and when the picture was not
        // found at all, so a second search is needed to tell the two apart.
        return engine::ScreenText::findByPicture(picture) != nullptr;
    }
    static bool coinsButtonDisabled() {
        const std::string shown = screen();
        // Takes the first button of this kind in the list, which is the coin button as long as no
        // video button is shown. Only its own line is searched, so another node's state cannot be
        // mistaken for it.
        const size_t at = shown.find("ZTLockCtlButton ");
        return at != std::string::npos &&
               shown.substr(at, shown.find('\n', at) - at).find(" disabled") != std::string::npos;
    }
    // The cells drawn on the card, by their kind and life.
    static std::vector<const NumberCube*> copies(const engine::Node* root) {
        // Goes depth first, a cube before its children and siblings in their order. The checks by
        // index at the end of the card's test rely on that order.
        std::vector<const NumberCube*> found;
        for (const engine::Node* child : root->getChildren()) {
            if (auto* cube = dynamic_cast<const NumberCube*>(child)) {
                found.push_back(cube);
            }
            for (const NumberCube* inner : copies(child)) {
                found.push_back(inner);
            }
        }
        return found;
    }
};

TEST_F(ReviveOffer, ThePriceFollowsTheGamesRevivesAndTheLayoutTheFreeRevive) {
    // The price is 150 plus 50 for each revive used, held between 150 and 300: 2 revives give 250,
    // 3 give 300 and so do 7, while -1 still gives 150. The guide layout changes what is shown but
    // not the price.
    const struct {
        int revives;
        bool guide;
        int price;
    } cases[] = {{-1, false, 150}, {0, false, 150}, {1, false, 200}, {2, false, 250},
                 {3, false, 300},  {7, false, 300}, {0, true, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.revives) + (c.guide ? " guide" : ""));
        model()->setResueCnt(c.revives);
        ReviveGameDialog* dialog = open(c.guide);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getPrice(), c.price);
        EXPECT_EQ(dialog->isGuide(), c.guide);
        EXPECT_TRUE(screenShows("No more pairs!"));
        if (c.guide) {
            // Only the free video, at the centre, with its finger; no way to give up.
            EXPECT_FALSE(screenShows(std::to_string(c.price))) << screen();
            EXPECT_FALSE(visibleOnScreen("UI/common/x.png"));
            EXPECT_NEAR(across(engine::ScreenText::findByText("Free")), 0.5f, 0.01f);
            EXPECT_TRUE(visibleOnScreen("UI/common/finger.png")) << screen();
        } else {
            // No ad ready: the coins alone at the centre.
            EXPECT_TRUE(screenShows(std::to_string(c.price))) << screen();
            EXPECT_FALSE(screenShows("Free"));
            EXPECT_TRUE(visibleOnScreen("UI/common/x.png"));
            // The price text is allowed more play than the Free text, 0.03 of the frame's width
            // against 0.01.
            EXPECT_NEAR(across(engine::ScreenText::findByText(std::to_string(c.price))), 0.5f, 0.03f);
        }
        dialog->removeFromParent();
        step();
    }
}

TEST_F(ReviveOffer, TheFingerComesHalfASecondAfterTheOpening) {
    data()->setUIToolTipDone(7, false);
    // Shown directly and not through open(), whose full second would already have passed the
    // moment in question.
    show<ReviveGameDialog>(SmallBoardCard::Rows{});
    // The two looks at 0.45 s and 0.55 s enclose the half second.
    step(0.45);
    EXPECT_FALSE(engine::ScreenText::findByPicture("UI/common/finger.png"));
    step(0.1);
    EXPECT_TRUE(engine::ScreenText::findByPicture("UI/common/finger.png")) << screen();
}

TEST_F(ReviveOffer, TheCardShowsAtMostNineRowsOfNineKeepingEachCellsKindAndLife) {
    engine::Node* holder = engine::Node::create();
    // The holder keeps the source cubes alive for the raw pointers in the rows. It hangs beside
    // the dialog and not in it, so copies(dialog) counts only what the card has drawn.
    holder->setVisible(false);
    scene()->addChild(holder);
    auto row = [holder](int cells) {
        std::vector<const NumberCube*> made;
        for (int c = 0; c < cells; ++c) {
            // The numbers run from 1 to 9 and start again, so a row of twelve ends in 1, 2, 3.
            NumberCube* cube = NumberCube::create(c % 9 + 1, 0, 0, c);
            holder->addChild(cube);
            made.push_back(cube);
        }
        return made;
    };
    // Rows and cells are each cut at nine: 12 rows of 9 draw 9 x 9 = 81, 12 rows of 1 draw 9, and
    // 2 rows of 12 draw 2 x 9 = 18. Smaller boards are drawn whole.
    const struct {
        const char* name;
        int rows;
        int cells;
        size_t drawn;
    } cases[] = {{"a full board", 12, 9, 81},
                 {"five rows", 5, 9, 45},
                 {"a row of four", 1, 4, 4},
                 {"twelve rows of one", 12, 1, 9},
                 {"rows of twelve", 2, 12, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallBoardCard::Rows rows;
        for (int r = 0; r < c.rows; ++r) {
            rows.push_back(row(c.cells));
        }
        ReviveGameDialog* dialog = open(false, rows);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(copies(dialog).size(), c.drawn);
        dialog->removeFromParent();
        step();
    }

    // An empty slot draws nothing; a dead star stays a dead star.
    std::vector<const NumberCube*> cells = row(3);
    // The rows hold const pointers because the card only reads the cells; the test has to change
    // this one before handing it over.
    auto* star = const_cast<NumberCube*>(cells[1]);
    star->setCubeType(kCubeStar);
    star->setEnabled(false, false);
    cells[0] = nullptr;
    ReviveGameDialog* dialog = open(false, {cells});
    const std::vector<const NumberCube*> drawn = copies(dialog);
    // Three slots with the first one empty leave two cubes, so the star of slot 1 comes at index 0
    // and the plain cell of slot 2 at index 1.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->getCubeType(), kCubeStar);
    EXPECT_FALSE(drawn[0]->isEnabled());
    EXPECT_EQ(drawn[1]->getCubeType(), kCubePlain);
    EXPECT_TRUE(drawn[1]->isEnabled());
}

TEST_F(ReviveOffer, CoinsShortOfThePriceOpenTheCoinOfferAndTheButtonsComeBackASecondLater) {
    // One coin short of the lowest price, 150.
    data()->setCurrentCoins(149, false, 0, 0);
    open(false);
    ASSERT_TRUE(tap("150"));
    step();
    UI_FreeCoinsDialog* offer = onRunningScene<UI_FreeCoinsDialog>();
    ASSERT_TRUE(offer) << screen();
    EXPECT_EQ(offer->getLocalZOrder(), 198);
    EXPECT_EQ(offer->getSource(), 8);
    // The refused purchase takes nothing, and the revive offer stays open beneath the coin offer.
    EXPECT_EQ(data()->getCurrentCoins(), 149);
    EXPECT_TRUE(onRunningScene<ReviveGameDialog>());
    // The button locks with the tap, so further taps cannot stack up more coin offers.
    EXPECT_TRUE(coinsButtonDisabled()) << screen();
    offer->removeFromParent();
    // The coin offer is already closed, yet the lock ends by time: the step goes just past one
    // second.
    step(1.05);
    EXPECT_FALSE(coinsButtonDisabled()) << screen();
    // A missing button would also count as not disabled above; this tap shows that the button is
    // there and works.
    EXPECT_TRUE(tap("150"));
    step();
    EXPECT_TRUE(onRunningScene<UI_FreeCoinsDialog>()) << "the button took the second tap";
}

}  // namespace
