// The older coin shop and its grid: five rows in a view that scrolls, row 1 on top, fixed prices
// whatever the store says, a drag that turns the buy buttons off until after the lift, the listing
// rule, the grids that do not scroll, ScrollToRow, and the close into the free-coins dialog.

#include "shopui/UI_IAPShopDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "shop/IapMgr.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "shopui/UI_ScrollView.h"
#include "shopui/UI_ScrollViewDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTLockCtlButton.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

class OlderShop : public GameFixture {
protected:
    UI_IAPShopDialog* open(const engine::Vec2& position = engine::Vec2()) {
        UI_IAPShopDialog* shop = must(show<UI_IAPShopDialog>(position));
        step(0.4);
        return shop;
    }
    static engine::Vec2 worldOf(const std::string& text) {
        engine::Node* node = must(engine::ScreenText::findByText(text));
        return node->convertToWorldSpaceAR(engine::Vec2());
    }
    static std::vector<ZTLockCtlButton*> buyButtons(UI_ScrollView* grid) {
        std::vector<ZTLockCtlButton*> buttons;
        for (engine::Node* node : grid->getButtons()) {
            if (auto* button = dynamic_cast<ZTLockCtlButton*>(node)) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }
    static size_t enabledButtons(UI_ScrollView* grid) {
        size_t on = 0;
        for (ZTLockCtlButton* button : buyButtons(grid)) {
            on += button->isEnabled() && button->isActive ? 1 : 0;
        }
        return on;
    }
};

TEST_F(OlderShop, FiveRowsScrollInTheirViewRowOneOnTopAtFixedPrices) {
    IapMgr::onValidateProductDidSucceed(R"({"kolibo.coin1":"$0.99"})");
    UI_IAPShopDialog* shop = open();
    UI_ScrollView* grid = must(shop->getScrollView());
    EXPECT_EQ(grid->getViewSize().height, 593.0f);
    EXPECT_TRUE(grid->isScrollEnabled()) << "six rows' height, 660, is not less than 593";
    EXPECT_EQ(grid->getRowCount(), 5);
    const char* amounts[] = {"1000", "3150", "5500", "11550", "24500"};
    const char* prices[] = {"$1.99", "$5.99", "$9.99", "$19.99", "$39.99"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_TRUE(screenShows(amounts[row])) << amounts[row];
        EXPECT_EQ(UI_IAPShopDialog::getPriceString(row), prices[row]);
        EXPECT_EQ(worldOf(prices[row]).y, worldOf(amounts[row]).y);
        if (row > 0) {
            EXPECT_EQ(worldOf(amounts[row - 1]).y - worldOf(amounts[row]).y, 110.0f) << "row 1 on top";
        }
    }
    EXPECT_FALSE(screenShows("$0.99"));
    const float viewTop = grid->convertToWorldSpace(engine::Vec2(0.0f, 593.0f)).y;
    EXPECT_EQ(viewTop - worldOf("1000").y, 55.0f) << "the first row fills the top of the view";
    EXPECT_EQ(UI_IAPShopDialog::getPriceString(5), "");
}

TEST_F(OlderShop, ADragTurnsTheBuyButtonsOffUntilAfterTheLiftSoItNeverBuys) {
    UI_IAPShopDialog* shop = open();
    UI_ScrollView* grid = must(shop->getScrollView());
    ASSERT_EQ(enabledButtons(grid), 5u);
    const engine::Vec2 from = worldOf("3150");
    const engine::Input::Report began = drag(from, from + engine::Vec2(0.0f, 40.0f));
    EXPECT_TRUE(began.claimed);
    EXPECT_EQ(enabledButtons(grid), 0u);
    tapPicture("get.png");
    EXPECT_EQ(sounds("sound/button.mp3"), 0u) << "a button under the finger right after a drag buys nothing";
    step(0.25);
    EXPECT_EQ(enabledButtons(grid), 0u);
    step(0.1);
    EXPECT_EQ(enabledButtons(grid), 5u);
    // A drag that begins and ends on a buy button buys nothing either.
    const engine::Vec2 button = worldOf("5500") + engine::Vec2(296.0f, 0.0f);
    drag(button - engine::Vec2(0.0f, 20.0f), button + engine::Vec2(0.0f, 20.0f));
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
    step(0.35);
    // A move of a few units is a tap's wobble, not a drag.
    drag(from, from + engine::Vec2(0.0f, 4.0f));
    EXPECT_EQ(enabledButtons(grid), 5u);
}

TEST_F(OlderShop, ABuyTapAsksTheStoreAndTheCloseOpensTheFreeCoinsDialog) {
    UI_IAPShopDialog* shop = open(engine::Vec2(40.0f, 1200.0f));
    ASSERT_TRUE(tap(worldOf("1000") + engine::Vec2(296.0f, 0.0f)).claimed);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    EXPECT_EQ(shop->getSelectedIndex(), 1);
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin1"));
    EXPECT_EQ(shop->getSelectedIndex(), 0);
    EXPECT_TRUE(screenShows("1000")) << "nothing on the screen changes";
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.35);
    ASSERT_NE(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getFlyTarget(), engine::Vec2(40.0f, 1200.0f));
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getSource(), UI_IAPShopDialog::kFreeCoinsSource);
    EXPECT_EQ(onRunningScene<UI_IAPShopDialog>(), nullptr);
}

