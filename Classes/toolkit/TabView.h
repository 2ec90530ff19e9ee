#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

class PageNode;
class TabNode;
class TabViewDataSource;

// A layer of full-width pages side by side that slides horizontally to the chosen one, with a tab bar
// from the data source at z 2. Page i sits (i − chosen) × 1.1 × page width from the origin, so there is
// a gap of a tenth of a page between pages and only the chosen one is on screen.
class TabView : public engine::Layer {
public:
    // The step between pages, in page widths.
    static constexpr float kPageStep = 1.1f;

    ~TabView() override;

    // Asks the source for the tab bar and the pages and shows page `index`; pages sit at height y. The
    // last argument has no effect.
    static TabView* create(TabViewDataSource* source, int index, float width, float y, float);
    using Layer::init;
    virtual bool init(TabViewDataSource* source, int index, float width, float y);
    const char* kindName() const override { return "TabView"; }

    // Asks the source for a tab bar again and adds it as create does.
    void _initTabNode();
    // Builds the pages afresh, releasing those held before.
    void _initPageNode(int index, float width, float y);
    // Slides every page to its place around page `index` over the duration; when the chosen page
    // arrives, it is told it entered and the page shown before that it left. A new slide cancels the
    // notifications of one still running.
    void chooseTab(int index, float duration);
    // The notifications of a slide, at once: the page at index enters, then the current page exits
    // (the same page hears both), and the index becomes current.
    void _movePageEnd(int index);

    int getCurrentIndex() const { return currentIndex_; }
    int getPageCount() const { return pageCount_; }
    // Null for an index out of range or a page the source did not make.
    PageNode* getPage(int index) const;
    TabNode* getTabNode() const { return tabNode_; }

private:
    void addTabNode();

    TabNode* tabNode_ = nullptr;                   // child
    std::vector<engine::RefPtr<PageNode>> pages_;  // null where the source made none
    int currentIndex_ = 0;
    float pageWidth_ = 0.0f;
    int pageCount_ = 0;
    TabViewDataSource* dataSource_ = nullptr;  // not owned
};
