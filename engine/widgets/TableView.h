#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableCell.h"

namespace engine {

class TableView;

// What a table view asks for its cells. The names are the ones the game's classes override.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, long index) = 0;
    // Usually a cell taken from the reuse queue (takeReusableCell), refilled; else a new one.
    virtual TableCell* tableCellAtIndex(TableView* table, long index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch that began on the cell and ended without a drag, inside the view.
    virtual void tableCellTouched(TableView* table, TableCell* cell) {
        (void)table;
        (void)cell;
    }
};

// A scroll view that shows a list of cells, asking its data source only for the cells on screen. Cells
// are laid out one after the other: vertically from the top down (cell i at y = container height −
// the heights of cells 0 to i) or from the bottom up (y = the heights of the cells before i), or
// horizontally (x = the widths of the cells before i). Reloading shows the top row of a vertical table
// and the first cell of a horizontal one.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    TableView() = default;
    ~TableView() override;
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    using ScrollView::init;
    virtual bool init(TableViewDataSource* dataSource, const Size& viewSize, Node* container);
    const char* kindName() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // The delegate also hears of scrolling and zooming.
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
    // Lays the cells out again when the table was loaded already.
    void setFillOrder(FillOrder order);
    FillOrder getFillOrder() const { return fillOrder_; }

    // Asks the data source again for the count and the sizes, puts every cell on screen back into the
    // reuse queue and shows the first cells.
    void reload();
    // The cell at the index while it is on screen, else nothing.
    TableCell* cellAtIndex(long index) const;
    // A queued cell with that reuse identifier ("" takes one made without an identifier), or nothing.
    TableCell* takeReusableCell(const std::string& identifier = "");

    long getCellCount() const { return count_; }
    // The on-screen indices in ascending order.
    std::vector<long> getIndicesOnScreen() const;
    size_t getReuseQueueLength() const { return queue_.size(); }
    // How often the data source was asked for a cell, and how many of those cells came from the queue.
    size_t getCellRequestCount() const { return cellRequests_; }
    size_t getReusedCellCount() const { return reusedCells_; }
    // Where the cell at the index sits in the container.
    Vec2 positionOfCell(long index) const;
    // The index of the cell under a point of the container, or TableCell::kNoIndex.
    long indexAtContainerPoint(const Vec2& point) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void offsetChanged() override;

    // The cell a touch began on, until the touch becomes a drag; a subclass may clear it.
    TableCell* touchedCell_ = nullptr;

private:
    bool isVertical() const { return getDirection() != Direction::Horizontal; }
    void updateCellsOnScreen();
    void moveOutOfSight(RefPtr<TableCell> cell);
    void clearQueue();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    long count_ = 0;
    std::vector<float> offsets_;  // offsets_[i]: where cell i begins along the fill direction
    std::map<long, RefPtr<TableCell>> onScreen_;
    std::deque<RefPtr<TableCell>> queue_;
    size_t cellRequests_ = 0;
    size_t reusedCells_ = 0;
    bool loaded_ = false;
    bool updating_ = false;
};

}  // namespace engine
