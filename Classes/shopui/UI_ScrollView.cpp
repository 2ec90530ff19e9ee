/*
 * Lays out cells from a delegate as a vertical grid and keeps its buttons from firing while the
 * player drags. The two static show methods create a view inside a transparent holder, set the
 * delegate and then call reloadData, which builds a new container and fills buttons_. During a
 * drag scrollViewDidScroll switches those buttons off, and the end of the touch schedules them
 * back on. removePopScrollView fades a popup and removes it together with its holder.
 */
#include "shopui/UI_ScrollView.h"

#include <algorithm>
#include <cmath>

#include "app/GameConstants.h"
#include "engine/actions/CallWithNode.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "toolkit/ZTLockCtlButton.h"

namespace {

constexpr int kHolderZ = 3;
constexpr int kPopupHolderZ = 10;
// Taken off the popup's height, which otherwise follows the shape of the window.
constexpr float kPopupMargin = 130.0f;
constexpr float kScrollToRowDuration = 0.3f;
constexpr float kFadeDuration = 0.3f;

// A listed node on or off, its tap flag with it; a lock button only while its keep-enabled flag is set.
void switchButton(engine::Node* node, bool on) {
    // The lock type is tested first, so a node that is both kinds still has canEnable respected.
    // Switching on a lock whose flag is clear leaves it off.
    if (auto* lock = dynamic_cast<ZTLockCtlButton*>(node)) {
        lock->setEnabled(on && lock->canEnable);
        lock->isActive = on && lock->canEnable;
    } else if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        button->setEnabled(on);
    }
}

// The faded popup's holder goes with it.
void removeParentOf(engine::Node* node) {
    if (node && node->getParent()) {
        node->getParent()->removeFromParent();
    }
}

}  // namespace

UI_ScrollView* UI_ScrollView::createWithSize(const engine::Size& size, engine::Node* container) {
    return engine::createObject<UI_ScrollView>(size, container);
}

bool UI_ScrollView::init(const engine::Size& size, engine::Node* container) {
    if (!engine::ScrollView::init(size, container)) {
        return false;
    }
    initScrollView();
    return true;
}

// Puts the grid back to having no delegate and no cells, with scrolling allowed. It runs after the
// base init and before a delegate is set, because it clears the pointer.
void UI_ScrollView::initScrollView() {
    gridDelegate_ = nullptr;
    cellCount_ = 0;
    offsetAtTouchStart_ = 0.0f;
    scrollEnabled_ = true;
    cellSize_ = engine::Size();
}

UI_ScrollView* UI_ScrollView::showShopScrollViewWithDelegate(UI_ScrollViewDelegate* delegate,
                                                             const engine::Size& size,
                                                             const engine::Vec2& worldPosition, bool pop,
                                                             engine::Node* parent, bool fromTop) {
    engine::Node* host = parent ? parent : engine::Director::getInstance()->getRunningScene();
    UI_ScrollView* view = createWithSize(size, nullptr);
    if (!host || !view) {
        return nullptr;
    }
    const engine::Size holderSize = host->getContentSize();
    engine::ColorLayer* holder =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), holderSize.width, holderSize.height);
    // The holder joins the host before the position is converted: convertToNodeSpace works through
    // the parents, and a detached holder would give a point that ignores the host's place.
    host->addChild(holder, kHolderZ);
    view->setSwallowsTouches(false);
    view->setDelegate(delegate);
    view->setAnchorPoint(engine::Vec2());
    view->setPosition(holder->convertToNodeSpace(worldPosition));
    // The delegate has to be set by now, since reloadData without one leaves an empty container.
    view->reloadData(pop, fromTop);
    holder->addChild(view);
    return view;
}

// Returns the holder and not the grid, or null without a running scene or with a window of no
// width, which would otherwise be divided by below.
engine::Node* UI_ScrollView::showPopupScrollViewWithDelegate(UI_ScrollViewDelegate* delegate) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    const engine::Size window = director->getWinSize();
    if (!scene || window.width <= 0.0f) {
        return nullptr;
    }
    // Scales the window's height to the design width and takes the margin off. For a design width
    // of 640 and a window of 1080 by 1920 that is 640 * 1920 / 1080 - 130, about 1008.
    const engine::Size size(kSizeDevice.width,
                            kSizeDevice.width * window.height / window.width - kPopupMargin);
    UI_ScrollView* view = createWithSize(size, nullptr);
    if (!view) {
        return nullptr;
    }
    engine::ColorLayer* holder =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    scene->addChild(holder, kPopupHolderZ);
    view->setDelegate(delegate);
    view->setAnchorPoint(engine::Vec2());
    view->setPosition(engine::Vec2());
    view->reloadData(true, false);
    holder->addChild(view);
    return holder;
}

