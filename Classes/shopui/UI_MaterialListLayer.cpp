/*
 * Shows the tiles of one material in a scrolling table inside a dialog. The parts nest, so the
 * order counts: the window size places the frame, the frame holds the inner panel, and the panel
 * holds a host for the table. init builds all of this except the table, which the next update
 * creates whenever built_ is false. The table then asks this layer for its row count, row size and
 * cells.
 */
#include "shopui/UI_MaterialListLayer.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "shopui/UI_MaterialListCell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr float kTitleFromTop = 90.0f;
constexpr int kCloseZ = 8;
const engine::Size kInnerSize(660.0f, 860.0f);

}  // namespace

UI_MaterialListLayer* UI_MaterialListLayer::create(int material) {
    return engine::createObject<UI_MaterialListLayer>(material);
}

bool UI_MaterialListLayer::init(int material) {
    if (!VoDialog::init()) {
        return false;
    }
    // Read before initScrollBg, which centres the frame by it.
    window_ = engine::Director::getInstance()->getWinSize();
    built_ = false;
    material_ = material;
    DialogShell::open(this);
    scheduleUpdate();
    initScrollBg();
    LoadContentView();
    DialogShell::popIn(this);
    return true;
}

void UI_MaterialListLayer::initScrollBg() {
    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID);
    if (!frame_) {
        return;
    }
    frame_->setPosition(engine::Vec2(window_.width / 2.0f, window_.height / 2.0f));
    addChild(frame_);
    const engine::Size size = frame_->getContentSize();
    const engine::Vec2 titleAt(size.width / 2.0f, size.height - kTitleFromTop);
    if (engine::Sprite* backing = engine::Sprite::create(UI_RES_TITLE)) {
        backing->setPosition(titleAt);
        frame_->addChild(backing);
    }
    if (engine::Label* title = UIResMgr::creatLabel("faceshop_material_1", Title_FontSize, title_color,
                                                    static_cast<int>(size.width * title_scale), 0)) {
        title->setOutline(outline_color, 2);
        title->setPosition(titleAt);
        frame_->addChild(title, 2);
    }
    if (engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE)) {
        close_ = engine::ControlButton::create(cross);
        close_->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { toBcakMenuItem(sender, event); });
        // The close button is a child of the layer, not of the frame, so its place by the frame's
        // right edge is converted to world coordinates and back into the layer's. The frame must
        // be positioned and added before this.
        close_->setPosition(
            convertToNodeSpace(frame_->convertToWorldSpace(engine::Vec2(size.width - 90.0f, titleAt.y))));
        addChild(close_, kCloseZ);
    }
}

void UI_MaterialListLayer::initScrollInfo() {
    tileCount_ = kTiles;
    tilesPerRow_ = kTilesPerRow;
    cellSize_ = engine::Size(300.0f, 220.0f);
}

// Builds the panel afresh and can be run again: the old panel goes first, and the coming update
// fills the new one with a table.
void UI_MaterialListLayer::LoadContentView() {
    initScrollInfo();
    if (!frame_) {
        return;
    }
    if (inner_) {
        // The host and the table sit inside the panel and leave with it, so all three pointers are
        // cleared together; a table_ kept here would point at a table no longer shown.
        inner_->removeFromParent();
        inner_ = nullptr;
        tableHost_ = nullptr;
        table_ = nullptr;
    }
    inner_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (inner_) {
        inner_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        inner_->setPreferredSize(kInnerSize);
        const engine::Size size = frame_->getContentSize();
        inner_->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.46f));
        frame_->addChild(inner_);
        tableHost_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
        if (tableHost_) {
            tableHost_->setPreferredSize(kInnerSize);
            // The host's centre is at 0.52 * 860 = 447.2, which is 17.2 above the panel's own
            // centre.
            tableHost_->setPosition(engine::Vec2(kInnerSize.width / 2.0f, kInnerSize.height * 0.52f));
            // Hides the host's own picture, which would repeat the panel's; the host is there to
            // hold the table.
            tableHost_->setOpacity(0);
            inner_->addChild(tableHost_);
        }
    }
    // Asks the next update for a table. Without this a second call would leave the new panel
    // empty, as update does nothing once built_ is true.
    built_ = false;
}

void UI_MaterialListLayer::createTableView() {
    if (!tableHost_) {
        return;
    }
    table_ = engine::TableView::create(this, tableSize_);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setSwallowsTouches(false);
    table_->setTableDelegate(this);
    table_->setFillOrder(engine::TableView::FillOrder::TopDown);
    table_->setPosition(engine::Vec2());
    tableHost_->addChild(table_);
    // Comes after the delegate and the fill order are set, since the reload fetches the rows
    // through this layer and lays them out from the top.
    table_->reload();
    table_->getContainer()->setLocalZOrder(-1);
}

void UI_MaterialListLayer::update(float) {
    if (built_) {
        return;
    }
    // Set before the table is made, and also when there is no host, so the attempt is not repeated
    // every frame.
    built_ = true;
    createTableView();
}

long UI_MaterialListLayer::numberOfCellsInTableView(engine::TableView*) {
    if (tilesPerRow_ <= 0) {
        return 0;
    }
    // Rounds up so that a last, partly filled row gets a cell: 20 tiles at 3 a row give 6 + 1 = 7
    // rows, and 21 also give 7. The test above keeps a row size of 0 out of the division.
    return tileCount_ / tilesPerRow_ + (tileCount_ % tilesPerRow_ != 0 ? 1 : 0);
}

engine::Size UI_MaterialListLayer::tableCellSizeForIndex(engine::TableView*, long) {
    return cellSize_;
}

engine::TableCell* UI_MaterialListLayer::tableCellAtIndex(engine::TableView* table, long index) {
    // With no cell to reuse the cast gives null and a new one is made. A reused cell keeps its
    // material and count, which are the same for the whole list, so the row is all that has to be
    // set.
    auto* cell = dynamic_cast<UI_MaterialListCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_MaterialListCell::create(material_, static_cast<int>(index), tileCount_);
    }
    if (cell) {
        // Needed for new cells too, as their init puts no tiles in the slots.
        cell->SetData(static_cast<int>(index));
    }
    return cell;
}

void UI_MaterialListLayer::toBcakMenuItem(engine::Ref*, engine::ControlEvent event) {
    // The event is tested first, so an event of another kind does not begin a close. When
    // beginClose answers false the handler stops without a sound or a second run; otherwise
    // ExitCall is handed over as the closing callback.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    DialogShell::runClose(this, nullptr, "sound/close_button.mp3", [this] { ExitCall(); });
}
