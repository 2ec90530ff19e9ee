// The framework's base scenes, strings file, menus, more-games button and product grid, without the
// Java side (FrameworkJavaTest has what they ask of it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageMenuItem.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTIAPScene.h"
#include "toolkit/ZTLanguages.h"
#include "toolkit/ZTMenuLockItemImage.h"
#include "toolkit/ZTMoreAppsSprite.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTScrollView.h"
#include "toolkit/ZTScrollViewDelegate.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// Tests here set an input, such as a language, a strings file or a game setting, let the toolkit
// react over a few frames and read its public state. The current store scene and the strings table
// are shared, so order counts: a strings file is written, then the table is reset, then a key is
// looked up. For the product grid a small data source supplies counts, sizes and cells, and
// openGrid finds the resulting view on the running scene.
class Framework : public GameFixture {};

struct StoreScene : ZTIAPScene {
    // Both kinds of result go into one list, so their order relative to each other can be checked
    // as well.
    std::vector<std::string> heard;
    void productPurchaseSucceeded(const std::string& id) override { heard.push_back("ok " + id); }
    void productPurchaseFailed(const std::string& id) override { heard.push_back("failed " + id); }
};

TEST_F(Framework, TheCurrentStoreSceneFollowsInitEnteringTheSetterAndDestruction) {
    engine::WeakPtr<ZTIAPScene> first = ZTIAPScene::create();
    ASSERT_TRUE(first);
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), first.get());
    // Creating a scene makes it current even while it has no parent, so this second one takes over
    // from the first.
    engine::RefPtr<ZTIAPScene> held = ZTIAPScene::create();
    ZTIAPScene* second = held.get();
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), second);
    scene()->addChild(testsupport::must(first.get()));
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), first.get()) << "entering makes it current";
    ZTIAPScene::setCurrentIAPScene(second);
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), second);
    first.get()->removeFromParent();
    step();
    // The test goes on only if first is really destroyed; otherwise the next check would say
    // nothing about destruction.
    ASSERT_FALSE(first);
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), second) << "another's destruction leaves it";
    held.reset();
    step();
    EXPECT_EQ(ZTIAPScene::getCurrentIAPScene(), nullptr) << "its own destruction clears it";
}

TEST_F(Framework, StoreResultsReachTheSceneOnTheNextFrame) {
    // ZTIAPScene::create would build the plain base class, so the recording subclass is made
    // directly.
    auto* store = testsupport::must(engine::createObject<StoreScene>());
    scene()->addChild(store);
    store->_productPurchaseSucceeded("kolibo.coin1");
    // The scene has one slot for the id. This call overwrites kolibo.coin1 before a frame has run,
    // so the waiting success callback later reports kolibo.coin2.
    store->_productPurchaseFailed("kolibo.coin2");
    EXPECT_TRUE(store->heard.empty()) << "never inside the call";
    EXPECT_EQ(store->getLastProductId(), "kolibo.coin2");
    step();
    EXPECT_EQ(store->heard, (std::vector<std::string>{"ok kolibo.coin2", "failed kolibo.coin2"}))
        << "each hands over the id held when it runs";
}

TEST_F(Framework, EachMomentLoadsOnceAfterItsDelay) {
    ZTIAPScene* store = testsupport::must(ZTIAPScene::create());
    scene()->addChild(store);
    // Just the map moment gets a new delay, 1.0 s; the tip one stays at 0.3 s, between the steps
    // to 0.28 and 0.32 s.
    setGameSettings(R"({"APPCONFIG_S3_CB_MAP_DELAY_TIME": 1.0})");
    store->scheduleTipLayerCB();
    store->scheduleMapSceneCB();
    step(0.28);
    EXPECT_EQ(firings(store, "loadTipLayerCB"), 0u);
    step(0.04);
    EXPECT_EQ(firings(store, "loadTipLayerCB"), 1u);
    EXPECT_EQ(firings(store, "loadMapSceneCB"), 0u);
    step(1.0);
    // At 1.32 s a timer repeating every 0.3 s would have fired again, so a count of 1 shows that
    // it runs once.
    EXPECT_EQ(firings(store, "loadTipLayerCB"), 1u) << "once";
    EXPECT_EQ(firings(store, "loadMapSceneCB"), 1u);
}