// Adds a node and, if it has one, its inner button, so both are switched together during a drag.
void UI_ScrollView::list(engine::Node* node) {
    buttons_.pushBack(node);
    if (engine::Node* inner = node->getChildByTag(kInnerButtonTag)) {
        buttons_.pushBack(inner);
    }
}

void UI_ScrollView::reloadData(bool pop, bool fromTop) {
    // The view's own one-by-one listener at its scene-graph priority, letting touches through to what
    // lies under it; the view hears itself scroll.
    setTouchEnabled(true);
    setSwallowsTouches(false);
    engine::ScrollView::setDelegate(this);

    // The list is emptied along with the children, so that a later drag does not switch buttons of
    // the former layout.
    removeAllChildren();
    buttons_.clear();
    rows_ = 0;
    const engine::Size view = getViewSize();
    engine::Layer* container = engine::Layer::create();
    container->setAnchorPoint(engine::Vec2());
    container->setPosition(engine::Vec2());
    container->setContentSize(engine::Size(view.width, 0.0f));
    setContainer(container);
    container->setLocalZOrder(-1);
    setDirection(Direction::Vertical);
    if (!gridDelegate_) {
        return;
    }
    // The cell size is stored because ScrollToRow later computes with it; the negative count a
    // delegate might give is treated as zero.
    cellSize_ = gridDelegate_->sizeOfCellInScrollView(this);
    cellCount_ = std::max(0, gridDelegate_->numberOfCellInScrollView(this));
    const int perRow = gridDelegate_->numberOfCellInARow(this);
    if (perRow <= 0 || cellSize_.height <= 0.0f) {
        // Nothing to lay out: an empty grid that does not scroll.
        scrollEnabled_ = false;
        return;
    }
    // Rounds the rows up: 7 cells at 3 per row make 3 rows with 1 cell in the last, and 6 make 2
    // rows with 3 in the last. No cells give no rows, and the loops below do not run.
    rows_ = cellCount_ / perRow + (cellCount_ % perRow != 0 ? 1 : 0);
    const int lastRow = cellCount_ % perRow == 0 ? perRow : cellCount_ % perRow;
    container->setContentSize(engine::Size(view.width, cellSize_.height * static_cast<float>(rows_)));
    // Scrolling is turned off only when one more row would still fit. In a view 450 high with
    // cells of 100, 3 rows turn it off (400 is less than 450), while 4 rows leave it on.
    if (cellSize_.height * static_cast<float>(rows_ + 1) < view.height) {
        scrollEnabled_ = false;
    }
    // Columns share the width left after the edge space but never stand closer than a cell is
    // wide. A width of 640 with 40 for the edges and 3 per row gives 200; cells 220 wide raise
    // that to 220.
    const float viewWidth = static_cast<float>(static_cast<int>(view.width));
    const float spacing =
        std::max(cellSize_.width, (viewWidth - gridDelegate_->spaceWithEdge(this)) / perRow);
    for (int row = 0; row < rows_; ++row) {
        const int inRow = row == rows_ - 1 ? lastRow : perRow;
        for (int column = 0; column < inRow; ++column) {
            engine::Node* cell = gridDelegate_->itemInScrollViewAtIndex(this, row * perRow + column);
            if (!cell) {
                continue;
            }
            // With the anchor at the bottom middle, x below is the cell's centre and y its lower
            // edge.
            cell->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            // Columns spread evenly around the middle: at 640 wide with a spacing of 200 they
            // stand at 120, 320 and 520. The full row length is used for every row, so a short
            // last row fills from the left and is not centred.
            const float x = viewWidth / 2.0f + (static_cast<float>(column) - (perRow - 1) / 2.0f) * spacing;
            // y grows upwards. With 3 rows of 100, row 0 is placed at 200 when fromTop is false
            // and at 0 when it is true.
            const float y = cellSize_.height * static_cast<float>(fromTop ? row : rows_ - 1 - row);
            cell->setPosition(engine::Vec2(x, y));
            container->addChild(cell);
            // A popup lists the cell itself as the button; otherwise the button is a child whose
            // tag is the cell's own tag plus a fixed offset, so the delegate has to tag both
            // accordingly.
            if (pop) {
                list(cell);
            } else if (engine::Node* button = cell->getChildByTag(cell->getTag() + kButtonTagOffset)) {
                list(button);
                if (cell->getChildByTag(kTwiceTag)) {
                    list(button);
                }
            }
        }
    }
    // Brings the container's upper edge to the top of the view. A view of 500 over 900 of content
    // starts at -400; content of only 300 is lifted by 200.
    setContentOffset(engine::Vec2(0.0f, view.height - container->getContentSize().height));
    updateInset();
}

