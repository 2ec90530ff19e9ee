/*
 * Keeps the band of world heights in which cells are drawn, together with the grid's transform,
 * and tests cells against it. covers() asks refresh() first, which does the work for the first
 * cell of a frame and returns at once for the rest.
 */
#include "gamescene/CullWindow.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/widgets/WidgetScrollView.h"

void CullWindow::attach(const engine::Node* board, const engine::WidgetScrollView* scrollView,
                        const engine::Node* grid) {
    board_ = board;
    scrollView_ = scrollView;
    grid_ = grid;
    // Marks the band as stale, so the next covers() works it out from the new nodes.
    frame_ = UINT64_MAX;
}

void CullWindow::detach() {
    attach(nullptr, nullptr, nullptr);
}

void CullWindow::refresh() const {
    const uint64_t frame = engine::Director::getInstance()->getTotalFrames();
    if (frame_ == frame) {
        return;
    }
    frame_ = frame;
    if (scrollView_ && grid_->getParent() == scrollView_->getInnerContainer()) {
        const float origin = scrollView_->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)).y;
        low_ = origin - kMargin;
        high_ = origin + board_->getContentSize().height * board_->getScale() + kMargin;
    } else {
        low_ = -kMargin;
        high_ = engine::Director::getInstance()->getWinSize().height + kMargin;
    }
    gridToWorld_ = grid_->getNodeToWorldTransform();
}

bool CullWindow::covers(const CullWindow* window, const engine::Node& cell) {
    const engine::Node* parent = cell.getParent();
    if (window && window->grid_ && window->grid_ == parent) {
        window->refresh();
        // The kept transform spares each cell its own walk up the node tree.
        const float y = window->gridToWorld_.apply(cell.getPosition()).y;
        return y >= window->low_ && y <= window->high_;
    }
    const float high = engine::Director::getInstance()->getWinSize().height + kMargin;
    const float y = parent->convertToWorldSpace(cell.getPosition()).y;
    return y >= -kMargin && y <= high;
}