// A grid of plain cells for the rules of the view itself.
class Cells : public UI_ScrollViewDelegate {
public:
    int count = 5;
    int perRow = 1;
    engine::Size size{524.0f, 110.0f};
    // Per cell: 0 no button, 1 a button, 2 a button listed twice, 3 a button with an inner one.
    std::vector<int> kinds;
    int numberOfCellInScrollView(UI_ScrollView*) override { return count; }
    int numberOfCellInARow(UI_ScrollView*) override { return perRow; }
    engine::Size sizeOfCellInScrollView(UI_ScrollView*) override { return size; }
    float spaceWithEdge(UI_ScrollView*) override { return 100.0f; }
    engine::Node* itemInScrollViewAtIndex(UI_ScrollView*, int index) override {
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(size);
        cell->setTag(index + 1);
        const int kind = index < static_cast<int>(kinds.size()) ? kinds[index] : 0;
        if (kind > 0) {
            ZTLockCtlButton* button =
                ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/iapshop/get.png"));
            button->setTag(index + 1 + UI_ScrollView::kButtonTagOffset);
            cell->addChild(button);
            if (kind == 2) {
                cell->addChild(engine::Node::create(), 0, UI_ScrollView::kTwiceTag);
            }
            if (kind == 3) {
                button->addChild(
                    ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/iapshop/get.png")), 0,
                    UI_ScrollView::kInnerButtonTag);
            }
        }
        return cell;
    }
};

class Grid : public GameFixture {
protected:
    UI_ScrollView* grid(Cells& cells, float height, bool pop = false) {
        UI_ScrollView* view = must(UI_ScrollView::createWithSize(engine::Size(590.0f, height), nullptr));
        view->setDelegate(&cells);
        view->reloadData(pop, false);
        scene()->addChild(view, kDialogZ);
        return view;
    }
};

TEST_F(Grid, AGridWhoseCellsAndOneRowMoreFitTheViewTakesNoTouch) {
    const struct {
        int count, perRow;
        float cellHeight, viewHeight;
        bool scrolls;
    } cases[] = {
        {5, 1, 110.0f, 593.0f, true},   // 660 is not less than 593
        {5, 1, 110.0f, 660.0f, true},   // equal still scrolls
        {5, 1, 110.0f, 661.0f, false},  // taller than the cells plus one row
        {7, 3, 110.0f, 400.0f, true},   // three rows of 3, 3, 1
        {5, 0, 110.0f, 400.0f, false},  // no cells to a row: nothing laid out
        {5, 1, 0.0f, 400.0f, false},    // no height: nothing laid out
        {0, 1, 110.0f, 200.0f, false},  // no cells: one row's height, 110, is less than 200
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " cells, " << c.perRow << " a row, view " << c.viewHeight);
        Cells cells;
        cells.count = c.count;
        cells.perRow = c.perRow;
        cells.size.height = c.cellHeight;
        UI_ScrollView* view = grid(cells, c.viewHeight);
        EXPECT_EQ(view->isScrollEnabled(), c.scrolls);
        const engine::Input::Report report = tap(view->convertToWorldSpace(engine::Vec2(295.0f, 20.0f)));
        EXPECT_EQ(report.claimed, c.scrolls);
        view->removeFromParent();
    }
}

TEST_F(Grid, ButtonsAreListedByTheirCellsTagsAndHeldOncePerListing) {
    Cells cells;
    cells.kinds = {0, 1, 2, 3, 1};
    UI_ScrollView* view = grid(cells, 593.0f);
    // Cell 2 once, cell 3 twice, cell 4 with its inner button, cell 5 once.
    ASSERT_EQ(view->getButtons().size(), 6u);
    engine::Node* twice = must(view->getButtons().at(1));
    EXPECT_EQ(view->getButtons().at(2), twice);
    engine::Node* once = must(view->getButtons().at(0));
    EXPECT_EQ(twice->getReferenceCount(), once->getReferenceCount() + 1) << "one hold per listing";
    view->setAllButtonEnabled(false);
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(twice)->isEnabled());
    view->setAllButtonEnabled(true);
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(twice)->isEnabled());

    Cells popped;
    popped.count = 3;
    UI_ScrollView* pop = grid(popped, 593.0f, true);
    EXPECT_EQ(pop->getButtons().size(), 3u) << "with pop every cell is listed";
}

TEST_F(Grid, ScrollToRowMovesOnlyPastTheRowsHalfTheViewShows) {
    Cells cells;
    cells.count = 20;
    UI_ScrollView* view = grid(cells, 593.0f);  // 5.39 rows show; half of that rounds to 3
    const float top = 593.0f - 2200.0f;
    const struct {
        int row;
        float offset;
    } cases[] = {
        {1, top},
        {3, top},                                     // within the first half: no scroll
        {4, top + (4 - 593.0f / 110.0f) * 110.0f},    // moves by its distance from the view's rows
        {17, top + (17 - 593.0f / 110.0f) * 110.0f},  // the last row that does
        {18, 0.0f},                                   // beyond it: the offset's top
    };
    for (const auto& c : cases) {
        view->setContentOffset(engine::Vec2(0.0f, top));
        view->ScrollToRow(c.row);
        step(0.35);
        EXPECT_NEAR(view->getContentOffset().y, c.offset, 0.01f) << c.row;
    }
    Cells few;
    UI_ScrollView* small = grid(few, 593.0f);
    const float start = small->getContentOffset().y;
    small->ScrollToRow(5);
    step(0.35);
    EXPECT_EQ(small->getContentOffset().y, start) << "all rows fit: every row counts as the first";
}

}  // namespace
