/*
 * Shows the badge list in a dialog and acts as the table's data source and delegate. init sets the
 * row figures, builds the frame, title and close button, and starts the entry animation; the table
 * itself is built when the enter transition ends, inside the inner frame. The table then asks back
 * for the row count, row size and cells, and recycled cells are refilled by row. The same offset
 * rule serves the opening position and ScrollToRow.
 */
#include "daily/UI_badgeTableViewScene.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ScrollRules.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "daily/UI_badgeTableViewCell.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

UI_badgeTableViewScene* UI_badgeTableViewScene::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_badgeTableViewScene::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_badgeTableViewScene::instance = nullptr; });
}  // namespace

UI_badgeTableViewScene::UI_badgeTableViewScene() {
    instance = this;
}

UI_badgeTableViewScene::~UI_badgeTableViewScene() {
    // A newer gallery may have taken the pointer over in its constructor, so a screen clears it
    // only while it still points to itself.
    if (instance == this) {
        instance = nullptr;
    }
}

UI_badgeTableViewScene* UI_badgeTableViewScene::create() {
    return engine::createObject<UI_badgeTableViewScene>();
}

void UI_badgeTableViewScene::initPara() {
    // This is the size a cell gives itself in its own init; the two have to stay equal or rows
    // will overlap or leave gaps.
    rowSize_ = engine::Size(580.0f, 360.0f);
    tableOffset_ = 4.0f;
    levelsPerRow_ = 1;
    rows_ = 800;
}

bool UI_badgeTableViewScene::init() {
    if (!VoDialog::init()) {
        return false;
    }
    // The table's callbacks and offsetOfLevel answer from these figures, so they are set before
    // anything is built.
    initPara();
    visibleSize_ = engine::Director::getInstance()->getWinSize();
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    initTopUI();
    QXAD::hideBanner();
    scheduleUpdate();
    DialogShell::popIn(this);
    return true;
}

void UI_badgeTableViewScene::initTopUI() {
    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID);
    if (!frame_) {
        return;
    }
    frame_->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
    addChild(frame_, 1);
    const engine::Size frame = frame_->getContentSize();
    innerFrame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (innerFrame_) {
        innerFrame_->setOpacity(255);
        innerFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        innerFrame_->setPreferredSize(engine::Size(580.0f, 742.0f));
        innerFrame_->setPosition(frame.width / 2.0f, frame.height - 140.0f);
        frame_->addChild(innerFrame_);
        const engine::Size inner = innerFrame_->getContentSize();
        // The table is 8 shorter than the inner frame: 742 - 8 = 734. Placed at tableOffset_ 4, it
        // leaves a margin of 4 below and 4 above.
        tableArea_ = engine::Size(inner.width, inner.height - 8.0f);
    }
    titleFrame_ = engine::NineSliceSprite::create(UI_RES_TITLE);
    if (titleFrame_) {
        // The bar stays hidden but still gives the title its width and place. The title is a child
        // of the frame, not of the bar, so hiding the bar does not hide it.
        titleFrame_->setVisible(false);
        titleFrame_->setPosition(frame.width / 2.0f, frame.height - UI_TITLE_POSY_DIFF);
        frame_->addChild(titleFrame_);
        const engine::Size bar = titleFrame_->getContentSize();
        title_ = UIResMgr::creatLabel("badge_chenlie", Title_FontSize, title_color_1,
                                      static_cast<int>(bar.width * title_scale), 0);
        if (title_) {
            title_->setOutline(outline_color_b1, 2);
            // The point lies in the bar's space and goes through world space into the frame's. The
            // bar must already be in the frame with its position set, or the result would be off.
            title_->setPosition(frame_->convertToNodeSpace(
                titleFrame_->convertToWorldSpace(engine::Vec2(bar.width * 0.5f, bar.height * 0.6f))));
            frame_->addChild(title_);
        }
    }
    closeButton_ = UIResMgr::createButton(
        UI_RES_CLOSE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toBcakMenuItem(sender, event); });
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(closeButton_, 8);
    }
}

void UI_badgeTableViewScene::onEnterTransitionDidFinish() {
    VoDialog::onEnterTransitionDidFinish();
    createTableView();
}

