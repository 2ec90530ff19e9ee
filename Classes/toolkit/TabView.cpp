/*
 * Lays out a data source's pages in a row and slides them sideways. init keeps the source, adds
 * the tab bar, then builds the pages; chooseTab gives each page its own move, and the chosen
 * page's arrival leads to _movePageEnd, which notifies both pages and updates the current index.
 * The source is a raw pointer, so it must outlive any later _initTabNode or _initPageNode.
 */
#include "toolkit/TabView.h"

#include "engine/actions/Call.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "toolkit/PageNode.h"
#include "toolkit/TabNode.h"
#include "toolkit/TabViewDataSource.h"

// Here, where a page is a complete type.
TabView::~TabView() = default;

TabView* TabView::create(TabViewDataSource* source, int index, float width, float y, float) {
    return engine::createObject<TabView>(source, index, width, y);
}

bool TabView::init(TabViewDataSource* source, int index, float width, float y) {
    if (!source || !Layer::init()) {
        return false;
    }
    dataSource_ = source;
    addTabNode();
    _initPageNode(index, width, y);
    return true;
}

void TabView::addTabNode() {
    tabNode_ = dataSource_->createTabNode(this);
    if (tabNode_) {
        tabNode_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        tabNode_->setPosition(0.0f, 0.0f);
        addChild(tabNode_, 2);
    }
}

void TabView::_initTabNode() {
    if (dataSource_) {
        addTabNode();
    }
}

void TabView::_initPageNode(int index, float width, float y) {
    if (!dataSource_) {
        return;
    }
    pageCount_ = static_cast<int>(dataSource_->numberOfPageInTabView(this));
    const engine::Size size = dataSource_->pageSizeForTab(this);
    pageWidth_ = width;
    currentIndex_ = index;
    pages_.clear();
    for (int i = 0; i < pageCount_; ++i) {
        PageNode* page = dataSource_->createPageNode(this, i, size);
        if (!page) {
            engine::Log::warning("TabView: the data source made no page %d", i);
        } else {
            page->setContentSize(size);
            page->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            // With width 640 and index 1, pages 0, 1 and 2 sit at x −704, 0 and 704.
            page->setPosition(static_cast<float>(i - index) * width * kPageStep, y);
            // The starting page is told here because no slide runs to do it; it is not yet a child
            // of the view at that moment.
            if (i == index) {
                page->onPageEnter();
            }
            addChild(page);
        }
        // A missing page keeps its slot, so a position in pages_ is still the page number.
        pages_.push_back(page);
    }
}

PageNode* TabView::getPage(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

void TabView::chooseTab(int index, float duration) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        PageNode* page = pages_[i].get();
        if (!page) {
            continue;
        }
        // Stops the page's own actions too, not just an earlier slide.
        page->stopAllActions();
        const int at = static_cast<int>(i);
        const engine::Vec2 target(pageWidth_ * static_cast<float>(at - index) * kPageStep,
                                  page->getPositionY());
        page->runAction(engine::Sequence::create({
            engine::MoveTo::create(duration, target),
            engine::Call::create([this, at, index] {
                // Every page carries this call but only the chosen one acts on it, so a finished
                // slide notifies once.
                if (at == index) {
                    _movePageEnd(index);
                }
            }),
        }));
    }
}

void TabView::_movePageEnd(int index) {
    // The chosen page hears of it first, then the one it replaces.
    PageNode* entering = getPage(index);
    // Looked up before currentIndex_ changes below; afterwards the old page could no longer be
    // found.
    PageNode* leaving = getPage(currentIndex_);
    if (entering) {
        entering->onPageEnter();
    }
    if (leaving) {
        leaving->onPageExit();
    }
    currentIndex_ = index;
}
