/*
 * Builds a grid of shop cells inside a scroll view, opens it over the running scene on a dark,
 * fading layer, and takes it away again. The static opener makes the layer and the view, hands
 * over the data source and calls reloadData, which asks that source for counts, sizes and cells.
 * Touches reach the base scroll view only while the content is taller than the view, and a drag
 * switches the cells off until the touch ends. Closing tells the data source first, then shrinks
 * the cells while the layer fades, and removes the layer together with the view.
 */
#include "toolkit/ZTScrollView.h"

#include <cmath>

#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/ZTMenu.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTScrollViewDelegate.h"

namespace {

// The design width the grid is laid out for.
constexpr float kDesignWidth = 750.0f;
// Shared by the fades and the cell scaling, so that both finish together when opening and when
// closing.
constexpr float kPopSeconds = 0.3f;
constexpr float kPopupOpacity = 150.0f;
// A drag moves the content more than this between two calls before the cells are disabled.
constexpr float kDragSlop = 5.0f;

}  // namespace

void ZTScrollView::showPopupScrollViewWithDelegate(ZTScrollViewDelegate* delegate) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    if (!QXIAP::isIAPNoAD()) {
        QXAD::pauseBanner();
    }
    ZTUI::ZTPopLayer* pop = ZTUI::ZTPopLayer::create();
    // With self-dismiss on, the first touch the layer claims would remove it; here closing has to
    // go through closePopup, which informs the data source.
    pop->setIsSelfDismiss(false);
    pop->setColor(engine::Color3B(0, 0, 0));
    pop->setOpacity(0);
    scene->addChild(pop, kPopupZOrder);
    pop->runAction(engine::FadeTo::create(kPopSeconds, static_cast<uint8_t>(kPopupOpacity)));

    const engine::Size window = director->getWinSize();
    // Keeps the window's proportions at the design width: a 1080 x 1920 window gives 750 x 1333.3.
    const engine::Size size(kDesignWidth, kDesignWidth * window.height / window.width);
    ZTScrollView* view = createWithSize(size, nullptr);
    if (view == nullptr) {
        return;
    }
    view->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    view->setPosition(engine::Vec2(0.0f, 0.0f));
    // Has to follow createWithSize, whose initScrollView clears the source, and precede
    // reloadData, which builds nothing without one.
    view->setDataSource(delegate);
    view->reloadData();
    pop->addChild(view);
    // reloadData leaves the cells at a tenth of their size; this grows them to full size while the
    // layer darkens.
    for (engine::MenuItem* cell : view->getCells()) {
        cell->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
    }
}

ZTScrollView* ZTScrollView::createWithSize(const engine::Size& size, engine::Node* container) {
    // The second step runs only if the base initialisation succeeded.
    return engine::createObjectBuiltBy<ZTScrollView>(
        [&](ZTScrollView& view) { return view.init(size, container) && view.initScrollView(); });
}

bool ZTScrollView::init(const engine::Size& size, engine::Node* container) {
    return ScrollView::init(size, container);
}