void UI_ScrollView::setAllButtonEnabled(bool on) {
    for (engine::Node* node : buttons_) {
        switchButton(node, on);
    }
}

// The waiting is done by the scheduler before this runs, so the elapsed time it passes is not
// needed.
void UI_ScrollView::setTouabledWithDelay(float) {
    setAllButtonEnabled(true);
}

// Rows count from 1 here. The target works out as (row - rows_) * cell height, which puts the row
// at the lower edge of the view: with 12 rows of 100 in a view of 500, row 8 gives -400.
void UI_ScrollView::ScrollToRow(int row) {
    if (cellSize_.height <= 0.0f) {
        return;
    }
    const engine::Size view = getViewSize();
    const float visible = view.height / cellSize_.height;
    if (visible >= static_cast<float>(rows_)) {
        row = 1;
    }
    // Rows in the first half of the opening screen are left alone: with 5 rows visible, round(2.5)
    // is 3, so rows 1 to 3 cause no scrolling.
    if (std::round(visible / 2.0f) >= static_cast<float>(row)) {
        return;
    }
    float target = 0.0f;
    // Rows close to the end keep the target 0, the bottom of the content. In the same example the
    // limit is 12 - 5 + 2 = 9, so rows 10 to 12 go there.
    if (static_cast<float>(row) <= std::trunc(static_cast<float>(rows_) - std::round(visible) + 2.0f)) {
        target =
            view.height - getContainerSize().height + (static_cast<float>(row) - visible) * cellSize_.height;
    }
    setContentOffsetOverTime(engine::Vec2(0.0f, std::min(target, 0.0f)), kScrollToRowDuration);
    updateInset();
}

void UI_ScrollView::removePopScrollView() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) {
        return;
    }
    // No pointer to the popup is kept. The scene's last child is taken as the holder and its first
    // child as the grid, so the popup has to be the last child when this is called.
    engine::Node* holder = scene->getChildren().back();
    if (holder->getChildren().empty()) {
        return;
    }
    engine::Node* view = holder->getChildren().front();
    if (auto* grid = dynamic_cast<UI_ScrollView*>(view)) {
        // Switched off before the fade, so that a grid on its way out takes no more taps.
        grid->setAllButtonEnabled(false);
    }
    view->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kFadeDuration, 0), engine::CallWithNode::create(removeParentOf)}));
}

// Starts no purchase itself; it plays the sound and closes the popup, just as removeScrollView
// does.
void UI_ScrollView::buyAllProduct() {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.wav");
    removePopScrollView();
}

void UI_ScrollView::removeScrollView() {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.wav");
    removePopScrollView();
}

void UI_ScrollView::removeCallFunc(engine::Node* node) {
    removeParentOf(node);
}

// Returning false leaves the touch unclaimed when there is nothing to scroll. Otherwise the offset
// is noted before the base class can move the content, as the drag distance is measured from it.
bool UI_ScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!scrollEnabled_) {
        return false;
    }
    offsetAtTouchStart_ = getContentOffset().y;
    return engine::ScrollView::onTouchBegan(touch, event);
}

void UI_ScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Asked again because a reload in the middle of a touch can turn scrolling off.
    if (scrollEnabled_) {
        engine::ScrollView::onTouchMoved(touch, event);
    }
}

void UI_ScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!scrollEnabled_) {
        return;
    }
    engine::ScrollView::onTouchEnded(touch, event);
    // The buttons come back after a delay and not at once, so the release that ends a drag does
    // not count as a tap on the button beneath it.
    scheduleOnce([this](float elapsed) { setTouabledWithDelay(elapsed); }, kButtonsBackAfter,
                 kButtonsBackKey);
}

void UI_ScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (scrollEnabled_) {
        engine::ScrollView::onTouchCancelled(touch, event);
    }
}

void UI_ScrollView::scrollViewDidScroll(engine::ScrollView*) {
    // Only a finger's drag counts, not an animated scroll such as ScrollToRow's, and only beyond
    // kDragGuard in either direction, so the slight movement of an ordinary tap leaves the buttons
    // on.
    if (!isDragging() || std::fabs(getContentOffset().y - offsetAtTouchStart_) <= kDragGuard) {
        return;
    }
    for (engine::Node* node : buttons_) {
        switchButton(node, false);
    }
}
