#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/widgets/TableView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Rows that alternate between two kinds of cell, reused by identifier.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    long numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, long index) override { return size(index); }
    TableCell* tableCellAtIndex(TableView* table, long index) override {
        asked.push_back(index);
        const std::string id = index % 2 ? "language" : "title";
        TableCell* cell = table->takeReusableCell(id);
        if (cell) {
            EXPECT_EQ(cell->getReuseIdentifier(), id);
            ++reused;
        } else {
            cell = TableCell::create(id);
            ++created;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->getIndex()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    long count = 100;
    std::function<Size(long)> size = [](long) { return Size(600, 60); };
    std::vector<long> asked;
    std::vector<long> touched;
    size_t created = 0;
    size_t reused = 0;
    size_t scrolls = 0;
};

// Drops the tracked touch and cell before the standard end, as the paged views do after a drag.
class ForgetfulTable : public TableView {
public:
    static ForgetfulTable* create(TableViewDataSource* source, const Size& size) {
        auto* table = new ForgetfulTable();
        table->init(source, size, nullptr);
        table->autorelease();
        return table;
    }
    void onTouchEnded(Touch* touch, Event* event) override {
        forgetTrackedTouches();
        touchedCell_ = nullptr;
        TableView::onTouchEnded(touch, event);
    }
};

class TableViewTest : public testsupport::EngineFixture {
protected:
    TableView* makeTable(TableView* table) {
        table->setTableDelegate(&rows_);
        scene()->addChild(table);
        table->reload();
        return table;
    }
    std::vector<long> range(long first, long last) {
        std::vector<long> out;
        for (long i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }
    Rows rows_;
};

TEST_F(TableViewTest, AsksOnlyForCellsOnScreenAndReusesThemByIdentifier) {
    // 100 rows of 60 in a 600 × 300 view: five rows show.
    TableView* table = makeTable(TableView::create(&rows_, Size(600, 300)));
    EXPECT_EQ(table->getContainerSize(), Size(600, 6000));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -5700));  // D17: the top row shows
    EXPECT_EQ(rows_.asked, range(0, 4));
    EXPECT_EQ(table->getIndicesOnScreen(), range(0, 4));

    table->setContentOffset(Vec2(0, -5670));  // half a row further: row 5 comes in
    EXPECT_EQ(rows_.asked, range(0, 5));

    rows_.asked.clear();
    table->setContentOffset(Vec2(0, -2700));  // rows 50 to 54; the six cells before are queued
    EXPECT_EQ(rows_.asked, range(50, 54));
    EXPECT_EQ(rows_.created, 6u);
    EXPECT_EQ(rows_.reused, 5u);
    EXPECT_EQ(table->getReuseQueueLength(), 1u);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(52), nullptr);
    EXPECT_EQ(table->cellAtIndex(52)->getIndex(), 52);
    EXPECT_EQ(table->cellAtIndex(52)->getPosition(), Vec2(0, 6000 - 53 * 60));

    // Through the whole table a row at a time: every row asked for once, no new cell made.
    rows_.asked.clear();
    for (float y = -5700; y <= 0; y += 60) {
        table->setContentOffset(Vec2(0, y));
    }
    EXPECT_EQ(table->getIndicesOnScreen(), range(95, 99));
    EXPECT_EQ(rows_.asked, range(0, 99));
    EXPECT_EQ(rows_.created, 6u);
    EXPECT_EQ(table->getCellRequestCount(), rows_.created + rows_.reused);
}