TEST_F(Framework, TheStringsFileKeepsEntriesWithAValue) {
    const std::string big(20000, 'v');
    const struct {
        const char* text;
        const char* key;
        // A key without a value, or with an empty one, reads as the key itself. Of two entries
        // with the same key the later wins, spaces around = and ; are skipped, text before the
        // first quote is ignored, and the last entry may lack its semicolon.
        std::string value;  // what valueForString gives
    } cases[] = {
        {R"("a"="b";)", "a", "b"},         {R"("a";)", "a", "a"},
        {R"("a"="b";"a"="c";)", "a", "c"}, {R"("a" = "b" ; "c"="d")", "c", "d"},
        {R"(junk "k"="v";)", "k", "v"},    {R"("x"="";)", "x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeAsset("en.txt", c.text);
        // The table is shared and kept between lookups, so it is reset after the file is written
        // and before the key is read.
        ZTSupports::ZTLanguages::curLanguages()->resetCurrentLanguage();
        EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString(c.key), c.value);
    }
    writeAsset("en.txt", "\"long\"=\"" + big + "\";");
    ZTSupports::ZTLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("long"), big) << "kept whole";
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("missing"), "missing");
}

TEST_F(Framework, JapaneseReadsItsOwnStringsFile) {
    writeAsset("en.txt", R"("hello"="Hello";)");
    writeAsset("jp.txt", R"("hello"="こんにちは";)");
    engine::Application::setCurrentLanguage(engine::LanguageType::Japanese);
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("hello"), "こんにちは");
    engine::Application::setCurrentLanguage(engine::LanguageType::French);
    ZTSupports::ZTLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("hello"), "Hello");
}

TEST_F(Framework, TheCommittedStringsFilesCarryTheirEntries) {
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("more_games"), "More Games");
    engine::Application::setCurrentLanguage(engine::LanguageType::Japanese);
    ZTSupports::ZTLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("more_games"), "その他のゲーム");
}

class FrameworkWithoutFiles : public GameFixture {
protected:
    bool generatedAssets() const override { return false; }
};

TEST_F(FrameworkWithoutFiles, WithoutAStringsFileKeysReadAsThemselves) {
    EXPECT_EQ(ZTSupports::ZTLanguages::curLanguages()->valueForString("hello"), "hello");
    // A missing strings file is a normal case and logs no error.
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(Framework, ALockItemNeedsItsPicture) {
    // A picture that cannot be found yields a null item, which a caller has to check for.
    EXPECT_EQ(ZTMenuLockItemImage::createLockItem("none.png", "none.png", "none.png", nullptr), nullptr);
    ZTMenuLockItemImage* item =
        ZTMenuLockItemImage::createLockItem("ui_cancel.png", "ui_cancel.png", "ui_slt.png", nullptr);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isLocked());
}

TEST_F(Framework, TheMoreGamesButtonStaysHiddenWithoutAppsAndHidesWhenTapped) {
    ZTMoreAppsSprite* more = testsupport::must(show<ZTMoreAppsSprite>());
    more->setPosition(Vec2(375, 600));
    EXPECT_EQ(more->getContentSize(), engine::Size(240, 80));
    // State and picture are matched as one piece of the screen's text, so another hidden widget
    // does not satisfy it.
    const std::string hidden = "hidden tex=\"common/ui_btnn_1.png\"";
    step(1.0);
    EXPECT_NE(screen().find(hidden), std::string::npos) << "no apps to offer";
    // Called directly, as a hidden button offers nothing to tap; the sound plays even with no apps
    // to show.
    more->toMore(nullptr);
    EXPECT_EQ(sounds("sub_button.mp3"), 1u);
    EXPECT_NE(screen().find(hidden), std::string::npos);
}

// A data source of n cells of 200 × 300 in c columns, made of menu items that count their taps.
struct Grid : ZTScrollViewDelegate {
    int cells;
    int columns;
    int closes = 0;
    int taps = 0;
    Grid(int n, int c) : cells(n), columns(c) {}
    int numberOfCells(ZTScrollView*) override { return cells; }
    int numberOfColumns(ZTScrollView*) override { return columns; }
    engine::Size cellSize(ZTScrollView*) override { return engine::Size(200, 300); }
    engine::MenuItem* cellAtIndex(ZTScrollView*, int) override {
        // The callback keeps a pointer to this Grid, so the Grid has to outlive the cells made
        // from it.
        return engine::ImageMenuItem::create("ui_choose.png", "ui_choose.png",
                                             [this](engine::Ref*) { ++taps; });
    }
    bool scrollViewWillClose() override {
        ++closes;
        return true;
    }
};

