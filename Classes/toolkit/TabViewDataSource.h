#pragma once

#include "engine/math/Size.h"

class PageNode;
class TabNode;
class TabView;

// What a TabView shows: how many pages, its tab bar, each page and the page size.
class TabViewDataSource {
public:
    virtual ~TabViewDataSource() = default;
    virtual long numberOfPageInTabView(TabView* view) = 0;
    virtual TabNode* createTabNode(TabView* view) = 0;
    virtual PageNode* createPageNode(TabView* view, long index, const engine::Size& size) = 0;
    // Zero-sized pages unless overridden.
    virtual engine::Size pageSizeForTab(TabView*) { return engine::Size(); }
};