// D17: the layout of each fill order and direction, and the first offset after a reload.
TEST_F(TableViewTest, LaysCellsOutByFillOrderAndDirection) {
    rows_.count = 3;
    const float extents[] = {100, 50, 25};
    struct Case {
        const char* what;
        TableView::Direction direction;
        TableView::FillOrder order;
        std::vector<Vec2> positions;
        Vec2 offset;
    } cases[] = {
        {"top-down",
         TableView::Direction::Vertical,
         TableView::FillOrder::TopDown,
         {Vec2(0, 75), Vec2(0, 25), Vec2(0, 0)},
         Vec2(0, 400 - 175)},
        {"bottom-up",
         TableView::Direction::Vertical,
         TableView::FillOrder::BottomUp,
         {Vec2(0, 0), Vec2(0, 100), Vec2(0, 150)},
         Vec2(0, 400 - 175)},
        {"horizontal",
         TableView::Direction::Horizontal,
         TableView::FillOrder::TopDown,
         {Vec2(0, 0), Vec2(100, 0), Vec2(150, 0)},
         Vec2(0, 0)},
    };
    for (const Case& c : cases) {
        const bool horizontal = c.direction == TableView::Direction::Horizontal;
        rows_.size = [horizontal, &extents](long i) {
            return horizontal ? Size(extents[i], 400) : Size(200, extents[i]);
        };
        TableView* table = TableView::create(&rows_, Size(200, 400));
        table->setDirection(c.direction);
        table->setFillOrder(c.order);
        makeTable(table);
        EXPECT_EQ(table->getContentOffset(), c.offset) << c.what;
        for (long i = 0; i < 3; ++i) {
            ASSERT_NE(table->cellAtIndex(i), nullptr) << c.what;
            EXPECT_EQ(table->cellAtIndex(i)->getPosition(), c.positions[static_cast<size_t>(i)]) << c.what;
        }
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ATapTouchesItsCellAndADragScrollsWithInertiaThenEasesBackIntoBounds) {
    TableView* table = makeTable(TableView::create(&rows_, Size(600, 300)));
    table->setPosition(Vec2(100, 100));  // the view covers x 100..700, y 100..400

    Input::tap(Vec2(300, 380));  // the top row
    Input::tap(Vec2(300, 290));  // the second row
    EXPECT_EQ(rows_.touched, (std::vector<long>{0, 1}));

    // Dragging down at the top pulls the content beyond its bound; it follows the finger.
    Input::drag(Vec2(300, 300), Vec2(300, 200), 5);
    EXPECT_TRUE(rows_.touched.size() == 2u);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -5800));
    EXPECT_TRUE(table->isInertiaRunning());
    step();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -5820));  // one inertial move, then the way back
    EXPECT_FALSE(table->isInertiaRunning());
    EXPECT_TRUE(table->isMovingOffset());
    stepFrames(8);
    EXPECT_LT(table->getContentOffset().y, -5700);
    step();  // 9 frames of 1/60 s: the 0.15 s ease back ends
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -5700));

    // A move shorter than the drag threshold is still a tap.
    Input::drag(Vec2(300, 380), Vec2(303, 384), 2);
    EXPECT_EQ(rows_.touched, (std::vector<long>{0, 1, 0}));

    table->setTouchEnabled(false);
    EXPECT_FALSE(Input::tap(Vec2(300, 380)).claimed);
}

TEST_F(TableViewTest, AViewThatForgetsItsTouchStartsNoInertiaAndTouchesNoCell) {
    ForgetfulTable* table =
        static_cast<ForgetfulTable*>(makeTable(ForgetfulTable::create(&rows_, Size(600, 300))));
    table->setContentOffset(Vec2(0, -3000));
    Input::drag(Vec2(300, 100), Vec2(300, 200), 5);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -2900));
    EXPECT_FALSE(table->isInertiaRunning());
    Input::tap(Vec2(300, 150));
    EXPECT_TRUE(rows_.touched.empty());
    EXPECT_TRUE(Input::tap(Vec2(300, 150)).claimed);  // touches still work afterwards
}

TEST_F(TableViewTest, OffsetOverADurationMovesLinearlyAndTellsTheDelegateEachFrame) {
    TableView* table = makeTable(TableView::create(&rows_, Size(600, 300)));
    rows_.scrolls = 0;
    table->setContentOffsetOverTime(Vec2(0, -5100), 0.2f);
    stepFrames(6);
    EXPECT_NEAR(table->getContentOffset().y, -5400.0f, 0.01f);
    stepFrames(6);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -5100));
    EXPECT_EQ(rows_.scrolls, 12u);
    EXPECT_FALSE(table->isMovingOffset());
    // An offset set by code is taken as it is, even outside the bounds.
    table->setContentOffset(Vec2(0, 120));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 120));
}

}  // namespace
