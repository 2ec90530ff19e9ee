/*
 * Runs a GameMapLayer through dealing a round, copying the remaining numbers to the end, and
 * showing hints and help texts. Each fixture starts from GameFixture, and the tests choose a game
 * in the model before they deal or fill the board, because the layer reads the round and game type
 * from there. Results are read back from the cells, the flash sprites, and the notifications,
 * sounds and analytics the fixture records. Much of the layer's work is animated, so the tests
 * check once right after a call and again after stepping frames or settling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/CollectBoards.h"
#include "board/GameModel.h"
#include "board/MapTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ObtuseScrollView.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"

using testsupport::GameFixture;

namespace {

constexpr const char* kCopySound = "sound/number_copy.wav";
constexpr const char* kFlash = "kolibo/tishikuang.png";

// The digits of the board's first rows in reading order, 0 for an empty cell.
std::vector<int32_t> dealtDigits(const GameMapLayer* board, int rows) {
    // Empty cells are kept as 0 so that positions stay aligned: three rows of nine give 27
    // entries, which can be compared directly with a table's digits.
    std::vector<int32_t> digits;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < board->getColumnCount(); ++c) {
            const NumberCube* cube = board->getCube(r, c);
            digits.push_back(cube ? cube->getNumber() : 0);
        }
    }
    return digits;
}

// The rows of the flash sprites on the board, each row once; a column of flashes may share a node.
std::set<int> flashedRows(const GameMapLayer* board) {
    std::set<int> rows;
    // Turns a flash's position back into a board row. For a grandchild the parent's offset is not
    // added, so a node shared by flashes has to stand at the grid's origin.
    auto add = [&](const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite && sprite->getTextureName() == kFlash) {
            rows.insert(board->getRowColByPos(sprite->getPosition()).row);
        }
    };
    for (const engine::Node* child : board->getGridNode()->getChildren()) {
        // The cells' own hint frames show the same picture.
        if (dynamic_cast<const NumberCube*>(child) == nullptr) {
            // The child and its children are both tried, so the result is the same whether flashes
            // hang directly on the grid or under a shared node.
            add(child);
            for (const engine::Node* grandchild : child->getChildren()) {
                add(grandchild);
            }
        }
    }
    return rows;
}

size_t visibleCells(const GameMapLayer* board) {
    // Argument 0 takes in disabled cells too, while 1 gives only the enabled ones. The full board
    // in the addition tests counts 864 cells with 0 and 39 with 1.
    const std::vector<NumberCube*> cells = board->getAllCubes(0);
    return static_cast<size_t>(
        std::count_if(cells.begin(), cells.end(), [](const NumberCube* cube) { return cube->isVisible(); }));
}

}  // namespace

class BoardDeal : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
    }
};

TEST_F(BoardDeal, TheFirstBoardOfAGameIsAnnouncedAndLaterRoundsAreCounted) {
    startNormalGame();
    showBoard();
    board()->initMap(0);
    // The first game's board: one of library 1's first five tables, dealt hidden.
    const std::vector<InitMapTableData> first = board::loadMapTables().at(1);
    // The search stops after five tables, so "not found" is begin() + 5 and not end(); the
    // assertion below compares with that same position.
    const auto table = std::find_if(first.begin(), first.begin() + 5, [&](const InitMapTableData& t) {
        return t.tableId == model()->getInitTableId();
    });
    ASSERT_NE(table, first.begin() + 5);
    EXPECT_EQ(dealtDigits(board(), 3), table->digits);
    EXPECT_EQ(board()->getAllCubes(0).size(), 27u);
    EXPECT_EQ(visibleCells(board()), 0u);
    EXPECT_EQ(model()->getCreateCubeCount(), 27);
    EXPECT_EQ(notificationCount(boardnotifications::kInitMap), 1u);
    ASSERT_EQ(sentEvents("round_start").size(), 1u);
    // The fragment covers both fields together, so it also fixes that gameplay_id follows round_id
    // directly in the event.
    EXPECT_NE(
        sentEvents("round_start")[0].find("\"round_id\":1,\"gameplay_id\":" + std::to_string(table->tableId)),
        std::string::npos);
    EXPECT_TRUE(sentEvents("round_finish").empty());

    // The scene deals round 2 after the board was cleared.
    model()->setStageLevel(2);
    model()->updateMapLib();
    board()->initMap(0);
    EXPECT_EQ(board()->getAllCubes(0).size(), 27u);
    EXPECT_EQ(notificationCount(boardnotifications::kInitMap), 1u);
    // Dealing round 2 is what reports round 1 as finished, so the finish events and their stored
    // count stay one behind the starts.
    ASSERT_EQ(sentEvents("round_finish").size(), 1u);
    EXPECT_NE(sentEvents("round_finish")[0].find("\"round_id\":1,"), std::string::npos);
    ASSERT_EQ(sentEvents("round_start").size(), 2u);
    EXPECT_NE(sentEvents("round_start")[1].find("\"round_id\":2,"), std::string::npos);
    EXPECT_EQ(data()->getStartStageLevelTimes(), 2);
    EXPECT_EQ(data()->getEndStageLevelTimes(), 1);
}

TEST_F(BoardDeal, ALeafBoardPutsItsLeavesOnTheCellsOfItsMask) {
    startCollectGame(1);
    showBoard();
    board()->initMap(0);
    EXPECT_EQ(board()->getAllCubes(0).size(), 81u);
    std::vector<IntVec2> leaves;
    // Cells come in reading order and the vectors are compared element by element, so the mask has
    // to list its leaves in that order as well.
    for (const NumberCube* cube : board()->getAllCubes(1)) {
        if (cube->getCubeType() == kCubeCollectItem) {
            leaves.push_back(IntVec2{cube->getRow(), cube->getColumn()});
            EXPECT_NE(cube->getChallengeAni(), nullptr);
        }
    }
    std::vector<IntVec2> mask;
    for (const CollectItemData& item : board::collectItemsOf(board::collectBoardConfig(1), 9)) {
        mask.push_back(IntVec2{item.row, item.column});
    }
    // Fixes the number separately, since two empty lists would also compare equal.
    EXPECT_EQ(leaves.size(), 24u);
    EXPECT_EQ(leaves, mask);

    // From round 2 a leaf game deals three rows without leaves.
    model()->setStageLevel(2);
    board()->initMap(0);
    EXPECT_EQ(board()->getAllCubes(0).size(), 27u);
    for (const NumberCube* cube : board()->getAllCubes(0)) {
        EXPECT_EQ(cube->getCubeType(), kCubePlain);
    }
}

TEST_F(BoardDeal, CellsAppearOneAfterAnotherWithinHalfASecondAndOneCopySound) {
    startNormalGame();
    showBoard();
    fill({"123456789", "123"});
    const std::vector<NumberCube*> cells = board()->getAllCubes(1);
    ASSERT_EQ(cells.size(), 12u);
    // The cells laid by fill are visible already; this call hides and skews them before any frame
    // runs, which the next two checks catch.
    board()->showInitAni(cells, 0.0f);
    EXPECT_EQ(visibleCells(board()), 0u);
    EXPECT_FLOAT_EQ(cells[5]->getSkewX(), 45.0f);
    std::vector<size_t> shown;
    // Thirty frames are 0.5 s. The twelfth cell is due after 11 × 0.042 ≈ 0.46 s, just inside the
    // loop.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        shown.push_back(visibleCells(board()));
    }
    // 0.5 / 12 ≈ 0.042 s apart: the twelfth shows within the first 0.5 s.
    EXPECT_GE(shown[1], 1u);
    // Index 12 is the thirteenth frame, about 0.22 s in, when roughly half of the cells are due.
    // Cells that all appeared at once would fail here.
    EXPECT_LT(shown[12], 12u);
    EXPECT_EQ(shown[29], 12u);
    // The count may only grow: a cell once shown must not vanish again while the others arrive.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(sounds(kCopySound), 1u);
    // The last cells are still moving when the loop ends. Afterwards skew, opacity, cascading and
    // position must be back at their exact resting values.
    settle();
    for (const NumberCube* cube : cells) {
        EXPECT_FLOAT_EQ(cube->getSkewX(), 0.0f);
        EXPECT_FLOAT_EQ(cube->getSkewY(), 0.0f);
        EXPECT_EQ(cube->getOpacity(), 255);
        EXPECT_FALSE(cube->isCascadeOpacityEnabled());
        EXPECT_EQ(cube->getPosition(), board()->getGridPos(cube->getRow(), cube->getColumn()));
    }
}

class BoardAddition : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
        showBoard();
    }
    // Rows 0 to `last.row` filled up to `last`, with `live` live digits 1..9 in turn at the end.
    void fillUpTo(IntVec2 last, int live) {
        // Cells are numbered in reading order, nine to a row. For {80, 4} the end is 80 × 9 + 4 +
        // 1 = 725, so indices 0 to 724 are filled.
        const int end = last.row * 9 + last.column + 1;
        for (int i = 0; i < end; ++i) {
            NumberCube* cube = board()->addCube(i / 9, i % 9, 1 + i % 9, true);
            // Disables everything but the last `live` cells: with 725 cells and 40 live, indices 0
            // to 684 are switched off and 685 to 724 stay in play.
            if (i + live < end) {
                cube->setEnabled(false, false);
            }
        }
        // The cells were added one by one, not dealt, so the scroll height is brought up to date
        // here before a test relies on it.
        board()->updateMapInnerHeight(false);
        step();
    }
};

TEST_F(BoardAddition, TheCopyFollowsTheLastCellAndTheBoardFlashesDownToIt) {
    fillUpTo({80, 4}, 40);
    board()->addNewNumbers();
    std::set<int> rows;
    // The flash covers the 81 rows filled before the addition, down to the old last cell's row,
    // and not the rows that the copy adds.
    for (int r = 0; r <= 80; ++r) {
        rows.insert(r);
    }
    EXPECT_EQ(flashedRows(board()), rows);
    // The 40 live digits go to indices 725 to 764, that is from (80, 5) to (84, 8). That fills row
    // 84 exactly, so (85, 0) must stay empty.
    for (int i = 80 * 9 + 5; i <= 84 * 9 + 8; ++i) {
        const NumberCube* cube = board()->getCube(i / 9, i % 9);
        ASSERT_NE(cube, nullptr) << i / 9 << "," << i % 9;
        EXPECT_FALSE(cube->isVisible());
    }
    EXPECT_EQ(board()->getCube(85, 0), nullptr);
    settle();
    EXPECT_TRUE(flashedRows(board()).empty());
    EXPECT_EQ(visibleCells(board()), board()->getAllCubes(0).size());
    EXPECT_EQ(sounds(kCopySound), 1u);
    // The board grew to show the new rows and scrolled to its end.
    ObtuseScrollView* view = board()->getScrollView();
    // Rows 0 to 84 are 85 rows of 72.5 each, and the container keeps three more rows of room below
    // them.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 88 * 72.5f);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0.0f);
}

TEST_F(BoardAddition, AtTheEndOfTheGridTheRestIsDroppedOrNothingHappens) {
    // Only row 95, the last of the 96, is still free. Of the 30 live digits 9 are copied and 21
    // dropped, which leaves 30 + 9 = 39 enabled cells.
    fillUpTo({94, 8}, 30);
    board()->addNewNumbers();
    EXPECT_NE(board()->getCube(95, 8), nullptr);
    settle();
    EXPECT_EQ(board()->getAllCubes(1).size(), 39u);

    board()->addNewNumbers();  // the last cell is (95, 8) now
    EXPECT_TRUE(flashedRows(board()).empty());
    // A refused addition must leave the board touchable; otherwise the player would be stuck on a
    // full grid.
    EXPECT_TRUE(board()->canTouch());
    EXPECT_EQ(board()->getAllCubes(0).size(), 96u * 9u);
    EXPECT_FALSE(board()->isMapCanAddNums());
}

TEST_F(BoardAddition, OnlyAnAdditionBeforeAnyPairOfTheFirstRoundCountsAsEarly) {
    board()->initMap(0);
    settle();
    board()->addNewNumbers();
    settle();
    EXPECT_EQ(data()->getInitStageUseAddTimes(), 1);
    // No pair has been made between the two additions, so it is the first addition itself that
    // stops the second one from counting.
    board()->addNewNumbers();
    settle();
    EXPECT_EQ(data()->getInitStageUseAddTimes(), 1);

    // Neither does the first addition of a later round, nor one in a challenge.
    model()->setStageLevel(2);
    board()->initMap(0);
    settle();
    board()->addNewNumbers();
    settle();
    startChallenge(2024, 1, 1);
    board()->initMap(2);
    settle();
    board()->addNewNumbers();
    settle();
    EXPECT_EQ(data()->getInitStageUseAddTimes(), 1);
}

class BoardHints : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
        showBoard();
    }
    // Lists every cell whose hint frame is visible, in reading order, so the expected pairs have
    // to be written in that order too.
    std::vector<IntVec2> hinted() const {
        std::vector<IntVec2> cells;
        for (const NumberCube* cube : board()->getAllCubes(0)) {
            if (cube->getHintFrame()->isVisible()) {
                cells.push_back(IntVec2{cube->getRow(), cube->getColumn()});
            }
        }
        return cells;
    }
};

TEST_F(BoardHints, ALeafGameHintsThePairThatCollects) {
    startCollectGame(3);
    // Open pairs (2, 3)-(2, 4) and (5, 0)-(6, 1), a leaf on (6, 1) (and, later in reading order, the
    // pair (5, 2)-(6, 1)).
    fill({"121212121", "343434343", "121552121", "343434343", "121212121", "743434343", "1c1212121"});
    // The c cell acts as a 3 with a leaf: 7 + 3 = 10 pairs it with (5, 0), and it equals the 3 at
    // (5, 2). The two fives come first in reading order but collect nothing, so the hint has to
    // pass over them.
    EXPECT_TRUE(board()->showMergeTips());
    EXPECT_EQ(hinted(), (std::vector<IntVec2>{{5, 0}, {6, 1}}));

    // Anywhere else the first open pair is the hint.
    board()->clearHintAnimate();
    // The board stays as it is and only the collect type changes, so the different hint comes from
    // the type alone. The old frames are cleared first so that hinted() sees just the second pair.
    model()->setCollectType(kCollectTargetScore);
    EXPECT_TRUE(board()->showMergeTips());
    EXPECT_EQ(hinted(), (std::vector<IntVec2>{{2, 3}, {2, 4}}));
}

TEST_F(BoardHints, NoPairNoHint) {
    // The two 1s lie on one diagonal, but the 4 at (1, 1) stands between them, so they do not
    // count as a pair.
    fill({"12", "34", "xx1"});
    EXPECT_FALSE(board()->showMergeTips());
    EXPECT_TRUE(hinted().empty());
}

TEST_F(BoardHints, ALongBoardScrollsToTheHint) {
    // Forty rows without a pair but for two fives.
    for (const int row : {10, 36}) {
        SCOPED_TRACE("fives in row " + std::to_string(row));
        showBoard();
        std::vector<std::string> rows;
        for (int r = 0; r < 40; ++r) {
            // Touching cells are never equal, and no two of the digits 1 to 4 add up to 10, so the
            // fives are the only pair. Both chosen rows are even and replace a row of 1s and 2s.
            rows.push_back(r % 2 ? "343434343" : "121212121");
        }
        rows[static_cast<size_t>(row)] = "551212121";
        fill(rows);
        ObtuseScrollView* view = board()->getScrollView();
        const float innerHeight = view->getInnerContainerSize().height;
        const float viewHeight = view->getContentSize().height;
        ASSERT_FLOAT_EQ(innerHeight, 43 * 72.5f);
        EXPECT_TRUE(board()->showMergeTips());
        EXPECT_EQ(hinted(), (std::vector<IntVec2>{{row, 0}, {row, 1}}));
        EXPECT_TRUE(view->isAutoScrolling());
        EXPECT_FLOAT_EQ(view->getAutoScrollDuration(), 0.5f);
        // Outlasts the 0.5 s scroll, so the position read below is the final one.
        step(0.6);
        // The cell's height in the container, measured from its bottom, sets the percent; a cell in the
        // last page takes the view to the bottom.
        const float y = innerHeight - (static_cast<float>(row) + 0.5f) * 72.5f;
        // For row 36, y is 3117.5 - 36.5 × 72.5 = 471.25, low enough for the formula to pass 100
        // and be clamped. For row 10, y is 2356.25 and the percent stays below 100, so the two
        // rows cover both outcomes.
        const float percent =
            std::clamp(100.0f - (y - viewHeight + 72.5f) / (innerHeight - viewHeight) * 100.0f, 0.0f, 100.0f);
        EXPECT_NEAR(view->getInnerContainerPosition().y,
                    -(innerHeight - viewHeight) * (1.0f - percent / 100.0f), 0.5f);
        EXPECT_EQ(row == 36, percent == 100.0f);
        // Takes this pass's board away before the next showBoard, so that two boards never lie on
        // the scene together.
        board()->removeFromParent();
    }
}

TEST_F(BoardHints, TheHelpTextsPulseUntilATapHidesThem) {
    EXPECT_FALSE(board()->isMergeTipsShowing());
    board()->showMergeTipsLabel(true);
    EXPECT_TRUE(board()->isMergeTipsShowing());
    EXPECT_TRUE(screenShows("Find two equal numbers, or two that add up to 10"));
    board()->showAddTipsLabel(true);
    EXPECT_TRUE(screenShows("No pairs? Tap + to add numbers"));
    // Each beat of the add text (2.2 s) asks the scene to shake the add button.
    step();
    EXPECT_EQ(notificationCount(boardnotifications::kShakeAdd), 1u);
    step(2.2);
    EXPECT_EQ(notificationCount(boardnotifications::kShakeAdd), 2u);

    // No cell has been laid in this test yet, and the tap needs one to land on.
    fill({"12"});
    tapCell(0, 0);
    EXPECT_FALSE(board()->isMergeTipsShowing());
    EXPECT_FALSE(screenShows("Find two equal numbers"));
    // The tap is checked only against the merge text; the add text is taken down by its own call.
    board()->showAddTipsLabel(false);
    EXPECT_FALSE(screenShows("No pairs?"));
}

TEST_F(BoardHints, TheHelpTextsFollowTheLanguage) {
    board()->showMergeTipsLabel(true);
    setLanguage("de");
    // Changing the language is followed by an explicit refresh, which must rewrite a text that is
    // already showing.
    board()->refreshLanguage();
    EXPECT_TRUE(screenShows("Finde zwei gleiche Zahlen oder zwei mit der Summe 10"));
    setLanguage("ko");
    board()->refreshLanguage();
    bool koreanFont = false;
    for (const engine::Node* child : board()->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            koreanFont = koreanFont || label->getFontName() == LocalizedMgr::getFont();
        }
    }
    // Naming the font file keeps the comparison in the loop from being circular: if getFont had
    // stayed on another language's font, a label using that font would still match it.
    EXPECT_EQ(LocalizedMgr::getFont(), "fonts/SourceHanSansKR-Bold.ttf");
    EXPECT_TRUE(koreanFont);
}