float UI_badgeTableViewScene::offsetOfLevel(int level) const {
    return scrollrules::levelAtBottomOffset(level, levelsPerRow_, rows_, rowSize_.height, tableArea_.height);
}

void UI_badgeTableViewScene::createTableView() {
    // The transition callback can come again if the dialog is re-entered; an existing table is
    // kept. Without an inner frame there is nothing to hold a table, so none is built.
    if (table_ || !innerFrame_) {
        return;
    }
    table_ = engine::TableView::create(this, engine::Size(rowSize_.width, tableArea_.height));
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    // Centres the rows in the inner frame; with both 580 wide, x comes to 0.
    table_->setPosition((innerFrame_->getContentSize().width - rowSize_.width) / 2.0f, tableOffset_);
    table_->setTableDelegate(this);
    // Puts row 0, level 1, at the bottom. It is set before reload so that the rows are laid out in
    // this order.
    table_->setFillOrder(engine::TableView::FillOrder::BottomUp);
    innerFrame_->addChild(table_);
    table_->reload();
    // Follows reload, because the offset refers to the laid-out rows.
    table_->setContentOffset(
        engine::Vec2(0.0f, offsetOfLevel(GameDataService::getGameInstance()->getPlayerLevel())));
}

engine::Size UI_badgeTableViewScene::tableCellSizeForIndex(engine::TableView*, long) {
    return rowSize_;
}

engine::TableCell* UI_badgeTableViewScene::tableCellAtIndex(engine::TableView* table, long index) {
    const int row = static_cast<int>(index);
    // The cast gives null both when no cell is free and when the free one is of another type;
    // either way a new cell is made.
    auto* cell = dynamic_cast<UI_badgeTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_badgeTableViewCell::create(row, levelsPerRow_);
    }
    if (cell) {
        // A recycled cell still shows its former row. A new one was already filled by its init and
        // just gets the same row again.
        cell->SetData(row);
    }
    return cell;
}

long UI_badgeTableViewScene::numberOfCellsInTableView(engine::TableView*) {
    return rows_;
}

void UI_badgeTableViewScene::toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3");
}

void UI_badgeTableViewScene::DoTopUIAnim(bool in) {
    // On the way out the table makes a short first move, the sound plays between the two moves,
    // and the second move takes it beyond the right edge of the screen.
    if (!in && table_) {
        table_->runAction(engine::Sequence::create(
            {engine::MoveTo::create(0.1f,
                                    engine::Vec2((visibleSize_.width - rowSize_.width) / 2.0f - 40.0f, 0.0f)),
             engine::Call::create([] { ZTUtilities::playEffect("sound/badgeIOut.mp3"); }),
             engine::MoveTo::create(0.2f, engine::Vec2(visibleSize_.width + rowSize_.width, 0.0f))}));
    }
    const float distance = QXPlugin::isIphoneX() ? 200.0f : 120.0f;
    for (size_t i = 0; i < topNodes_.size(); ++i) {
        engine::Node* node = topNodes_.at(i);
        if (in) {
            // The node is lifted by the distance first and the action brings it down by the same
            // amount, so it ends where the layout had put it.
            node->setPositionY(node->getPositionY() + distance);
            node->runAction(engine::Sequence::create(
                {engine::Delay::create(0.05f), engine::MoveBy::create(0.3f, engine::Vec2(0.0f, -distance))}));
        } else {
            node->runAction(engine::Sequence::create(
                {engine::Delay::create(0.2f), engine::MoveBy::create(0.3f, engine::Vec2(0.0f, distance))}));
        }
    }
}

float UI_badgeTableViewScene::DoMoveOutAnim() {
    DoTopUIAnim(false);
    // The length of the table's two moves, 0.1 + 0.2 seconds.
    return 0.3f;
}

void UI_badgeTableViewScene::toAddGemsMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::addToRunningScene(UI_Creator::createFreeCoinsDialog(8, -1, engine::Vec2()));
}

// Row 1 gives level 800 - 1 + 1 = 800, the top of the list, and row 800 gives level 1. Before the
// table is built the call does nothing.
void UI_badgeTableViewScene::ScrollToRow(int row) {
    if (table_) {
        // Row r counted from the top is the row of level rows - r + 1.
        table_->setContentOffset(engine::Vec2(0.0f, offsetOfLevel(rows_ - row + 1)));
    }
}
