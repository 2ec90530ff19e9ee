// The tab view: where its pages sit, how a slide moves them and which pages hear of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "tests/support/GameFixture.h"
#include "toolkit/PageNode.h"
#include "toolkit/TabNode.h"
#include "toolkit/TabView.h"
#include "toolkit/TabViewDataSource.h"
#include "toolkit/TabViewDelegate.h"

namespace {

// The view has its pages made through the data source, which passes them nothing but an index, so
// they reach the test's list through this pointer. The pages use it unchecked: it must be set
// before a view is opened.
std::vector<std::string>* gHeard = nullptr;

// Writes down each call together with its page index, so the tests can check the order of the
// calls as well as who received them.
class HeardPage : public PageNode {
public:
    using PageNode::init;
    // An init with a parameter would hide the inherited ones, so the using line above keeps them
    // visible.
    bool init(int index) {
        index_ = index;
        return Node::init();
    }
    void onPageEnter() override { gHeard->push_back("enter " + std::to_string(index_)); }
    void onPageExit() override { gHeard->push_back("exit " + std::to_string(index_)); }

private:
    int index_ = 0;
};

// Serves the view as data source and delegate in one. The public fields are switches that a test
// sets before open(), because the pages are made while the view is being created.
class Pages : public TabViewDataSource, public TabViewDelegate {
public:
    long count = 3;
    engine::Size size{750, 1000};
    bool defaultSize = false;
    // Index of a page to answer with null; -1 matches no page, so by default all are made.
    long missing = -1;

    long numberOfPageInTabView(TabView*) override { return count; }
    TabNode* createTabNode(TabView*) override { return engine::createObject<TabNode>(); }
    PageNode* createPageNode(TabView*, long index, const engine::Size&) override {
        return index == missing ? nullptr : engine::createObject<HeardPage>(static_cast<int>(index));
    }
    engine::Size pageSizeForTab(TabView* view) override {
        return defaultSize ? TabViewDataSource::pageSizeForTab(view) : size;
    }
};

class TabViewTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gHeard = &heard;
    }
    void TearDown() override {
        // The list is a member of this fixture, so the pointer must not outlast it.
        gHeard = nullptr;
        GameFixture::TearDown();
    }
    // One frame of dt seconds.
    void stepOnce(float dt) { stepFrames(1, dt); }

    TabView* open(int index) {
        TabView* view = TabView::create(&pages, index, 750.0f, 155.0f, 999.0f);
        scene()->addChild(view);
        return view;
    }
    // Reads each page without a null check, so it suits only views whose pages all exist.
    static std::vector<float> xs(const TabView* view) {
        std::vector<float> out;
        for (int i = 0; i < view->getPageCount(); ++i) {
            out.push_back(view->getPage(i)->getPositionX());
        }
        return out;
    }

    Pages pages;
    std::vector<std::string> heard;
};

// Page i sits at (i - chosen) × 750 × 1.1. With page 1 chosen, page 0 is at -825 and page 2 at
// 825.
TEST_F(TabViewTest, PagesSitOneAndATenthPageApartAroundTheChosenOne) {
    TabView* view = open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(xs(view), (std::vector<float>{-825, 0, 825}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->getPage(i)->getPositionY(), 155.0f);
        EXPECT_EQ(view->getPage(i)->getContentSize(), engine::Size(750, 1000));
        EXPECT_EQ(view->getPage(i)->getParent(), view);
    }
    ASSERT_NE(view->getTabNode(), nullptr);
    EXPECT_EQ(view->getTabNode()->getLocalZOrder(), 2);
    EXPECT_EQ(view->getTabNode()->getPosition(), engine::Vec2());
    // Opening counts as entering for the chosen page; its neighbours hear nothing and no page is
    // told to exit.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1"}));
    EXPECT_EQ(view->getCurrentIndex(), 1);
}

// Going from 1 to 2 shifts all pages by -825. Halfway through the 0.25 s they have moved 412.5,
// and the calls come only when the slide has ended.
TEST_F(TabViewTest, ASlideMovesEveryPageThenTheNewPageEntersBeforeTheOldOneLeaves) {
    TabView* view = open(1);
    heard.clear();
    view->chooseTab(2, 0.25f);
    stepOnce(0.125f);
    EXPECT_EQ(xs(view), (std::vector<float>{-1237.5f, -412.5f, 412.5f}));
    EXPECT_TRUE(heard.empty());
    stepOnce(0.125f);
    EXPECT_EQ(xs(view), (std::vector<float>{-1650, -825, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 2", "exit 1"}));
    EXPECT_EQ(view->getCurrentIndex(), 2);

    // Back to a page on the left: still the new one first.
    heard.clear();
    view->chooseTab(0, 0.25f);
    stepOnce(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 0", "exit 2"}));
}

// The pages have no distance to cover, yet the slide still runs to its end, where page 1 is told
// as the new page and then as the old one.
TEST_F(TabViewTest, ChoosingTheShownPageTellsItBothInOrder) {
    TabView* view = open(1);
    heard.clear();
    view->chooseTab(1, 0.25f);
    stepOnce(0.25f);
    EXPECT_EQ(xs(view), (std::vector<float>{-825, 0, 825}));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1", "exit 1"}));
    heard.clear();
    // Calls the end of a slide directly. The argument is the new page, and the old one is the
    // index the view still holds, 1.
    view->_movePageEnd(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 0", "exit 1"}));
}

TEST_F(TabViewTest, ASecondChoiceCancelsTheFirstSlidesNotifications) {
    TabView* view = open(1);
    heard.clear();
    view->chooseTab(2, 0.25f);
    stepOnce(0.125f);
    // The first slide never ended, so page 1 is still the current one: it gets the exit, and page
    // 2 hears nothing at all.
    view->chooseTab(0, 0.25f);
    // Half a second covers the second slide and also the moment at which the first would have
    // ended, so a leftover callback would show in the list.
    stepFrames(4, 0.125f);
    EXPECT_EQ(xs(view), (std::vector<float>{0, 825, 1650}));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 0", "exit 1"}));
}

TEST_F(TabViewTest, TheDefaultPageSizeGivesZeroSizedPagesAndAMissingPageIsSkipped) {
    pages.defaultSize = true;
    pages.missing = 2;
    TabView* view = open(0);
    EXPECT_EQ(view->getPage(0)->getContentSize(), engine::Size());
    // A page that was not made and an index beyond the last page both give null.
    EXPECT_EQ(view->getPage(2), nullptr);
    EXPECT_EQ(view->getPage(7), nullptr);
    heard.clear();
    view->chooseTab(2, 0.25f);
    stepOnce(0.25f);
    // The chosen page does not exist, so nobody hears of the slide.
    EXPECT_TRUE(heard.empty());
    // Zero-sized pages still lie 825 apart, so the spacing comes from the width given to the view
    // and not from the page size. The slide itself runs although its target is missing.
    EXPECT_EQ(view->getPage(1)->getPositionX(), -825.0f);
}

}  // namespace
