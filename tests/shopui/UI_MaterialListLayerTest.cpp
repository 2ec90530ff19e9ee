// The tile list of a skin: which of the fifteen tiles show and which are locked, the five rows, a
// reused row after an unlock, the unlock's fade and the lock's place.

#include "shopui/UI_MaterialListLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/TableView.h"
#include "gamescene/NumberCube.h"
#include "hall/UI_TestButtonDialog.h"
#include "shopui/UI_MaterialListCell.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Reads the tile list back from its node tree, not from the list's own state. A test opens the
// list for one material, scrolls a row into view, and collects the numbers of the visible tiles
// and the count of lock pictures found there. The unlock tests then call playUnlock on a cell and
// read the same row again after a measured step, so the time between the call and the reading is
// part of what they check. Saved flags and the test.json switches are set before the list is
// opened.
constexpr const char* kLock = "UI/faceshop/lockxiao.png";

// What a row shows: its visible tiles' numbers, and how many locks.
struct Shown {
    std::vector<int> tiles;
    int locks = 0;
};

// Visits parents before children and drops a hidden node with its whole subtree, so a visible tile
// under a hidden parent does not count as shown. Children come in tree order, which the expected
// lists such as {1, 2, 3} rely on.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node->isVisible()) {
        return;
    }
    visit(node);
    for (engine::Node* child : node->getChildren()) {
        walk(child, visit);
    }
}

class TileList : public GameFixture {
protected:
    UI_MaterialListLayer* open(int material) {
        UI_MaterialListLayer* list = must(show<UI_MaterialListLayer>(material));
        step(0.4);
        return list;
    }
    // Row `index` scrolled into view.
    static UI_MaterialListCell* row(UI_MaterialListLayer* list, long index) {
        engine::TableView* table = must(list->getTableView());
        // The offset that shows the top of the container. It is negative when the container is
        // taller than the view: a view of 700 and a container of 1100 give -400.
        const float top = table->getViewSize().height - table->getContainerSize().height;
        // Each row further down adds 220, and the cap at 0 stops the scroll at the bottom. From
        // -400, row 1 lies at -180, while row 2 would be at 40 and is held at 0. The offset is set
        // before the cell is asked for, so that the row is in view by then.
        table->setContentOffset(engine::Vec2(0.0f, std::min(0.0f, top + 220.0f * static_cast<float>(index))));
        return must(dynamic_cast<UI_MaterialListCell*>(table->cellAtIndex(index)));
    }
    static Shown shown(engine::Node* cell) {
        Shown seen;
        walk(cell, [&seen](engine::Node* node) {
            if (auto* tile = dynamic_cast<NumberCube*>(node)) {
                seen.tiles.push_back(tile->getNumber());
            }
            seen.locks += engine::ScreenText::textureOf(node) == kLock ? 1 : 0;
        });
        return seen;
    }
    // Reads each row completely before scrolling to the next, because a cell may be reused once
    // its row has left the view. Appending in row order makes the tiles of an unlocked list come
    // out as 1 to 15.
    static Shown all(UI_MaterialListLayer* list) {
        Shown total;
        for (long index = 0; index < 5; ++index) {
            const Shown one = shown(row(list, index));
            total.tiles.insert(total.tiles.end(), one.tiles.begin(), one.tiles.end());
            total.locks += one.locks;
        }
        return total;
    }
};

