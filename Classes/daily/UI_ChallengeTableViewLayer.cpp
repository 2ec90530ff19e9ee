/*
 * Builds the trophy list dialog from one reading of the calendar and the statistics. init makes
 * the background, turns the months since the start into numbered rows, adds the frame that holds
 * the list and fills the detail panel for the current month. The table itself is made by the first
 * update call and then asks this layer for the size and cell of each row, which come from the maps
 * initData filled. Most builders give up quietly when an image is missing, so later steps test the
 * pointers they need.
 */
#include "daily/UI_ChallengeTableViewLayer.h"

#include "app/Calendar.h"
#include "app/ChallengeRules.h"
#include "app/CollectionRows.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "app/TextFormat.h"
#include "daily/ChallengeCalendarGrid.h"
#include "daily/UI_ChallengeTableViewCell.h"
#include "daily/UI_ChallengeTitleTableViewCell.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Both rows are as wide as the 600 list window. Its height of 576 holds a heading and two month
// rows, 60 + 250 + 250 = 560, with 16 to spare.
const engine::Size kHeadingRow(600.0f, 60.0f);
const engine::Size kMonthRow(600.0f, 250.0f);

}  // namespace

UI_ChallengeTableViewLayer* UI_ChallengeTableViewLayer::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_ChallengeTableViewLayer::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_ChallengeTableViewLayer::instance = nullptr; });
}  // namespace

UI_ChallengeTableViewLayer::UI_ChallengeTableViewLayer() {
    // Set before init runs, so the pointer already leads to a list that is still being built.
    instance = this;
}

UI_ChallengeTableViewLayer::~UI_ChallengeTableViewLayer() {
    // If a newer list has taken over the pointer, the older one leaves it alone when it goes.
    if (instance == this) {
        instance = nullptr;
    }
    selectionNodes_.clear();
}

UI_ChallengeTableViewLayer* UI_ChallengeTableViewLayer::create() {
    return engine::createObject<UI_ChallengeTableViewLayer>();
}

bool UI_ChallengeTableViewLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // Read before initBg, which centres the background by it.
    visibleSize_ = engine::Director::getInstance()->getWinSize();
    setContentSize(visibleSize_);
    DialogShell::open(this);
    initBg();
    // Has to run before showDetailedUI, which takes the current year and month from it.
    initData();
    LoadContentView();
    showDetailedUI(nowYear_, nowMonth_);
    // Makes the engine call update, where the table is built.
    scheduleUpdate();
    DialogShell::popIn(this);
    return true;
}

// Both ends of the range are local dates, so a month begins for the player at local midnight. The
// range runs from the stored start of the challenge to now.
void UI_ChallengeTableViewLayer::initData() {
    const double start = GameDataService::getGameInstance()->getStartChallengeTime();
    const nimbo::Sta::Date from = nimbo::Sta::localDate(static_cast<long>(start));
    const nimbo::Sta::Date now = nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
    nowYear_ = now.year;
    nowMonth_ = now.month;
    monthList_ = collectionrows::challengeMonths(from, now);
    collectionrows::ChallengeRows rows = collectionrows::challengeRows(monthList_);
    // Both maps use the row number as key: one tells headings from month rows, the other holds the
    // months a row shows.
    rowIsTitle_ = std::move(rows.isTitle);
    rowEntries_ = std::move(rows.entries);
    rowCount_ = rows.count;
}

void UI_ChallengeTableViewLayer::initBg() {
    background_ = engine::NineSliceSprite::create("UI/challenge/diban.png");
    if (!background_) {
        return;
    }
    background_->setCapInsets(engine::Rect(200, 135, 266, 555));
    // Keeps the width of the image and stretches only the height, to 957.
    background_->setPreferredSize(engine::Size(background_->getContentSize().width, 957.0f));
    background_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(background_, 0);
    const engine::Size bg = background_->getContentSize();
    titleFrame_ = engine::NineSliceSprite::create(UI_RES_TITLE);
    if (titleFrame_) {
        titleFrame_->setOpacity(0);
        titleFrame_->setPosition(bg.width / 2.0f, bg.height - UI_TITLE_POSY_DIFF);
        background_->addChild(titleFrame_, 4);
        const engine::Size frame = titleFrame_->getContentSize();
        title_ = UIResMgr::creatLabel("daily_trophy", Title_FontSize, title_color_1,
                                      static_cast<int>(frame.width * title_scale), 0);
        if (title_) {
            title_->setOutline(outline_color_b1, 2);
            title_->setPosition(frame.width / 2.0f, frame.height * 0.6f);
            titleFrame_->addChild(title_, 4);
        }
    }
    closeButton_ = UIResMgr::createButton(
        UI_RES_CLOSE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toBcakMenuItem(sender, event); });
    if (closeButton_) {
        // Placed from the top right corner of the background, so it follows if the background
        // changes size.
        closeButton_->setPosition(engine::Vec2(bg.width, bg.height) + UI_POS_CLOSE_DIFF_B);
        background_->addChild(closeButton_, 5);
    }
}

