/*
 * Taps five kinds of widget at one point while they are shown, under a hidden parent, and hidden
 * themselves. Each table entry builds a widget; the loop hangs it in a fresh holder node, so that
 * the parent's visibility and the widget's own can be switched apart. The result of a tap says
 * whether a touch was claimed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/WidgetScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class OneCellSource : public TableViewDataSource {
public:
    long numberOfCellsInTableView(TableView*) override { return 1; }
    Size tableCellSizeForIndex(TableView*, long) override { return Size(200, 200); }
    TableCell* tableCellAtIndex(TableView* table, long) override {
        // A recycled cell is used first; a new one is made only when the table has none to give
        // back.
        TableCell* cell = table->takeReusableCell();
        return cell ? cell : TableCell::create();
    }
};

class WidgetTouchTest : public testsupport::EngineFixture {};

// Every engine widget refuses a touch while it or an ancestor is hidden (the dispatcher tests nothing).
TEST_F(WidgetTouchTest, HiddenWidgetsAndWidgetsUnderAHiddenAncestorRefuseTouches) {
    // Declared before the table of cases because the table view's entry captures it by reference
    // and passes on its address.
    OneCellSource source;
    struct Case {
        const char* kind;
        std::function<Node*()> make;  // a widget whose box holds (100, 100)
    } cases[] = {
        {"menu item",
         [] {
             MenuItem* item = MenuItem::create(Size(200, 200));
             Menu* menu = Menu::create({item});
             menu->setPosition(Vec2(100, 100));
             return static_cast<Node*>(menu);
         }},
        {"control button",
         [] {
             ControlButton* button = ControlButton::create(NineSliceSprite::create("UI/common/anniu1.png"));
             button->setPosition(Vec2(100, 100));
             return static_cast<Node*>(button);
         }},
        {"widget scroll view",
         [] {
             WidgetScrollView* view = WidgetScrollView::create();
             view->setContentSize(Size(200, 200));
             return static_cast<Node*>(view);
         }},
        {"scroll view", [] { return static_cast<Node*>(ScrollView::create(Size(200, 200))); }},
        {"table view",
         [&source] {
             TableView* table = TableView::create(&source, Size(200, 200));
             table->reload();
             return static_cast<Node*>(table);
         }},
    };
    for (const Case& c : cases) {
        Node* holder = Node::create();
        scene()->addChild(holder);
        Node* widget = c.make();
        // Ends the whole test on a null widget, since the lines below use the pointer.
        ASSERT_NE(widget, nullptr) << c.kind;
        holder->addChild(widget);

        // This tap proves that the point hits the widget; without it the two refusals below could
        // pass on a plain miss.
        EXPECT_TRUE(Input::tap(Vec2(100, 100)).claimed) << c.kind;
        holder->setVisible(false);
        EXPECT_FALSE(Input::tap(Vec2(100, 100)).claimed) << c.kind << " under a hidden ancestor";
        // Shown again, so that only the widget's own flag can cause the next refusal.
        holder->setVisible(true);
        widget->setVisible(false);
        EXPECT_FALSE(Input::tap(Vec2(100, 100)).claimed) << c.kind << " hidden";
        holder->removeFromParent();
    }
}

}  // namespace
