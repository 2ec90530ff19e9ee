/*
 * Shows the collection page: a panel with two tabs, challenge months (subTab_ 1) and activity
 * postcards (subTab_ 2), above one scrolling table. The init...Data methods turn the stored data
 * into maps from row number to entries plus a row count, and the table's callbacks read the set
 * that subTab_ selects. A tab tap changes subTab_, restyles the titles and has loadScrollView
 * throw the old table away and build a new one. The first table is not built in init but on the
 * first update.
 */
#include "hall/UI_HallPageCollection.h"

#include <algorithm>

#include "activities/UI_CollectionTableViewCell.h"
#include "activity/ActivityManager.h"
#include "app/CollectionRows.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "daily/UI_ChallengeTableViewCell.h"
#include "daily/UI_ChallengeTitleTableViewCell.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

const engine::Color4B kActiveColour(135, 69, 21, 255);
const engine::Color4B kInactiveColour(254, 203, 140, 255);
const engine::Color4B kEmptyColour(122, 60, 15, 255);
// Observers are matched by this exact string, so they have to register under the same spelling.
constexpr const char* kTipsChanged = "EVENT_ACTIVITY_TIPSCAHNGE";
constexpr float kTitleRowHeight = 80.0f;
constexpr float kRowHeight = 330.0f;

void postTipsChanged() {
    engine::NotificationCenter::getInstance()->postNotification(kTipsChanged);
}

// A reused cell of the kind, or a new one, showing the row's entries (none for a row not listed). A new
// cell shows them from its init.
template <typename Cell, typename Entry>
engine::TableCell* rowCell(engine::TableView* table, int row, const std::map<int, std::vector<Entry>>& rows) {
    const auto found = rows.find(row);
    const std::vector<Entry> entries = found != rows.end() ? found->second : std::vector<Entry>();
    // The cast also gives null when the table has no cell to reuse, so both cases end in a new
    // cell.
    auto* cell = dynamic_cast<Cell*>(table->takeReusableCell(Cell::kReuseId));
    if (!cell) {
        return Cell::create(row, entries);
    }
    // A reused cell still shows the row it served before, so it is given the entries even when
    // there are none.
    cell->SetData(entries);
    return cell;
}

}  // namespace

UI_HallPageCollection* UI_HallPageCollection::create(const engine::Size& size) {
    return engine::createObject<UI_HallPageCollection>(size);
}

bool UI_HallPageCollection::init(const engine::Size& size) {
    if (!PageNode::init()) {
        return false;
    }
    setContentSize(size);
    panel_ = engine::NineSliceSprite::create("UI/hall/collection/diban.png");
    if (panel_) {
        // The smaller ratio wins, so the panel fits in both directions: a page of 750 × 891 gives
        // min(0.9, 1.0), a scale of 0.9.
        panel_->setScale(std::min(size.height / 990.0f, size.width / 750.0f));
        panel_->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(panel_);
        // The panel's own unscaled size. Its children are placed in these units and shrink or grow
        // with the panel.
        const engine::Size w = panel_->getContentSize();
        strip_ = engine::Sprite::create("UI/hall/collection/tiao.png");
        const float stripY = w.height - 34.0f;
        if (strip_) {
            strip_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            strip_->setPosition(w.width * 0.5f, stripY);
            panel_->addChild(strip_, 2);
        }
        const char* button = "UI/hall/collection/anniu.png";
        // Both states use the same picture; which tab is active is shown by the button's opacity,
        // 255 or 0.
        challengeItem_ =
            engine::ImageMenuItem::create(button, button, [this](engine::Ref*) { toChallengeMenuItem(); });
        postcardItem_ =
            engine::ImageMenuItem::create(button, button, [this](engine::Ref*) { toPostcardMenuItem(); });
        if (challengeItem_ && postcardItem_) {
            challengeItem_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            // This button's right edge lies 2 past the middle and the other's left edge 2 before
            // it, so they overlap by 4 and leave no gap.
            challengeItem_->setPosition(w.width * 0.5f + 2.0f, stripY - 38.0f);
            challengeItem_->setOpacity(255);
            engine::Menu* first = engine::Menu::create({challengeItem_});
            first->setPosition(0.0f, 0.0f);
            first->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            panel_->addChild(first, 5);
            postcardItem_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            postcardItem_->setPosition(w.width * 0.5f - 2.0f, challengeItem_->getPositionY());
            // The opacities and title colours set here match subTab_ 1, as init does not call
            // styleTitles. Both buttons are still enabled at this point, and a tap on the active
            // one is ignored by the check in its handler.
            postcardItem_->setOpacity(0);
            engine::Menu* second = engine::Menu::create({postcardItem_});
            second->setPosition(0.0f, 0.0f);
            second->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            panel_->addChild(second, 5);
        }
        challengeTitle_ = UIResMgr::creatLabel("challenge_title", 30, kActiveColour, 160, 0);
        challengeTitle_->removeAllEffects();
        challengeTitle_->setPosition(w.width * 0.28f, stripY - 38.0f);
        panel_->addChild(challengeTitle_, 6);
        postcardTitle_ = UIResMgr::creatLabel("activity_title0", 30, kInactiveColour, 160, 0);
        postcardTitle_->setOutline(outline_color, 2);
        postcardTitle_->setPosition(w.width * 0.72f, stripY - 38.0f);
        panel_->addChild(postcardTitle_, 6);
        postcardDot_ = engine::Sprite::create("UI/common/yuandian.png");
        if (postcardDot_) {
            postcardDot_->setPosition(w.width * 0.88f, stripY - 5.0f);
            postcardDot_->setVisible(ActivityManager::instance()->getIsTips());
            panel_->addChild(postcardDot_, 6);
        }
    }
    subTab_ = 1;
    initChallengeData();
    initPostcardData();
    tableBuilt_ = false;
    scheduleUpdate();
    return true;
}