bool ZTScrollView::initScrollView() {
    dataSource_ = nullptr;
    cellCount_ = 0;
    lastOffsetY_ = 0.0f;
    scrollEnabled_ = true;
    setDelegate(this);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void ZTScrollView::reloadData() {
    removeAllChildren();
    // These are plain pointers to items of the menu just removed, so they are dropped with it.
    cells_.clear();
    gridMenu_ = nullptr;
    if (dataSource_ == nullptr) {
        return;
    }
    // Rows round up: 7 cells in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
    cellCount_ = dataSource_->numberOfCells(this);
    const int columns = dataSource_->numberOfColumns(this);
    cellSize_ = dataSource_->cellSize(this);
    // A grid without columns has no rows: nothing to divide by.
    const int rows = columns > 0 && cellCount_ > 0 ? (cellCount_ + columns - 1) / columns : 0;
    const float h = cellSize_.height;
    const float w = cellSize_.width;
    // With 3 rows of height 200 the content is 800 high: cells fill 0 to 600 and the bar's strip
    // lies above them.
    const float contentHeight = h * static_cast<float>(rows + 1);  // a row's height for the top bar

    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(getViewSize().width, contentHeight));
    container->setPosition(engine::Vec2(0.0f, 0.0f));
    setContainer(container);
    scrollEnabled_ = contentHeight > getViewSize().height;

    if (engine::Sprite* bar = engine::Sprite::create("ui_slt.png")) {
        const engine::Size barSize = bar->getContentSize();
        const float barY = contentHeight - barSize.height / 2.0f;
        bar->setPosition(engine::Vec2(kDesignWidth / 2.0f, barY));
        // Guards the division below against a picture without width.
        if (barSize.width > 0.0f) {
            bar->setScale(kDesignWidth / barSize.width);
        }
        container->addChild(bar);
        if (engine::Sprite* choose = engine::Sprite::create("ui_choose.png")) {
            choose->setPosition(bar->getPosition());
            container->addChild(choose);
        }
        if (engine::ImageMenuItem* cancel =
                engine::ImageMenuItem::create("ui_cancel.png", "ui_cancel.png",
                                              [this](engine::Ref* sender) { removeScrollView(sender); })) {
            ZTMenu* menu = ZTMenu::createWithArray({cancel});
            menu->setPosition(engine::Vec2(kDesignWidth - cancel->getContentSize().width, barY));
            menu->alignItemsHorizontally(0.25f * kDesignWidth);
            container->addChild(menu);
        }
    }

    for (int row = 0; row < rows; ++row) {
        // The last row holds the remainder, 7 % 3 = 1 cell, but a remainder of 0 means that it is
        // full. The loop runs only when columns is positive, so the modulo is defined.
        const int inRow = row == rows - 1 && cellCount_ % columns != 0 ? cellCount_ % columns : columns;
        for (int column = 0; column < inRow; ++column) {
            engine::MenuItem* cell = dataSource_->cellAtIndex(this, row * columns + column);
            if (cell == nullptr) {
                // The slot stays empty and later cells keep their places, so an index into cells_
                // need not equal the data source's index.
                continue;
            }
            // Anchored at the top centre, the y below is the row's upper edge: with 3 rows of 200,
            // row 0 hangs from 600 and row 2 from 200.
            cell->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            cell->setPosition(
                engine::Vec2(w * static_cast<float>(column) + w / 2.0f, h * static_cast<float>(rows - row)));
            cell->setScale(0.1f);
            cells_.push_back(cell);
        }
    }
    gridMenu_ = ZTMenu::createWithArray(cells_);
    gridMenu_->setPosition(engine::Vec2(0.0f, 0.0f));
    gridMenu_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    container->addChild(gridMenu_);

    // Lines up the top of the content with the top of the view: content of 1400 in a view of 1000
    // starts at -400, shorter content at a positive offset.
    setContentOffset(engine::Vec2(0.0f, getViewSize().height - contentHeight));
    lastOffsetY_ = getContentOffset().y;
}

void ZTScrollView::setCellsEnabled(bool enabled) {
    if (gridMenu_ != nullptr) {
        gridMenu_->setEnabled(enabled);
    }
    for (engine::MenuItem* cell : cells_) {
        cell->setEnabled(enabled);
    }
}

bool ZTScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // When everything fits, the touch is not claimed here.
    return scrollEnabled_ && ScrollView::onTouchBegan(touch, event);
}

void ZTScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (scrollEnabled_) {
        ScrollView::onTouchMoved(touch, event);
    }
}

void ZTScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (scrollEnabled_) {
        ScrollView::onTouchEnded(touch, event);
        setCellsEnabled(true);
    }
}

void ZTScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (scrollEnabled_) {
        ScrollView::onTouchCancelled(touch, event);
        // A cancelled touch must enable the cells too, or an interrupted drag would leave them
        // dead.
        setCellsEnabled(true);
    }
}

void ZTScrollView::scrollViewDidScroll(engine::ScrollView* /*view*/) {
    // An offset set by code has no finger lift after it to enable the cells again, so it must not
    // disable them.
    if (!isDragging()) {
        return;
    }
    const float y = getContentOffset().y;
    // The reference offset moves only when the slop is exceeded, so slow steps add up: from 0, an
    // offset of 3 does nothing, 6 disables the cells and becomes the new reference.
    if (std::fabs(y - lastOffsetY_) > kDragSlop) {
        setCellsEnabled(false);
        lastOffsetY_ = y;
    }
}

void ZTScrollView::removeScrollView(engine::Ref* /*sender*/) {
    closePopup();
}

void ZTScrollView::buyAllProduct(engine::Ref* /*sender*/) {
    closePopup();
}

void ZTScrollView::closePopup() {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.wav");
    if (dataSource_ != nullptr) {
        dataSource_->scrollViewWillClose();
    }
    removePopScrollView();
}

void ZTScrollView::removePopScrollView() {
    QXAD::resumeBanner();
    // The pop layer is the view's parent (the running scene's last child when it opened).
    engine::Node* pop = getParent();
    for (engine::MenuItem* cell : cells_) {
        // Disabled at once, so that a shrinking cell cannot be tapped during the fade.
        cell->setEnabled(false);
        cell->runAction(engine::ScaleTo::create(kPopSeconds, 0.1f));
    }
    if (pop == nullptr) {
        return;
    }
    // The removal is sequenced after the fade; run beside it, it would cut the fade short.
    pop->runAction(engine::Sequence::create({engine::FadeTo::create(kPopSeconds, 0),
                                             engine::Call::create([this, pop] { removeCallFunc(pop); })}));
}

void ZTScrollView::removeCallFunc(engine::Node* node) {
    if (node != nullptr) {
        // This virtual call also takes the layer's background picture away. The view is a child of
        // the layer and may be destroyed here, so no member may be used afterwards.
        node->removeFromParent();
    }
}