class ProductGrid : public GameFixture {
protected:
    static ZTScrollView* openGrid(Grid& grid) {
        ZTScrollView::showPopupScrollViewWithDelegate(&grid);
        ZTUI::ZTPopLayer* pop = onRunningScene<ZTUI::ZTPopLayer>();
        // Null comes back when no pop-up opened or it has no children, and from the cast below
        // when its first child is something else; callers pass the result through must.
        if (pop == nullptr || pop->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<ZTScrollView*>(pop->getChildren().front());
    }
};

TEST_F(ProductGrid, SevenCellsInThreeColumnsFillThreeRowsUnderTheTopBar) {
    Grid grid(7, 3);
    ZTScrollView* view = testsupport::must(openGrid(grid));
    const std::vector<engine::MenuItem*>& cells = view->getCells();
    ASSERT_EQ(cells.size(), 7u);
    // Seven cells in three columns need 3 rows, and one more row of 300 is left for the bar: 4 ×
    // 300 = 1200.
    EXPECT_EQ(view->getContainer()->getContentSize().height, 4 * 300.0f);
    // With the anchor at the top middle, x is column × 200 + 100 and y is 1200 - 300 × (row + 1),
    // both counted from 0. Cell 4 is in row 1, column 1, which gives (300, 600).
    const Vec2 expected[] = {{100, 900}, {300, 900}, {500, 900}, {100, 600},
                             {300, 600}, {500, 600}, {100, 300}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->getPosition(), expected[i]) << i;
        EXPECT_EQ(cells[i]->getAnchorPoint(), Vec2(0.5f, 1.0f));
        EXPECT_FLOAT_EQ(cells[i]->getScale(), 0.1f);
    }
    // The view is 750 wide and as high as the window's shape makes it: 750 × 1334 on this design.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - 1200.0f) << "the top shows";
    EXPECT_FALSE(view->isScrollEnabled()) << "1200 fits in the view";
    step(0.3);
    EXPECT_FLOAT_EQ(cells[6]->getScale(), 1.0f);
}

TEST_F(ProductGrid, ADragOfMoreThanFivePointsDisablesTheCellsUntilTheFingerLifts) {
    Grid grid(20, 3);  // 7 rows and the bar: 2400 high
    ZTScrollView* view = testsupport::must(openGrid(grid));
    ASSERT_TRUE(view->isScrollEnabled());
    step(0.3);
    // Three columns of 200 end at x = 600, so a touch at 700 starts on no cell and the drag
    // belongs to the grid alone.
    const Vec2 start(700, 400);  // right of the cells
    engine::Input::touchBegan(1, start);
    step();
    engine::Input::touchMoved(1, start + Vec2(0, 20));
    step();
    engine::Input::touchMoved(1, start + Vec2(0, 40));
    for (engine::MenuItem* cell : view->getCells()) {
        EXPECT_FALSE(cell->isEnabled());
    }
    engine::Input::touchEnded(1, start + Vec2(0, 40));
    // No frame is run in between: lifting the finger enables the cells at once.
    for (engine::MenuItem* cell : view->getCells()) {
        EXPECT_TRUE(cell->isEnabled());
    }
    EXPECT_EQ(grid.taps, 0);
}

TEST_F(ProductGrid, CancelTellsTheDataSourceOnceAndTheGridGoesAfterItsFade) {
    Grid grid(7, 3);
    testsupport::must(openGrid(grid));
    ZTUI::ZTPopLayer* pop = testsupport::must(onRunningScene<ZTUI::ZTPopLayer>());
    EXPECT_EQ(pop->getLocalZOrder(), ZTScrollView::kPopupZOrder);
    step(0.3);
    EXPECT_EQ(pop->getOpacity(), 150);
    ASSERT_TRUE(tapPicture("ui_cancel.png"));
    EXPECT_EQ(sounds("sub_button.wav"), 1u);
    // The data source hears of the close at the tap, not when the fade ends; the pop-up itself is
    // still there 0.28 s later and gone by 0.33 s.
    EXPECT_EQ(grid.closes, 1);
    step(0.28);
    EXPECT_NE(onRunningScene<ZTUI::ZTPopLayer>(), nullptr);
    step(0.05);
    EXPECT_EQ(onRunningScene<ZTUI::ZTPopLayer>(), nullptr);
}

TEST_F(ProductGrid, AGridWithoutColumnsShowsOnlyItsBar) {
    // Zero columns leave no place for the five cells: none is made and the height is that of the
    // bar alone.
    Grid grid(5, 0);
    ZTScrollView* view = testsupport::must(openGrid(grid));
    EXPECT_TRUE(view->getCells().empty());
    EXPECT_EQ(view->getContainer()->getContentSize().height, 300.0f);
}

}  // namespace