TEST_F(TileList, TilesShowAsTheirUnlockFlagsSay) {
    const struct {
        int material;
        const char* flag;  // a stored unlock flag, or none
        std::vector<int> tiles;
        int locks;
    } cases[] = {
        {0, nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
        {3, nullptr, {}, 15},
        {3, "Material3_block4", {5}, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        // Only the presence of the flag matters here. Block index 4 is tile 5, as indexes count
        // from 0 and tiles from 1. The unlock stays stored for later cases, so the fully locked
        // case has to come before this one.
        if (c.flag) {
            data()->setMaterialBlocksIdUnlock(3, 4, true);
        }
        UI_MaterialListLayer* list = open(c.material);
        EXPECT_TRUE(screenShows("Tile Styles"));
        const Shown seen = all(list);
        EXPECT_EQ(seen.tiles, c.tiles);
        EXPECT_EQ(seen.locks, c.locks);
        // Takes the list away so that the next case finds only its own title and tiles on the
        // screen.
        list->removeFromParent();
    }
}

TEST_F(TileList, TheFaceShopSwitchShowsEveryTile) {
    // Written before the list opens. Nothing is unlocked for material 7 in this test, so the
    // fifteen tiles can only come from the switch.
    writeAsset("test.json", R"({"FaceShop": true})");
    EXPECT_EQ(all(open(7)).tiles.size(), 15u);
}

TEST_F(TileList, FiveRowsTheLastHoldingThirteenToFifteen) {
    UI_MaterialListLayer* list = open(0);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 5);
    // Rows hold three tiles, so row 4 starts at 4 * 3 + 1 = 13.
    EXPECT_EQ(shown(row(list, 4)).tiles, (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(shown(row(list, 0)).tiles, (std::vector<int>{1, 2, 3}));
}

TEST_F(TileList, AReusedRowShowsThePlainSlotAgainAfterAnUnlock) {
    UI_MaterialListLayer* list = open(3);
    UI_MaterialListCell* first = row(list, 0);
    // Tile 2 gives up its lock and its slot takes the other picture. No unlock flag is stored by
    // the test, so a refreshed row counts as locked again: the locks go 3, 2, 3.
    first->playUnlock(0, 2);
    EXPECT_TRUE(engine::ScreenText::findByPicture("UI/faceshop/fangdi.png", first));
    EXPECT_EQ(shown(first).locks, 2);
    // Scrolled away and back: the row is refreshed, from the reuse queue or anew.
    row(list, 4);
    UI_MaterialListCell* again = row(list, 0);
    EXPECT_FALSE(engine::ScreenText::findByPicture("UI/faceshop/fangdi.png", again));
    EXPECT_EQ(shown(again).locks, 3);
    // The refresh of the cell itself sets the plain slot again too.
    again->playUnlock(0, 1);
    again->SetData(0);
    EXPECT_FALSE(engine::ScreenText::findByPicture("UI/faceshop/fangdi.png", again));
    EXPECT_EQ(shown(again).locks, 3);
}

TEST_F(TileList, TheUnlockedTileFadesInAfterItsDelay) {
    UI_MaterialListLayer* list = open(3);
    UI_MaterialListCell* cell = row(list, 1);
    cell->playUnlock(1, 6);
    // The lock goes at once but the tile does not come with it. The two steps below bracket its
    // start: still hidden after 1.2, showing after 1.4 in all.
    EXPECT_EQ(shown(cell).locks, 2);
    EXPECT_TRUE(shown(cell).tiles.empty());
    step(1.2);
    EXPECT_TRUE(shown(cell).tiles.empty());
    step(0.2);
    EXPECT_EQ(shown(cell).tiles, (std::vector<int>{6}));
}

TEST_F(TileList, UnderThePanelsSwitchAndTestButtonTheFadeStartsAtOnce) {
    writeAsset("test.json", R"({"testButton": true})");
    // Both conditions are needed to skip the delay. The next test sets this one without the
    // test.json entry, and there the tile does not show at once.
    UI_TestButtonDialog::isSkipMaterialBuyAn = true;
    UI_MaterialListLayer* list = open(3);
    UI_MaterialListCell* cell = row(list, 0);
    cell->playUnlock(0, 3);
    EXPECT_EQ(shown(cell).tiles, (std::vector<int>{3}));
}

TEST_F(TileList, TheSwitchAloneWaitsForTheDelay) {
    UI_TestButtonDialog::isSkipMaterialBuyAn = true;
    UI_MaterialListCell* cell = row(open(3), 0);
    cell->playUnlock(0, 3);
    EXPECT_TRUE(shown(cell).tiles.empty());
}

TEST_F(TileList, TheLockIsFoundInItsRowOnly) {
    UI_MaterialListLayer* list = open(3);
    UI_MaterialListCell* cell = row(list, 1);
    // Row 1 holds 4 to 6, so 3 and 7 are the nearest tiles outside it on either side. A zero
    // vector is the answer for a tile that is not in the row.
    EXPECT_EQ(cell->getLockPtW(1, 3), engine::Vec2());
    EXPECT_EQ(cell->getLockPtW(1, 7), engine::Vec2());
    const engine::Vec2 lock = cell->getLockPtW(1, 5);
    EXPECT_NE(lock, engine::Vec2());
    // The slot of 5 is the row's middle one, 206 to the right of the slot of 4.
    EXPECT_FLOAT_EQ(lock.x - cell->getLockPtW(1, 4).x, 206.0f);
    EXPECT_EQ(lock.y, cell->getLockPtW(1, 6).y);
}

TEST_F(TileList, ItsCloseRunsTheCloseAnimation) {
    open(0);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    // The sound is heard with the tap, but the list leaves the scene only once this step has let
    // the animation finish.
    step(0.4);
    EXPECT_EQ(onRunningScene<UI_MaterialListLayer>(), nullptr);
}

}  // namespace