void UI_HallPageCollection::update(float) {
    // The update stays scheduled, so the flag is what limits this to one build. Later tables come
    // from the tab taps.
    if (!tableBuilt_) {
        loadScrollView(false);
        tableBuilt_ = true;
    }
}

// Reads both lists again, since a new month may have begun or a reward been added since the last
// visit.
void UI_HallPageCollection::onPageEnter() {
    left_ = false;
    initChallengeData();
    initPostcardData();
    // Cleared before the notification goes out, so that an observer reading the flag finds it
    // already down.
    GameDataService::getGameInstance()->setIsGetOneCup(false);
    postTipsChanged();
}

void UI_HallPageCollection::onPageExit() {
    left_ = true;
}

void UI_HallPageCollection::initChallengeData() {
    const double start = GameDataService::getGameInstance()->getStartChallengeTime();
    // A stored time may be any number; it is held within the range of epoch seconds.
    const nimbo::Sta::Date from = nimbo::Sta::localDate(safenumbers::toSeconds(start));
    const nimbo::Sta::Date today =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    currentYear_ = today.year;
    currentMonth_ = today.month;
    // The months run from the stored start of the challenge to today, both taken as local dates.
    challenges_ = collectionrows::challengeMonths(from, today);
    collectionrows::ChallengeRows rows = collectionrows::challengeRows(challenges_);
    // The entries, the title flags and the count describe the same rows and have to be replaced
    // together; otherwise the table would ask for rows that the maps do not hold.
    challengeRows_ = std::move(rows.entries);
    rowIsTitle_ = std::move(rows.isTitle);
    challengeRowCount_ = rows.count;
}

void UI_HallPageCollection::initPostcardData() {
    ActivityManager* activities = ActivityManager::instance();
    // This runs again on each page entry, so without the clear every postcard would be listed once
    // more.
    postcards_.clear();
    for (const ARewardData& reward : activities->getAllRewardData()) {
        CollectionData entry;
        entry.resId = activities->getActivityResId(reward.getActId());
        entry.name = activities->getActivityName(reward.getActId());
        entry.level = reward.getLvl();
        entry.date = ActivityManager::ConvertDoubleDateToString(reward.getTime());
        postcards_.push_back(entry);
    }
    postcardRows_ = collectionrows::pairRows(postcards_);
    // The table counts rows, not postcards, so the number is taken from the grouped map.
    postcardRowCount_ = static_cast<int>(postcardRows_.size());
    hasPostcards_ = !postcards_.empty();
}

// Makes the look of both tabs follow subTab_, which therefore has to be set before the call.
void UI_HallPageCollection::styleTitles() {
    const bool challenge = subTab_ == 1;
    engine::Label* active = challenge ? challengeTitle_ : postcardTitle_;
    engine::Label* inactive = challenge ? postcardTitle_ : challengeTitle_;
    if (challengeItem_ && postcardItem_) {
        // The active tab's button is disabled, so only the other one takes taps.
        challengeItem_->setEnabled(!challenge);
        postcardItem_->setEnabled(challenge);
        challengeItem_->setOpacity(challenge ? 255 : 0);
        postcardItem_->setOpacity(challenge ? 0 : 255);
    }
    // The labels are checked apart from the buttons because either pair can be missing without the
    // other.
    if (active && inactive) {
        active->setTextColor(kActiveColour);
        // The outline was put on while this title was the inactive one and has to come off again.
        active->removeAllEffects();
        inactive->setTextColor(kInactiveColour);
        inactive->setOutline(outline_color, 2);
    }
}