void UI_ChallengeTableViewLayer::LoadContentView() {
    selectionNodes_.clear();
    tableSize_ = engine::Size(600.0f, 576.0f);
    // Without a background or a frame tableHolder_ stays null, and makeTable then makes no list.
    if (!background_) {
        return;
    }
    const engine::Size bg = background_->getContentSize();
    contentFrame_ = engine::NineSliceSprite::create("UI/challenge/dikuang.png");
    if (!contentFrame_) {
        return;
    }
    contentFrame_->setPreferredSize(engine::Size(600.0f, 616.0f));
    contentFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    contentFrame_->setPosition(bg.width / 2.0f, bg.height - 123.0f);
    background_->addChild(contentFrame_);
    const engine::Size frame = contentFrame_->getContentSize();
    tableHolder_ = engine::NineSliceSprite::create("UI/challenge/dikuang.png");
    if (!tableHolder_) {
        return;
    }
    tableHolder_->setPreferredSize(tableSize_);
    // Only a transparent parent that gives the table its place and size.
    tableHolder_->setOpacity(0);
    // The frame is 616 high and the holder 576. Moving the centre up by 20, to 328, brings the
    // holder's top level with the frame's, 328 + 288 = 616, and leaves 40 free at the bottom.
    tableHolder_->setPosition(frame.width / 2.0f, frame.height / 2.0f + 20.0f);
    contentFrame_->addChild(tableHolder_);

    // Touches just above and below the list's window stop there instead of scrolling rows hidden
    // behind the frame.
    ZTUI::ZTPopLayer* above = ZTUI::ZTPopLayer::create();
    above->setIsSelfDismiss(false);
    above->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    above->setContentSize(engine::Size(630.0f, 250.0f));
    above->setColor(engine::Color3B(255, 0, 0));
    // At opacity 0 the red is not seen; the layer is there for its touches.
    above->setOpacity(0);
    // Its lower edge lies on the upper edge of the list window.
    above->setPosition(0.0f, tableSize_.height);
    tableHolder_->addChild(above, 1);
    // The height of the holder's lower edge above this layer's origin, so the lower blocker
    // reaches from the list down to the bottom of the layer. The holder must already be attached
    // to its parents for this conversion to be right.
    const float below = convertToNodeSpace(tableHolder_->convertToWorldSpace(engine::Vec2())).y;
    ZTUI::ZTPopLayer* under = ZTUI::ZTPopLayer::create();
    under->setIsSelfDismiss(false);
    under->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    under->setContentSize(engine::Size(630.0f, below));
    under->setColor(engine::Color3B(255, 0, 0));
    under->setOpacity(0);
    under->setPosition(0.0f, -below);
    tableHolder_->addChild(under, 1);
}

// Gathers what the panel shows for a month without touching a widget, so the first build and a
// later refresh give the same texts and picture.
UI_ChallengeTableViewLayer::Detail UI_ChallengeTableViewLayer::detailOf(int year, int month) {
    const int won = StatisticsMgr::getInstance()->getChallengeCount(year, month);
    const int days = calendar::getMonthAllDay(year, month);
    const challengerules::MonthTrophy trophy = challengerules::monthTrophy(won, days);
    Detail detail;
    detail.title =
        LocalizedMgr::getLocalizedString("chart_month_" + std::to_string(month)) + std::to_string(year);
    // The next goal is shown only while days are left to win and the rules name a further trophy.
    // With 10 of 30 days won and a next trophy, the text gets 10, 30, the wins needed and that
    // trophy's name; with 30 of 30 it is the completed text.
    if (days > won && trophy.nextKey) {
        detail.description =
            textformat::format(LocalizedMgr::getLocalizedString("daily_desc"), won, days, trophy.winsNeeded,
                               LocalizedMgr::getLocalizedString(trophy.nextKey));
    } else {
        detail.description = LocalizedMgr::getLocalizedString("daily_desc_complete");
    }
    detail.picture = ChallengeCalendarGrid::trophyPicture(month, trophy.image);
    return detail;
}

void UI_ChallengeTableViewLayer::showDetailedUI(int year, int month) {
    if (!background_) {
        return;
    }
    const Detail detail = detailOf(year, month);
    detailFrame_ = engine::NineSliceSprite::create("UI/challenge/dikuang1.png");
    if (!detailFrame_) {
        return;
    }
    const engine::Size bg = background_->getContentSize();
    detailFrame_->setPosition(bg.width / 2.0f, 140.0f);
    background_->addChild(detailFrame_, 1);
    const engine::Size panel = detailFrame_->getContentSize();
    glow_ = engine::Sprite::create("UI/challenge/daguang.png");
    if (glow_) {
        glow_->setPosition(126.0f, 140.0f);
        // Glow and trophy are children of the background, not of the panel, and share one centre.
        // The order 1, 2, 3 puts the panel at the back, then the glow, then the trophy.
        background_->addChild(glow_, 2);
    }
    trophy_ = engine::Sprite::create(detail.picture);
    if (trophy_) {
        trophy_->setPosition(126.0f, 140.0f);
        background_->addChild(trophy_, 3);
    }
    monthTitle_ = UIResMgr::creatLabel(detail.title, 32, normalFont_color_B1, 0, 0);
    if (monthTitle_) {
        monthTitle_->setDimensions(panel.width * 0.6f, 40.0f);
        monthTitle_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Title and description are centred at 65% of the panel's width, which leaves its left
        // side to the trophy.
        monthTitle_->setPosition(panel.width * 0.65f, panel.height * 0.82f);
        detailFrame_->addChild(monthTitle_, 2);
    }
    description_ = UIResMgr::creatStringLabel(detail.description, 32, 0, normalFont_color_B1, outline_color,
                                              2, shadow_color, engine::Size(0, -1));
    if (description_) {
        // Takes off the outline and shadow the label was just created with, leaving plain text.
        description_->removeAllEffects();
        description_->setDimensions(panel.width * 0.68f, panel.height * 0.6f);
        // A long translation is made smaller to fit the box instead of running out of it.
        description_->setOverflow(engine::Label::Overflow::Shrink);
        description_->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        description_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        description_->setPosition(panel.width * 0.65f, panel.height * 0.7f);
        detailFrame_->addChild(description_, 2);
    }
}

