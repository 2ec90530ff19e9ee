/*
 * Checks the board layer through simulated taps: which touches it claims, how a pair merges or is
 * refused, how rows are deleted and how the scrollable height follows the rows in use. Boards are
 * written as text, where a digit is a live cell, x a dead one and a dot an empty one, and are read
 * back in the same form. A tap can queue animations that lock input, so most checks on the final
 * state come after the frames have been run with settle or stepFor. Merge results are read from
 * notifications, sounds from a count of plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameModel.h"
#include "board/MapMergeEndData.h"
#include "engine/actions/Delay.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/CullWindow.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ObtuseScrollView.h"
#include "tests/support/GameFixture.h"

using testsupport::GameFixture;

// A normal game's board on the running scene.
class BoardFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
        showBoard();
    }
};

namespace {

constexpr const char* kClick = "sound/number_click.mp3";
constexpr const char* kShake = "sound/number_shake.mp3";

}  // namespace

class BoardTaps : public BoardFixture {};

// Two independent locks are tried in turn: a counter in the model, which has to return to zero,
// and an animation queued on the board. While either holds, the tap is not claimed, selects
// nothing and makes no sound. Once the 0.1 s delay has run out, the same tap selects the cell.
TEST_F(BoardTaps, ALockedBoardDoesNotClaimTheTouch) {
    fill({"55"});
    model()->addBreakTouchCount();
    EXPECT_FALSE(tapCell(0, 0));
    model()->subBreakTouchCount();
    board()->addMapAnimate(board(), engine::Delay::create(0.1f));
    EXPECT_FALSE(tapCell(0, 0));
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    EXPECT_EQ(sounds(kClick), 0u);
    settle();
    EXPECT_TRUE(tapCell(0, 0));
    EXPECT_EQ(board()->getFirstSelection(), board()->getCube(0, 0));
}

TEST_F(BoardTaps, DeadAndEmptyCellsAreClaimedSilentlyAndPointsOffTheGridAreNot) {
    fill({"x.5"});
    EXPECT_TRUE(tapCell(0, 0));
    EXPECT_TRUE(tapCell(0, 1));
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    EXPECT_EQ(sounds(kClick), 0u);
    EXPECT_TRUE(model()->getIsOperateStart());
    // The centre of column 0 lies 36.33 points from the grid's left edge, half of 72.67, so 72
    // points further left is about -35.67, outside the grid.
    const engine::Vec2 left = board()->getGridWorldPos(0, 0) - engine::Vec2(72.0f, 0.0f);
    EXPECT_FALSE(tap(left).claimed);
}

TEST_F(BoardTaps, TappingTheSelectedCellUnselectsIt) {
    fill({"34"});
    EXPECT_TRUE(tapCell(0, 0));
    EXPECT_TRUE(board()->getCube(0, 0)->getSelectSprite()->isVisible());
    EXPECT_TRUE(tapCell(0, 0));
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    EXPECT_FALSE(board()->getCube(0, 0)->getSelectSprite()->isVisible());
    EXPECT_EQ(sounds(kClick), 2u);
}

// 4 and 5 are neither equal nor add up to ten, so the second tap moves the selection to the 5 and
// clicks again. The last tap pairs that 5 with the one in column 3, across an empty cell that does
// not block. It merges and leaves the click count at 2.
TEST_F(BoardTaps, ANonMatchingSecondPickReplacesTheFirstAndAMatchMergesWithoutAClick) {
    fill({"45.5", "1"});
    tapCell(0, 0);
    tapCell(0, 1);
    EXPECT_EQ(board()->getFirstSelection(), board()->getCube(0, 1));
    EXPECT_EQ(board()->getSecondSelection(), nullptr);
    EXPECT_FALSE(board()->getCube(0, 0)->getSelectSprite()->isVisible());
    EXPECT_EQ(sounds(kClick), 2u);
    tapCell(0, 3);
    EXPECT_EQ(sounds(kClick), 2u);
    EXPECT_EQ(notificationCount(boardnotifications::kMergeStart), 1u);
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    settle();
    EXPECT_EQ(rows(), (std::vector<std::string>{"4x.x", "1"}));
}

TEST_F(BoardTaps, ABlockedPairShakesItsBlockersWithOneShakeSound) {
    // 3 and 7 add up to ten, but live fives stand in columns 1 and 3. The dead cell between them
    // does not block, so two shakes are queued and not three.
    fill({"35x57", "1"});
    tapCell(0, 0);
    tapCell(0, 4);
    EXPECT_EQ(board()->getFirstSelection(), nullptr);
    EXPECT_FALSE(board()->getCube(0, 0)->getSelectSprite()->isVisible());
    EXPECT_FALSE(board()->getCube(0, 4)->getSelectSprite()->isVisible());
    EXPECT_EQ(notificationCount(boardnotifications::kMergeStart), 0u);
    EXPECT_EQ(board()->getQueuedAnimations(), 2u);
    // A digit's position is relative to its own cell, so the x read from the cell in column 1 also
    // serves for the one in column 3.
    const engine::Vec2 centre = board()->getCube(0, 1)->getDigitSprite()->getPosition();
    stepFrames(3);
    EXPECT_NE(board()->getCube(0, 1)->getDigitSprite()->getPosition().x, centre.x);
    EXPECT_NE(board()->getCube(0, 3)->getDigitSprite()->getPosition().x, centre.x);
    EXPECT_EQ(sounds(kShake), 1u);
    EXPECT_FALSE(board()->canTouch());
    // settle returns the number of frames it ran, which gives the length of the shake: about half
    // a second, with three frames of tolerance.
    const int frames = settle();
    EXPECT_NEAR(frames * kFrame, 0.5, 3 * kFrame);
    EXPECT_FLOAT_EQ(board()->getCube(0, 1)->getDigitSprite()->getPosition().x, centre.x);
    EXPECT_EQ(rows(), (std::vector<std::string>{"35x57", "1"}));
}

// Columns are 72.67 wide and rows 72.5 high, with y counted down from the grid's top. A point
// exactly on the first border in both directions still belongs to cell 0,0, and one slightly past
// both is in 1,1. Points outside the grid give -1,-1 and are not clamped to the nearest cell.
TEST_F(BoardTaps, APointOnABorderGoesToTheUpperOrLeftCell) {
    const float top = board()->getGridNode()->getContentSize().height;
    EXPECT_EQ(board()->getRowColByPos(engine::Vec2(72.666664f, top - 72.5f)), (IntVec2{0, 0}));
    EXPECT_EQ(board()->getRowColByPos(engine::Vec2(72.7f, top - 72.6f)), (IntVec2{1, 1}));
    EXPECT_EQ(board()->getRowColByPos(engine::Vec2(653.9f, 0.1f)), (IntVec2{95, 8}));
    EXPECT_EQ(board()->getRowColByPos(engine::Vec2(-1.0f, top - 10.0f)), (IntVec2{-1, -1}));
    EXPECT_EQ(board()->getRowColByPos(engine::Vec2(10.0f, top + 1.0f)), (IntVec2{-1, -1}));
}

TEST_F(BoardTaps, TheLayerListsItsOwnCellsBetweenTwoPositions) {
    fill({"3x5x7....", "2", "8"});
    // Of the three cells between the 3 and the 7, two are dead and are left out, so the list holds
    // just the 5. That one live cell is enough to refuse the pair.
    const std::vector<NumberCube*> between = board()->getCubeSpaceNum({0, 0}, {0, 4});
    ASSERT_EQ(between.size(), 1u);
    EXPECT_EQ(between[0], board()->getCube(0, 2));
    EXPECT_FALSE(board()->canCubeMerge({0, 0}, {0, 4}, false));
    EXPECT_TRUE(board()->canCubeMerge({1, 0}, {2, 0}, false));
    EXPECT_FALSE(board()->canCubeMerge({0, 5}, {0, 0}, false));
    EXPECT_FALSE(board()->canCubeMerge({0, 0}, {-1, 0}, false));
    // With false as the last argument, the refused pairs above are queries without effect: the
    // blocked 3 and 7 queue no shake, unlike a blocked pair that is tapped.
    EXPECT_EQ(board()->getQueuedAnimations(), 0u);
    EXPECT_TRUE(board()->isMapCanMerge());
    EXPECT_EQ(board()->getCubeSlantSpace({0, 2}, {2, 0}), 2);
}

// Collects a copy of each merge-end record, so that a test can read it after the notification has
// returned. The observer captures this fixture, so it is removed before the base class tears down.
class BoardMoves : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            this, boardnotifications::kMergeEnd,
            [this](void* object) { records_.push_back(*static_cast<MapMergeEndData*>(object)); });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        BoardFixture::TearDown();
    }
    // Taps the pair and runs the whole chain; the record of the move.
    MapMergeEndData play(IntVec2 a, IntVec2 b) {
        tapCell(a.row, a.column);
        tapCell(b.row, b.column);
        settle();
        // Exactly one record is expected, so a test that plays several moves has to empty records_
        // before each. EXPECT_EQ does not stop the test, hence the check for an empty list before
        // back() is called.
        EXPECT_EQ(records_.size(), 1u);
        return records_.empty() ? MapMergeEndData{} : records_.back();
    }
    std::vector<MapMergeEndData> records_;
};

namespace {

// One move: the board before it, the round, the two cells tapped, and the expected record and
// board afterwards. An empty after means that no rows are left.
struct MoveCase {
    const char* name;
    std::vector<std::string> board;
    int round;
    IntVec2 a;
    IntVec2 b;
    float points;
    int comboKind;
    int deletedRows;
    std::vector<std::string> after;
};

}  // namespace

TEST_F(BoardMoves, AMovePostsItsRecordAfterTheStart) {
    // The points depend on distance and round: the fives three columns apart earn 12 in round 3,
    // three times the 4 that the diagonal pair two rows apart earns in round 1. Deleting a row
    // raises the points of a touching pair in round 1 from 1 to 11.
    const MoveCase cases[] = {
        {"touching fives, round 1", {"55.1"}, 1, {0, 0}, {0, 1}, 1.0f, 0, 0, {"xx.1"}},
        {"fives three apart, round 3", {"5xx51"}, 3, {0, 0}, {0, 3}, 12.0f, 0, 0, {"xxxx1"}},
        {"a row deleted", {"46", "1"}, 1, {0, 1}, {0, 0}, 11.0f, 4, 1, {"1"}},
        {"the board emptied, round 2", {"19"}, 2, {0, 0}, {0, 1}, 322.0f, 4, 1, {}},
        {"a diagonal two rows apart",
         {"..31", ".x1", "7.1"},
         1,
         {0, 2},
         {2, 0},
         4.0f,
         1,
         0,
         {"..x1", ".x1", "x.1"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board and one model, so cells, records and the notification log are
        // emptied before each. Otherwise the exact list of notifications and the single record in
        // play would include the previous move.
        board()->clearAllCubes();
        records_.clear();
        engine::NotificationCenter::getInstance()->clearLog();
        fill(c.board);
        model()->setStageLevel(c.round);
        // The positions are taken before the move, because a deleted row may leave no cell there
        // to ask afterwards.
        const engine::Vec2 first = board()->getGridWorldPos(c.a.row, c.a.column);
        const engine::Vec2 second = board()->getGridWorldPos(c.b.row, c.b.column);
        const MapMergeEndData record = play(c.a, c.b);
        EXPECT_EQ(notificationsPosted(),
                  (std::vector<std::string>{boardnotifications::kShakeTips, boardnotifications::kShakeTips,
                                            boardnotifications::kMergeStart, boardnotifications::kMergeEnd}));
        EXPECT_FLOAT_EQ(record.firstX, first.x);
        EXPECT_FLOAT_EQ(record.firstY, first.y);
        EXPECT_FLOAT_EQ(record.secondX, second.x);
        EXPECT_FLOAT_EQ(record.secondY, second.y);
        EXPECT_FLOAT_EQ(record.points, c.points);
        EXPECT_EQ(record.comboKind, c.comboKind);
        EXPECT_EQ(record.deletedRows, c.deletedRows);
        EXPECT_EQ(record.firstCount, 0);
        EXPECT_EQ(record.secondCount, 0);
        EXPECT_EQ(rows(), c.after);
        // One pair adds 2 to the merge count, one for each cell. It is set back to 0 so that the
        // next case starts from the same value.
        EXPECT_EQ(model()->getMergeCount(), 2);
        model()->setMergeCount(0);
    }
}

TEST_F(BoardMoves, LeafItemsCountTowardTheTarget) {
    model()->setCollectType(kCollectLeaves);
    // The letters a to i are collect items with the values 1 to 9, so a and i make ten. The live 3
    // keeps the row from being deleted, and the two merged cells can still be looked up as plain
    // ones.
    fill({"ai3", "1"});
    const MapMergeEndData record = play({0, 0}, {0, 1});
    EXPECT_EQ(record.firstCount, 1);
    EXPECT_EQ(record.secondCount, 1);
    EXPECT_EQ(board()->getCube(0, 0)->getCubeType(), kCubePlain);
    EXPECT_EQ(board()->getCube(0, 0)->getChallengeAni(), nullptr);
}

TEST_F(BoardMoves, DeletingRowsThreeAndFiveOfSevenPacksTheRest) {
    // The fives in rows 3 and 5 see each other through the dead cell in row 4. Merging them leaves
    // both rows without a live cell, while the 4 keeps row 4. The 6 moves up by the two deleted
    // rows, from row 6 to row 4, as the same object.
    fill({"1........", "2........", "3........", "5xxxxxxxx", "x4.......", "5xxxxxxxx", "6........"});
    NumberCube* six = board()->getCube(6, 0);
    // Held here, so that it can be read after the board has let it go.
    const engine::RefPtr<NumberCube> deleted(board()->getCube(3, 1));
    const MapMergeEndData record = play({3, 0}, {5, 0});
    EXPECT_EQ(record.deletedRows, 2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "3", "x4", "6"}));
    EXPECT_EQ(board()->getCube(4, 0), six);
    EXPECT_EQ(six->getRow(), 4);
    EXPECT_EQ(six->getPosition(), board()->getGridPos(4, 0));
    // Deleted cells are hidden at once but stay children of the grid for about ten seconds before
    // they are removed.
    EXPECT_FALSE(deleted->isVisible());
    EXPECT_EQ(deleted->getParent(), board()->getGridNode());
    stepFor(10.1);
    EXPECT_EQ(deleted->getParent(), nullptr);
}

TEST_F(BoardMoves, InputStaysLockedExactlyWhileQueuedStepsRun) {
    fill({"1........", "5xxxxxxxx", "5", "2", "3", "4", "6", "7", "8", "9", "1", "2", "3", "4", "6"});
    // Taps where the cells lie, without scrolling them into view: the board stays scrolled to its
    // bottom, so that its height shrinks by an animation.
    auto tapCell = [this](int row, int column) {
        const engine::Input::Report report = tap(board()->getGridWorldPos(row, column));
        const auto& claimers = report.claimerNodes;
        return std::find(claimers.begin(), claimers.end(), board()) != claimers.end();
    };
    tapCell(1, 0);
    tapCell(2, 0);
    bool flashed = false;
    bool slid = false;
    int frames = 0;
    // Each pass checks the lock before the next frame: as long as the board refuses touches, an
    // animation is running or queued. The limit of 300 frames ends the loop if the lock is never
    // released.
    while (!board()->canTouch() && frames < 300) {
        EXPECT_TRUE(board()->getRunningAnimations() > 0 || board()->getQueuedAnimations() > 0) << frames;
        EXPECT_FALSE(tapCell(0, 0)) << frames;
        step();
        ++frames;
        // A row has nine columns, so nine animations running at once show that a whole row is
        // flashing. The slide is seen as an action on the cell that now stands in row 1.
        flashed = flashed || board()->getRunningAnimations() >= 9;
        slid = slid || board()->getCube(1, 0)->getNumberOfRunningActions() > 0;
    }
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(slid);
    EXPECT_EQ(board()->getRunningAnimations(), 0);
    EXPECT_EQ(model()->getBreakTouchCount(), 0);
    // Kill, 0.1 s, settle; 0.5 s of flashes; 0.1 s of sliding; the board shrinks by a row in 0.3 s;
    // each hand-over waits for the next frame.
    EXPECT_NEAR(frames * kFrame, 0.1 + 0.5 + 0.1 + 0.3, 6 * kFrame);
    EXPECT_TRUE(tapCell(0, 0));
}

TEST_F(BoardMoves, WithoutRowsTapsReturnWhileTheCellsStillSpin) {
    fill({"551", "1"});
    tapCell(0, 0);
    tapCell(0, 1);
    const int frames = settle();
    // The live 1 keeps the row, so no flashing or sliding follows and the lock lasts about 0.1 s.
    // The digits go on turning after that, and their final texture is read 0.7 s later.
    EXPECT_NEAR(frames * kFrame, 0.1, 2 * kFrame);
    EXPECT_GT(board()->getCube(0, 0)->getDigitSprite()->getNumberOfRunningActions(), 0u);
    stepFor(0.7);
    EXPECT_EQ(board()->getCube(0, 0)->getDigitSprite()->getTextureName(), "kolibo/nums/w_5.png");
}

class BoardHeight : public BoardFixture {
protected:
    void fillRows(int count) {
        std::vector<std::string> text(static_cast<size_t>(count), "123456789");
        fill(text);
    }
    float innerHeight() const { return board()->getScrollView()->getInnerContainerSize().height; }
};

TEST_F(BoardHeight, TheScrollableHeightShowsThreeRowsBeyondTheUsedOnes) {
    // Pairs of used rows and expected rows of height: three more than are used, but at least the
    // 12 that fill the 870-point view and at most the 96 of the grid. So 9 gives 12, 10 gives 13,
    // and 95 gives 96 instead of 98.
    const int cases[][2] = {{0, 12}, {5, 12}, {9, 12}, {10, 13}, {40, 43}, {93, 96}, {95, 96}};
    for (const auto& c : cases) {
        board()->clearAllCubes();
        fillRows(c[0]);
        board()->updateMapInnerHeight(false);
        EXPECT_FLOAT_EQ(innerHeight(), c[1] * 72.5f) << c[0] << " used rows";
    }
    step();
    EXPECT_FLOAT_EQ(board()->getGridNode()->getPositionY(), innerHeight());
}

// The height drops from 33 rows to 23. Scrolled to the bottom, the view first slides below zero in
// a queued animation, and the size changes when that is done. Scrolled to the top, it shrinks at
// once, and the top row must keep its place on the screen.
TEST_F(BoardHeight, ShrinkingAtTheBottomSlidesFirstAndAtTheTopAtOnce) {
    fillRows(30);
    ObtuseScrollView* view = board()->getScrollView();
    ASSERT_FLOAT_EQ(innerHeight(), 33 * 72.5f);
    board()->clearAllCubes();
    fillRows(20);
    // Twenty rows are left of thirty: the board is still as high as before.
    view->setInnerContainerSize(engine::Size(654.0f, 33 * 72.5f));
    view->setInnerContainerPosition(engine::Vec2(0.0f, 0.0f));
    board()->updateMapInnerHeight(true);
    EXPECT_FLOAT_EQ(innerHeight(), 33 * 72.5f);
    EXPECT_EQ(board()->getQueuedAnimations(), 1u);
    stepFor(0.2);
    EXPECT_LT(view->getInnerContainerPosition().y, 0.0f);
    settle();
    EXPECT_FLOAT_EQ(innerHeight(), 23 * 72.5f);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0.0f);

    board()->clearAllCubes();
    fillRows(30);
    // The top of the content meets the top of the view when y is the view height minus the content
    // height, here 870 - 2392.5 = -1522.5.
    view->setInnerContainerPosition(engine::Vec2(0.0f, 870.0f - 33 * 72.5f));
    step();
    const float topRow = board()->getGridWorldPos(0, 0).y;
    board()->clearAllCubes();
    fillRows(20);
    view->setInnerContainerSize(engine::Size(654.0f, 33 * 72.5f));
    view->setInnerContainerPosition(engine::Vec2(0.0f, 870.0f - 33 * 72.5f));
    board()->updateMapInnerHeight(true);
    EXPECT_EQ(board()->getQueuedAnimations(), 0u);
    EXPECT_FLOAT_EQ(innerHeight(), 23 * 72.5f);
    step();
    EXPECT_FLOAT_EQ(board()->getGridWorldPos(0, 0).y, topRow);
}

TEST_F(BoardHeight, LayoutOfTheBoard) {
    EXPECT_EQ(board()->getContentSize(), engine::Size(654.0f, 870.0f));
    EXPECT_FLOAT_EQ(board()->getGridNode()->getContentSize().height, 96 * 72.5f);
    EXPECT_EQ(board()->getBorder()->getSegments().size(), 4u);
    EXPECT_EQ(board()->getBorder()->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(board()->getScrollView()->getObtuseOffsetY(), 30.0f);
    EXPECT_EQ(board()->getGridPos(0, 0), engine::Vec2(72.666664f / 2, 96 * 72.5f - 72.5f / 2));
    // A full page of rows shows nothing hidden above or below.
    EXPECT_FALSE(board()->getTopMask()->isVisible());
    fill(std::vector<std::string>(30, "123456789"));
    board()->getScrollView()->setInnerContainerPosition(engine::Vec2(0.0f, 0.0f));
    step();
    EXPECT_TRUE(board()->getTopMask()->isVisible());
    EXPECT_TRUE(board()->getBottomMask()->isVisible());
}

// The window is the board's visible height as it stands on the screen: scaled with the layer.
TEST_F(BoardHeight, TheDrawnWindowFollowsTheBoardsScale) {
    fill(std::vector<std::string>(40, "123456789"));
    board()->setScale(0.5f);
    ObtuseScrollView* view = board()->getScrollView();
    // Row 20 at the top of the view: rows above it are scrolled out.
    view->setInnerContainerPosition(engine::Vec2(0.0f, 870.0f - 43 * 72.5f + 20 * 72.5f));
    step();
    const float bottom = view->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)).y;
    // At half scale the view covers 435 points on the screen, although its own height is still
    // 870.
    const float top = bottom + 870.0f * 0.5f;
    const uint64_t now = frame();
    int farAboveTheScaledTop = 0;
    for (int row = 0; row < 40; ++row) {
        const float y = board()->getGridWorldPos(row, 0).y;
        const bool near = y >= bottom - CullWindow::kMargin && y <= top + CullWindow::kMargin;
        EXPECT_EQ(board()->getCube(row, 0)->getLastDrawnFrame() == now, near) << "row " << row << " at " << y;
        // Counts rows that lie above the scaled window but inside one of the full 870 points. At
        // least one is needed, or the loop could not tell the two windows apart.
        farAboveTheScaledTop += !near && y > top && y <= bottom + 870.0f + CullWindow::kMargin;
    }
    EXPECT_GT(farAboveTheScaledTop, 0) << "rows an unscaled window would still draw";
}

TEST_F(BoardHeight, CellsFarOutsideTheViewAreNotDrawn) {
    fill(std::vector<std::string>(40, "123456789"));
    board()->getScrollView()->setInnerContainerPosition(engine::Vec2(0.0f, 870.0f - 43 * 72.5f));
    step();
    // The view shows rows 0 to 11; a row more is drawn below it, within 100 points.
    const uint64_t now = frame();
    // With row 0 at the top, the centre of row 12 is 36.25 points below the view and within the
    // margin. That of row 13 is 108.75 below, just outside it.
    EXPECT_EQ(board()->getCube(0, 0)->getLastDrawnFrame(), now);
    EXPECT_EQ(board()->getCube(12, 0)->getLastDrawnFrame(), now);
    EXPECT_LT(board()->getCube(13, 0)->getLastDrawnFrame(), now);
    EXPECT_LT(board()->getCube(39, 0)->getLastDrawnFrame(), now);
}