void UI_HallPageCollection::toChallengeMenuItem() {
    if (subTab_ == 1) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Set first, because styleTitles and loadScrollView both read it.
    subTab_ = 1;
    GameDataService::getGameInstance()->setIsGetOneCup(false);
    postTipsChanged();
    styleTitles();
    loadScrollView(false);
}

void UI_HallPageCollection::toPostcardMenuItem() {
    if (subTab_ == 2) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    subTab_ = 2;
    // Opening the postcards counts as having seen them: the tip is cleared, its dot hidden, and
    // only then are the observers told.
    ActivityManager::instance()->setActivityTips(false);
    if (postcardDot_) {
        postcardDot_->setVisible(false);
    }
    postTipsChanged();
    styleTitles();
    loadScrollView(false);
}

// Replaces the content below the tabs, with the table or with a hint when there are no postcards.
// Without a panel it does nothing.
void UI_HallPageCollection::loadScrollView(bool) {
    if (!panel_) {
        return;
    }
    if (container_) {
        // The table is a child of the container and leaves with it, so both pointers are dropped
        // together.
        container_->removeFromParentAndCleanup(true);
        container_ = nullptr;
        table_ = nullptr;
    }
    viewSize_ = engine::Size(600.0f, 700.0f);
    container_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (!container_) {
        return;
    }
    const engine::Size w = panel_->getContentSize();
    // The frame picture itself is not to be seen; the container serves to place the content and
    // give it its size.
    container_->setOpacity(0);
    container_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    container_->setPosition(w.width * 0.5f, w.height - 155.0f);
    container_->setPreferredSize(viewSize_);
    panel_->addChild(container_);
    if (postcards_.empty() && subTab_ == 2) {
        const engine::Size box = container_->getContentSize();
        engine::Sprite* icon = engine::Sprite::create("UI/hall/collection/postcard/icon.png");
        if (!icon) {
            return;
        }
        icon->setPosition(box.width * 0.5f, box.height * 0.65f);
        container_->addChild(icon);
        engine::Label* text = UIResMgr::creatLabel("activity_card_tips5", 40, kEmptyColour, 0, 0);
        text->setDimensions(560.0f, 110.0f);
        // The text is a child of the icon, so it is centred on the icon's width and stands 80
        // below its lower edge.
        text->setPosition(icon->getContentSize().width * 0.5f, -80.0f);
        icon->addChild(text);
        // No table is made in this case, and table_ stays null.
        return;
    }
    createTableView();
}

// Fills the container with a table of its size. This page is both the table's data source and its
// delegate.
void UI_HallPageCollection::createTableView() {
    if (!container_) {
        return;
    }
    table_ = engine::TableView::create(this, viewSize_);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setFillOrder(engine::TableView::FillOrder::TopDown);
    table_->setTableDelegate(this);
    table_->setSwallowsTouches(false);
    table_->setPosition(0.0f, 0.0f);
    container_->addChild(table_);
    // Comes after the direction, the fill order and the delegate are set, since the reload lays
    // out the rows through the callbacks below.
    table_->reload();
    table_->getContainer()->setLocalZOrder(-1);
}

long UI_HallPageCollection::numberOfCellsInTableView(engine::TableView*) {
    return subTab_ == 1 ? challengeRowCount_ : postcardRowCount_;
}

engine::Size UI_HallPageCollection::tableCellSizeForIndex(engine::TableView*, long index) {
    // Only the challenge tab mixes heights: a title followed by two month rows takes 80 + 330 +
    // 330 = 740, more than the 700 in view, so it scrolls.
    if (subTab_ == 1) {
        // A row the map does not know counts as a month row from now on.
        const auto kind = rowIsTitle_.emplace(static_cast<int>(index), false).first;
        return engine::Size(600.0f, kind->second ? kTitleRowHeight : kRowHeight);
    }
    return engine::Size(600.0f, kRowHeight);
}

// Picks the cell class by tab and row kind. Each class is reused under its own id, so a title cell
// is not handed out for a month row.
engine::TableCell* UI_HallPageCollection::tableCellAtIndex(engine::TableView* table, long index) {
    const int row = static_cast<int>(index);
    if (subTab_ == 2) {
        return rowCell<UI_CollectionTableViewCell>(table, row, postcardRows_);
    }
    if (subTab_ != 1) {
        return nullptr;
    }
    const auto kind = rowIsTitle_.find(row);
    // A row without a flag becomes a month cell, which agrees with the height given to it above.
    if (kind != rowIsTitle_.end() && kind->second) {
        return rowCell<UI_ChallengeTitleTableViewCell>(table, row, challengeRows_);
    }
    return rowCell<UI_ChallengeTableViewCell>(table, row, challengeRows_);
}
