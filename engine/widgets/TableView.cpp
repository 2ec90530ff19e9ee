/*
 * Lays out cells along one axis and keeps those in view as children of the container. reload asks
 * the data source for the count and sizes and builds offsets_, the running sum of extents that
 * placement, hit testing and the visible range read. A change of scroll offset leads to
 * updateCellsOnScreen, which moves cells that left the view into queue_ and then requests those
 * that entered; the data source can take queued cells back with takeReusableCell. The touch
 * methods remember one touched cell and report it if the touch ends without a drag.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

namespace engine {

TableView::~TableView() {
    onScreen_.clear();
    clearQueue();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return createObject<TableView>(dataSource, viewSize, container);
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    dataSource_ = dataSource;
    setDirection(Direction::Vertical);
    return ScrollView::init(viewSize, container);
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setFillOrder(FillOrder order) {
    if (order != fillOrder_) {
        fillOrder_ = order;
        // Before the first reload there is no layout to rebuild, so the order is only stored.
        if (loaded_) {
            reload();
        }
    }
}

void TableView::clearQueue() {
    // The local keeps the cells alive until the function ends, so touchedCell_ is cleared before
    // its cell can be released.
    const std::deque<RefPtr<TableCell>> queued = std::move(queue_);
    queue_.clear();
    for (const RefPtr<TableCell>& cell : queued) {
        if (cell == touchedCell_) {
            touchedCell_ = nullptr;
        }
    }
}

// The reference passed in keeps the cell alive after it left onScreen_; the queue then takes it
// over before the container lets go.
void TableView::moveOutOfSight(RefPtr<TableCell> held) {
    TableCell* cell = held.get();
    queue_.push_back(std::move(held));
    cell->reset();
    if (cell->getParent() == getContainer()) {
        getContainer()->removeChild(cell, false);
    }
}

void TableView::reload() {
    loaded_ = true;
    std::map<long, RefPtr<TableCell>> shown;
    // Cells go to the queue before the data source is asked for anything, so it can reuse them for
    // the new layout.
    shown.swap(onScreen_);
    for (auto& entry : shown) {
        moveOutOfSight(std::move(entry.second));
    }
    long count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    count_ = std::max(count, 0L);
    // One more offset than cells: extents 40, 60 and 50 give 0, 40, 100, 150, and cell i spans
    // offsets i to i + 1.
    offsets_.assign(static_cast<size_t>(count_) + 1, 0.0f);
    const bool vertical = isVertical();
    for (long i = 0; i < count_; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        // Negative extents count as 0, which keeps the offsets in ascending order for the binary
        // searches.
        const float extent = std::max(vertical ? size.height : size.width, 0.0f);
        offsets_[static_cast<size_t>(i) + 1] = offsets_[static_cast<size_t>(i)] + extent;
    }
    const float total = offsets_.back();
    const Size& view = getViewSize();
    // The size is set before the offset because top-down cells are placed from the container's
    // height.
    setContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    // The first rows of a vertical table, the first cell of a horizontal one.
    setContentOffset(vertical ? Vec2(0.0f, view.height - total * getZoomScale()) : Vec2());
}

Vec2 TableView::positionOfCell(long index) const {
    if (index < 0 || index >= count_) {
        return Vec2();
    }
    const auto i = static_cast<size_t>(index);
    if (!isVertical()) {
        return Vec2(offsets_[i], 0.0f);
    }
    if (fillOrder_ == FillOrder::BottomUp) {
        return Vec2(0.0f, offsets_[i]);
    }
    // Offsets run down from the top while y runs up, so the cell's lower edge is used: in a
    // container 150 high, a first cell of 40 sits at 110.
    return Vec2(0.0f, getContainerSize().height - offsets_[i + 1]);
}

long TableView::indexAtContainerPoint(const Vec2& point) const {
    if (count_ == 0) {
        return TableCell::kNoIndex;
    }
    float d = point.x;
    if (isVertical()) {
        d = fillOrder_ == FillOrder::BottomUp ? point.y : getContainerSize().height - point.y;
    }
    if (d < 0.0f || d >= offsets_.back()) {
        return TableCell::kNoIndex;
    }
    // Finds the first offset beyond d and steps back one. With offsets 0, 40, 100, 150, d = 40
    // finds 100 at position 2 and gives cell 1, so a shared edge belongs to the later cell.
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), d);
    return std::min(static_cast<long>(it - offsets_.begin()) - 1, count_ - 1);
}

TableCell* TableView::cellAtIndex(long index) const {
    auto it = onScreen_.find(index);
    return it == onScreen_.end() ? nullptr : it->second.get();
}

std::vector<long> TableView::getIndicesOnScreen() const {
    std::vector<long> indices;
    indices.reserve(onScreen_.size());
    for (const auto& entry : onScreen_) {
        indices.push_back(entry.first);
    }
    return indices;
}

TableCell* TableView::takeReusableCell(const std::string& identifier) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const RefPtr<TableCell>& cell) {
        return cell->getReuseIdentifier() == identifier;
    });
    if (it == queue_.end()) {
        return nullptr;
    }
    // Taken out before the erase so the cell survives it. The autoreleased result is no longer
    // held by the queue, so the caller must hand it back or retain it.
    RefPtr<TableCell> cell = std::move(*it);
    queue_.erase(it);
    ++reusedCells_;
    return cell.autorelease();
}

void TableView::offsetChanged() {
    updateCellsOnScreen();
}

void TableView::updateCellsOnScreen() {
    // A data source call below may change the offset and come back here; the nested call returns
    // so that onScreen_ is not altered in the middle of the loops.
    if (updating_ || !getContainer()) {
        return;
    }
    updating_ = true;
    const Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    const float scale = getZoomScale() > 0.0f ? getZoomScale() : 1.0f;
    // The visible stretch [a, b] along the fill direction, in container units.
    float a = -offset.x / scale;
    float b = (-offset.x + view.width) / scale;
    if (isVertical()) {
        const float low = -offset.y / scale;
        const float high = (-offset.y + view.height) / scale;
        if (fillOrder_ == FillOrder::BottomUp) {
            a = low;
            b = high;
        } else {
            // Mirrors the stretch into distances from the top: height 150, view 100 and offset -50
            // give low 50 and high 150, so a = 0 and b = 100.
            const float height = getContainerSize().height;
            a = height - high;
            b = height - low;
        }
    }
    // This empty range stands when there are no cells or no data source; the loops below then drop
    // what is shown and request nothing.
    long first = 0;
    long last = -1;
    if (count_ > 0 && dataSource_) {
        // Searches the cells' ends for the first one past a, then their starts for the last one
        // before b. With offsets 0, 40, 100, 150 and the stretch 0 to 100 this gives cells 0 to 1;
        // cell 2 only touches the edge and stays out.
        first =
            static_cast<long>(std::upper_bound(offsets_.begin() + 1, offsets_.end(), a) - offsets_.begin()) -
            1;
        last =
            static_cast<long>(std::lower_bound(offsets_.begin(), offsets_.end() - 1, b) - offsets_.begin()) -
            1;
        first = std::max(first, 0L);
        last = std::min(last, count_ - 1);
    }
    // The cells on screen form a run of indices: drop those before and after the new range.
    while (!onScreen_.empty() && onScreen_.begin()->first < first) {
        RefPtr<TableCell> cell = std::move(onScreen_.begin()->second);
        onScreen_.erase(onScreen_.begin());
        moveOutOfSight(std::move(cell));
    }
    while (!onScreen_.empty() && std::prev(onScreen_.end())->first > last) {
        RefPtr<TableCell> cell = std::move(std::prev(onScreen_.end())->second);
        onScreen_.erase(std::prev(onScreen_.end()));
        moveOutOfSight(std::move(cell));
    }
    // Runs after the cells that left were queued, so the data source can reuse them for the
    // indices that enter.
    for (long i = first; i <= last; ++i) {
        if (onScreen_.count(i)) {
            continue;
        }
        ++cellRequests_;
        TableCell* cell = dataSource_->tableCellAtIndex(this, i);
        if (!cell) {
            Log::error("TableView: the data source gave no cell for index %ld", i);
            // The index stays out of onScreen_, so the next update asks for it again.
            continue;
        }
        // Holds the cell while its old map entry is erased, which might drop the last reference.
        RefPtr<TableCell> held = cell;
        auto shown = onScreen_.find(cell->getIndex());
        if (shown != onScreen_.end() && shown->second == cell) {  // the same cell handed out twice: it moves
            onScreen_.erase(shown);
        }
        onScreen_[i] = std::move(held);
        // Index and position are set before addChild, so code that runs when the cell enters can
        // already read them.
        cell->setIndex(i);
        cell->setAnchorPoint(Vec2());
        cell->setPosition(positionOfCell(i));
        if (cell->getParent() != getContainer()) {
            if (cell->getParent()) {
                cell->removeFromParentAndCleanup(false);
            }
            getContainer()->addChild(cell);
        }
    }
    updating_ = false;
}

// ---- Touches ----

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisibleInTree()) {
        return false;
    }
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    // A single touch picks the cell. A further claimed touch leaves that choice alone, and an
    // unclaimed one clears it.
    if (claimed && touches_.size() == 1) {
        const long index = indexAtContainerPoint(getContainer()->convertToNodeSpace(touch->getLocation()));
        touchedCell_ = index == TableCell::kNoIndex ? nullptr : cellAtIndex(index);
    } else if (!claimed) {
        touchedCell_ = nullptr;
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the touch counts as moved it is a drag, so the cell is forgotten and will not be
    // reported.
    if (touchedCell_ && isTouchMoved()) {
        touchedCell_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (TableCell* cell = touchedCell_) {
        // Cleared before the delegate runs, so a reload or a new touch from the callback does not
        // meet the old cell.
        touchedCell_ = nullptr;
        if (isVisibleInTree() && isInsideView(touch->getLocation()) && tableDelegate_) {
            const RefPtr<Node> keepCell(cell);
            const RefPtr<Node> keepTable(this);
            tableDelegate_->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    // A cancelled touch reports no cell.
    touchedCell_ = nullptr;
}

}  // namespace engine