// Changes the widgets showDetailedUI made and creates none, so one that is missing stays missing.
void UI_ChallengeTableViewLayer::refreshDetailedUI(int year, int month) {
    const Detail detail = detailOf(year, month);
    if (trophy_) {
        trophy_->setTexture(detail.picture);
    }
    if (monthTitle_) {
        monthTitle_->setText(detail.title);
    }
    if (description_) {
        description_->setText(detail.description);
    }
}

void UI_ChallengeTableViewLayer::refreshSelect(int key) {
    for (size_t i = 0; i < selectionNodes_.size(); ++i) {
        engine::Node* node = selectionNodes_.at(i);
        if (engine::Node* mark = node->getChildByTag(100)) {
            mark->setVisible(node->getTag() == key);
        }
    }
    // A key divisible by 12 is December of the year before.
    const int year = key % 12 == 0 ? key / 12 - 1 : key / 12;
    // Key 24291 gives month 3 of 2024. Key 24288 leaves no remainder, so it gives month 12 of 2024
    // - 1 = 2023.
    const int month = key % 12 == 0 ? 12 : key % 12;
    refreshDetailedUI(year, month);
}

engine::TableView* UI_ChallengeTableViewLayer::makeTable() {
    if (!tableHolder_) {
        return nullptr;
    }
    engine::TableView* table = engine::TableView::create(this, tableSize_);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setSwallowsTouches(false);
    table->setTableDelegate(this);
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    tableHolder_->addChild(table);
    // Makes the table ask this layer for its rows, so the direction, delegate and fill order are
    // set first and initData must have run.
    table->reload();
    table->getContainer()->setLocalZOrder(-1);
    return table;
}

void UI_ChallengeTableViewLayer::createTableView() {
    table_ = makeTable();
}

void UI_ChallengeTableViewLayer::update(float) {
    if (tableCreated_) {
        return;
    }
    table_ = makeTable();
    // Set even when makeTable returned null, so a missing holder is not tried again on every
    // frame. Later calls return at the test above.
    tableCreated_ = true;
}

engine::Size UI_ChallengeTableViewLayer::tableCellSizeForIndex(engine::TableView*, long index) {
    const auto kind = rowIsTitle_.find(static_cast<int>(index));
    // A row the map does not know counts as a month row, the same choice tableCellAtIndex makes.
    return kind != rowIsTitle_.end() && kind->second ? kHeadingRow : kMonthRow;
}

engine::TableCell* UI_ChallengeTableViewLayer::tableCellAtIndex(engine::TableView* table, long index) {
    const int row = static_cast<int>(index);
    const auto found = rowEntries_.find(row);
    // A row without entries gets an empty list, and a month row then hides both its slots.
    const std::vector<ChallengeData> entries =
        found != rowEntries_.end() ? found->second : std::vector<ChallengeData>();
    const auto kind = rowIsTitle_.find(row);
    if (kind != rowIsTitle_.end() && kind->second) {
        auto* heading = dynamic_cast<UI_ChallengeTitleTableViewCell*>(
            table->takeReusableCell(UI_ChallengeTitleTableViewCell::kReuseId));
        if (!heading) {
            heading = UI_ChallengeTitleTableViewCell::create(row, entries);
        }
        if (heading) {
            heading->SetData(entries);
        }
        return heading;
    }
    auto* months = dynamic_cast<UI_ChallengeTableViewCell*>(
        table->takeReusableCell(UI_ChallengeTableViewCell::kReuseId));
    if (!months) {
        months = UI_ChallengeTableViewCell::create(row, entries);
    }
    if (months) {
        // Needed for a reused row, which still shows the months of its earlier place in the list.
        months->SetData(entries);
    }
    return months;
}

long UI_ChallengeTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return rowCount_;
}

void UI_ChallengeTableViewLayer::toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // Only a finger lifted on the button closes the list; other control events are ignored.
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The shell runs the whole close; ExitFinishCall has an empty body, so this layer adds nothing
    // at its end.
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(); });
}
