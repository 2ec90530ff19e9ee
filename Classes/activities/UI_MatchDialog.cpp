/*
 * Builds the ranking match's screen and plays the player's change of place. init reads the lists
 * with intData, loadScrollView makes a table that starts at the old place, and refreshUI compares
 * the old and new place of the shown tab. If the move can be shown, createActionCell hides the
 * real row and slides a copy while the table scrolls; finishMove then shows the row and frees the
 * controls. A change of tab takes the same path with the other list. moving_ ties these steps
 * together: it blocks the tabs and keeps the own row hidden in cells filled during the move.
 */
#include "activities/UI_MatchDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/UI_GuideDialog.h"
#include "activities/UI_MatchTableViewCell.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

UI_MatchDialog* UI_MatchDialog::instance = nullptr;

namespace {

// Only the dialog's own code reads it, while the dialog lives; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_MatchDialog::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_MatchDialog::instance = nullptr; });

// The chosen tab's label has this colour and no outline, the other one has kOtherColour and an
// outline. init sets that look for the total tab, and showTab swaps it.
constexpr engine::Color4B kSelectedColour(135, 69, 21, 255);
constexpr engine::Color4B kOtherColour(254, 203, 140, 255);
constexpr engine::Color4B kPlaceColour(111, 47, 0, 255);
constexpr engine::Color4B kRowColour(135, 69, 21, 255);
// The interstitial placement of a game started from an activity dialog.
constexpr int kInterstitialToken = 18;
constexpr float kGuideDelay = 0.6f;
// The guide of the ranking match.
constexpr int kMatchGuide = 1;
// Both tabs use this picture twice: for the transparent item that takes the touch and for the
// highlight drawn over it.
constexpr const char* kTab = "UI/hall/collection/anniu.png";

// Turns a tab number into the sort type, which is also the index into places_. The two numberings
// differ: tab 1 (total) gives 1, but tab 2 (best) gives 0. Any number other than kBestTab counts
// as total.
int sortIndex(int tab) {
    return tab == UI_MatchDialog::kBestTab ? kMatchSortBest : kMatchSortTotal;
}

// Puts the menu's origin on its parent's origin, so the item inside can be placed in the frame's
// coordinates. Returns null if the menu cannot be made, and the callers then add nothing.
engine::Menu* menuOf(engine::ImageMenuItem* item) {
    engine::Menu* menu = engine::Menu::create({item});
    if (menu) {
        menu->setPosition(0.0f, 0.0f);
        menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    }
    return menu;
}

}  // namespace

UI_MatchDialog::UI_MatchDialog() {
    instance = this;
}

UI_MatchDialog* UI_MatchDialog::create() {
    return engine::createObject<UI_MatchDialog>();
}

void UI_MatchDialog::playInterAd() {
    ZTUtilities::playStartInterAd(kInterstitialToken);
}

bool UI_MatchDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    visibleSize_ = kSizeDevice;
    setContentSize(kSizeDevice);
    ActivityManager* activity = ActivityManager::instance();
    activityId_ = activity->getID();
    activityName_ = activity->getActivityName(activityId_);
    resId_ = activity->getActivityResId(activityId_);
    DialogShell::open(this);
    tab_ = kTotalTab;

    frame_ = engine::NineSliceSprite::create("UI/activity/match/diban.png");
    // The controls and the table hang on the frame. Without it their pointers stay null, which is
    // why the later methods test them before use.
    if (frame_) {
        frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
        addChild(frame_, 2);
        const engine::Size frame = frame_->getContentSize();
        if (engine::Label* title = UIResMgr::creatLabel(activityName_, Title_FontSize, title_color_1,
                                                        static_cast<int>(title_scale * frame.width), 0)) {
            title->setOutline(outline_color_b1, 2);
            title->setPosition(frame.width * 0.5f, frame.height - 78.0f);
            frame_->addChild(title);
        }
        if (engine::Sprite* bar = engine::Sprite::create("UI/activity/match/daojishitiao.png")) {
            bar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            bar->setPosition(0.0f, frame.height * 0.82f - 6.0f);
            frame_->addChild(bar, 2);
            // The end time is made a double first, so the subtraction runs in floating point and
            // is narrowed to int once, at the end. update counts the result down.
            timeLeft_ = safenumbers::toInt(static_cast<double>(activity->getEndTime()) -
                                           activity->getNowTime(activityId_));
            const engine::Size size = bar->getContentSize();
            timeLabel_ = UIResMgr::creatLabel(ActivityManager::GetActivityTimeString(timeLeft_), 28,
                                              white_color, static_cast<int>(visibleSize_.width * 0.8f), 0);
            if (timeLabel_) {
                timeLabel_->setOutline(outline_color, 2);
                timeLabel_->setPosition(size.width * 0.5f, size.height * 0.56f);
                bar->addChild(timeLabel_);
            }
        }
        if (engine::ControlButton* help = UIResMgr::createButton(
                "UI/activity/postcard/bangzhu.png", [this](engine::Ref* sender, engine::ControlEvent event) {
                    toGuideMenuItem(sender, event);
                })) {
            help->setPosition(frame.width * 0.87f, frame.height * 0.82f);
            frame_->addChild(help);
        }
        closeButton_ = UIResMgr::createButton(
            UI_RES_CLOSE,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
        if (closeButton_) {
            closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
            frame_->addChild(closeButton_);
        }
        const float stripY = frame.height * 0.75f;
        if (engine::Sprite* strip = engine::Sprite::create("UI/hall/collection/tiao.png")) {
            strip->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            strip->setPosition(frame.width * 0.5f, stripY);
            frame_->addChild(strip, 2);
        }
        const float tabY = stripY - 38.0f;
        totalItem_ = engine::ImageMenuItem::create(kTab, kTab,
                                                   [this](engine::Ref* sender) { toTotalMenuItem(sender); });
        if (totalItem_) {
            // The item only takes the touch. totalHighlight_ shows the same picture at the same
            // spot, one layer higher.
            totalItem_->setOpacity(0);
            totalItem_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            // The tabs overlap a little in the middle. In a frame 600 wide this one ends at 302
            // and the best tab starts at 298.
            totalItem_->setPosition(frame.width * 0.5f + 2.0f, tabY);
            if (engine::Menu* menu = menuOf(totalItem_)) {
                frame_->addChild(menu, 5);
            }
        }
        totalHighlight_ = engine::Sprite::create(kTab);
        if (totalHighlight_) {
            totalHighlight_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            totalHighlight_->setPosition(frame.width * 0.5f + 2.0f, tabY);
            frame_->addChild(totalHighlight_, 6);
        }
        totalLabel_ = UIResMgr::creatLabel("activity_title5", 36, kSelectedColour, 160, 0);
        if (totalLabel_) {
            totalLabel_->setPosition(frame.width * 0.28f, tabY);
            frame_->addChild(totalLabel_, 6);
        }
        bestItem_ = engine::ImageMenuItem::create(kTab, kTab,
                                                  [this](engine::Ref* sender) { toBestMenuItem(sender); });
        if (bestItem_) {
            bestItem_->setOpacity(0);
            bestItem_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            bestItem_->setPosition(frame.width * 0.5f - 2.0f, tabY);
            if (engine::Menu* menu = menuOf(bestItem_)) {
                frame_->addChild(menu, 5);
            }
        }
        bestHighlight_ = engine::Sprite::create(kTab);
        if (bestHighlight_) {
            bestHighlight_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            bestHighlight_->setPosition(frame.width * 0.5f - 2.0f, tabY);
            // The dialog opens on the total tab, so the best tab starts without its highlight.
            bestHighlight_->setVisible(false);
            frame_->addChild(bestHighlight_, 6);
        }
        bestLabel_ = UIResMgr::creatLabel("activity_title7", 36, kOtherColour, 160, 0);
        if (bestLabel_) {
            bestLabel_->setOutline(outline_color, 2);
            bestLabel_->setPosition(frame.width * 0.72f, tabY);
            frame_->addChild(bestLabel_, 6);
        }
        redDotSprite_ = engine::Sprite::create("UI/common/yuandian.png");
        if (redDotSprite_) {
            redDotSprite_->setPosition(frame.width * 0.88f, stripY - 5.0f);
            // Hidden for now: redDot_ is worked out by intData, which runs after the controls are
            // built.
            redDotSprite_->setVisible(false);
            frame_->addChild(redDotSprite_, 6);
        }
        if (engine::ControlButton* done = UIResMgr::createButton(
                UI_BUTTON_GREEN,
                [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); })) {
            done->setPosition(frame.width * 0.5f, 120.0f);
            frame_->addChild(done);
            const engine::Size button = done->getContentSize();
            if (engine::Label* label =
                    UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(button.width * 0.8f),
                                         static_cast<int>(button.height * 0.8f))) {
                label->setOutline(outline_color, 2);
                label->setPosition(button.width * 0.5f, button.height * textInbuttonPty_B);
                done->addChild(label);
            }
        }
    }
    // The order matters: loadScrollView needs the rows and the start row from intData, and
    // refreshUI measures the start of the slide from the table that loadScrollView has placed.
    intData();
    loadScrollView();
    refreshUI();
    if (redDotSprite_) {
        redDotSprite_->setVisible(redDot_);
    }
    if (!GameDataService::getGameInstance()->getFirstShowActionGuide(kMatchGuide)) {
        // Scheduled on the dialog: a dialog that has gone opens no guide.
        scheduleOnce(
            [this](float) {
                // The dialog is still alive while its close animation runs, so the timer can fire
                // then; the guide must not open over a dialog that is leaving.
                if (!shell_.isClosing()) {
                    openGuide();
                }
            },
            kGuideDelay, "openGuide");
    }
    scheduleUpdate();
    DialogShell::popIn(this);
    return true;
}

// Takes copies of both lists and works out the old and new place in each. The total list becomes
// the shown one, matching the tab set in init.
void UI_MatchDialog::intData() {
    MatchGameManager* match = MatchGameManager::getInstance();
    byTotal_ = match->getPlayerDatas(kMatchSortTotal);
    byBest_ = match->getPlayerDatas(kMatchSortBest);
    places_[kMatchSortTotal] =
        matchscreen::readPlaces(byTotal_, match->getSelfMatchGameOrder(kMatchSortTotal), false);
    places_[kMatchSortBest] =
        matchscreen::readPlaces(byBest_, match->getSelfMatchGameOrder(kMatchSortBest), true);
    const matchscreen::Places& best = places_[kMatchSortBest];
    // A smaller number is a better place: 3 now against 5 before lights the dot, 5 against 3 does
    // not.
    redDot_ = best.current < best.previous;
    shown_ = byTotal_;
    // Places count from 1 and rows from 0, so an old place of 12 opens the table at row 11.
    moveFromRow_ = places_[kMatchSortTotal].previous - 1;
}

int UI_MatchDialog::getPlace(int tab) const {
    return places_[sortIndex(tab)].current;
}

int UI_MatchDialog::getPreviousPlace(int tab) const {
    return places_[sortIndex(tab)].previous;
}

// Replaces the whole list panel, and with it the table. Both pointers are cleared before the new
// panel is made, so a failed creation leaves null and not a pointer to a removed node.
void UI_MatchDialog::loadScrollView() {
    if (!frame_) {
        return;
    }
    if (listPanel_) {
        listPanel_->removeFromParent();
        listPanel_ = nullptr;
        table_ = nullptr;
    }
    listPanel_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (!listPanel_) {
        return;
    }
    listPanel_->setContentSize(engine::Size(matchscreen::kRowWidth, matchscreen::kViewHeight));
    // The panel is a transparent holder. The table and the sliding copy are both its children, so
    // their positions can be compared directly.
    listPanel_->setOpacity(0);
    listPanel_->setPosition(frame_->getContentSize().width * 0.5f, 460.0f);
    frame_->addChild(listPanel_);
    createTableView();
}

void UI_MatchDialog::createTableView() {
    table_ = engine::TableView::create(this, engine::Size(matchscreen::kRowWidth, matchscreen::kViewHeight));
    if (!table_) {
        return;
    }
    table_->setTableDelegate(this);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setPosition(0.0f, 0.0f);
    table_->setSwallowsTouches(false);
    table_->setFillOrder(engine::TableView::FillOrder::TopDown);
    listPanel_->addChild(table_, 1);
    table_->reload();
    // Set after reload, once the table has its rows. It starts at the old place, so the player
    // sees the move begin there.
    table_->setContentOffset(engine::Vec2(0.0f, getCellPos(moveFromRow_)));
}

long UI_MatchDialog::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<long>(shown_.size());
}

engine::Size UI_MatchDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(matchscreen::kRowWidth, matchscreen::kRowHeight);
}

// Takes a cell the table no longer needs, or makes one if there is none or it has another type.
// Either way SetData fills it anew, so nothing from its former row is kept. The result is null if
// creation fails.
engine::TableCell* UI_MatchDialog::tableCellAtIndex(engine::TableView* table, long index) {
    auto* cell = dynamic_cast<UI_MatchTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_MatchTableViewCell::create(static_cast<int>(index));
    }
    if (cell && index >= 0 && index < static_cast<long>(shown_.size())) {
        // moving_ is handed on so that the own row, if its cell is filled while the table scrolls,
        // stays hidden under the sliding copy.
        cell->SetData(static_cast<int>(index), tab_, shown_[static_cast<size_t>(index)], moving_);
    }
    return cell;
}

// Plays the change of place of the shown tab, if there is one. With 8 as the previous and 5 as the
// current place, 5 is stored and the copy slides from 8 to 5; with equal places nothing happens.
void UI_MatchDialog::refreshUI() {
    matchscreen::Places& places = places_[sortIndex(tab_)];
    if (places.previous == places.current) {
        return;
    }
    // The place is stored when its move starts, also when the list cannot show the move.
    const int from = places.previous;
    const int to = places.current;
    // from must be read before this line. Making the two equal means that coming back to this tab
    // neither plays the move again nor starts at the old place.
    places.previous = places.current;
    MatchGameManager::getInstance()->setSelfMatchGameOrder(to, static_cast<MatchSortType>(sortIndex(tab_)));
    if (matchscreen::moveRuns(from, to, rows())) {
        // Set before createActionCell, so that cells filled from here on already hide the own row.
        moving_ = true;
        createActionCell(from, to);
    } else if (table_ && to >= 1 && to <= rows()) {
        // A move that cannot be shown becomes a jump to the new place. Place 0, used while the
        // player is not found, fails the range test and leaves the table where it is.
        table_->setContentOffset(engine::Vec2(0.0f, getCellPos(to - 1)));
    }
}

// Locks or frees scrolling, closing and both tabs for the time of the slide. The help and OK
// buttons are not affected.
void UI_MatchDialog::setControlsEnabled(bool enabled) {
    if (table_) {
        table_->setTouchEnabled(enabled);
    }
    if (closeButton_) {
        closeButton_->setEnabled(enabled);
    }
    if (totalItem_) {
        totalItem_->setEnabled(enabled);
    }
    if (bestItem_) {
        bestItem_->setEnabled(enabled);
    }
}

// Lays out the slide as one sequence run by the copy: a short wait, a slight growth, the moves
// with the table's scroll, the handover to the real row, and the shrinking and removal of the
// copy.
void UI_MatchDialog::createActionCell(int from, int to) {
    if (!table_ || !listPanel_) {
        return;
    }
    setControlsEnabled(false);
    // The cell's position within the content plus the scroll offset is its position in the view.
    // With the cell at y 900 and an offset of -600 it is 300. The table sits at the panel's
    // origin, so this also holds for the copy on the panel.
    const engine::Vec2 cell = table_->positionOfCell(from - 1) + table_->getContentOffset();
    const engine::Vec2 start = cell + engine::Vec2(matchscreen::kBarCentre.x, matchscreen::kBarCentre.y);
    // A null result is fine here: if the target row gets its cell only later, SetData hides it
    // because moving_ is set.
    if (auto* target = dynamic_cast<UI_MatchTableViewCell*>(table_->cellAtIndex(to - 1))) {
        target->setCellVisible(false);
    }
    engine::Sprite* copy = createMoveCell(to, start);
    const matchscreen::Slot slot = matchscreen::targetSlot(to);
    target_ = engine::Vec2(slot.x, slot.y);
    const matchscreen::MoveTiming timing = matchscreen::moveTiming(from, to, start.y);
    const float m = timing.total;
    const float u = timing.step;
    const engine::Vec2 middle(matchscreen::kMiddleSlot.x, matchscreen::kMiddleSlot.y);
    const float scrollTo = getCellPos(to - 1);
    engine::TableView* table = table_;
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(0.2f),
                                                 engine::ScaleTo::create(0.1f, 1.1f)};
    // With both moves the copy goes to the middle slot, waits there during the scroll and then
    // goes on to its target. With only the first move it goes to the target directly.
    if (timing.firstMove) {
        steps.push_back(engine::MoveTo::create(u, timing.endMove ? middle : target_));
    }
    // The scroll runs on the table and not in this sequence, so the call returns at once. The
    // delay that follows has the same length and makes the copy wait: with m = 1.0 and u = 0.3
    // both last 0.7 seconds.
    steps.push_back(engine::Call::create(
        [table, scrollTo, m, u] { table->setContentOffsetOverTime(engine::Vec2(0.0f, scrollTo), m - u); }));
    steps.push_back(engine::Delay::create(m - u));
    if (timing.endMove) {
        steps.push_back(engine::MoveTo::create(u, target_));
    }
    // The real row is shown while the copy still covers it. If the copy went first, the list would
    // show a gap for a moment.
    steps.push_back(engine::Call::create([this, to] { finishMove(to); }));
    steps.push_back(engine::Delay::create(0.1f));
    steps.push_back(engine::ScaleTo::create(0.1f, 1.0f));
    steps.push_back(engine::RemoveSelf::create());
    if (copy) {
        copy->runAction(engine::Sequence::create(steps));
    } else {
        // Without a copy no sequence runs, so the controls locked above have to be freed here.
        finishMove(to);
    }
}

// Undoes what the start of the slide changed: the hidden row, moving_ and the locked controls.
void UI_MatchDialog::finishMove(int to) {
    if (table_) {
        if (auto* cell = dynamic_cast<UI_MatchTableViewCell*>(table_->cellAtIndex(to - 1))) {
            cell->setCellVisible(true);
        }
    }
    moving_ = false;
    // This enables the item of the chosen tab too; a tap on it has no effect, because the tab
    // handlers compare with tab_ first.
    setControlsEnabled(true);
}

// Builds the picture that slides, from the row at the new place, so it already shows the new
// number while it leaves the old place. place must lie within 1 to rows(), as it indexes shown_.
engine::Sprite* UI_MatchDialog::createMoveCell(int place, const engine::Vec2& start) {
    if (place < 1 || place > rows() || !listPanel_) {
        return nullptr;
    }
    engine::Sprite* bar = engine::Sprite::create("UI/activity/match/tiao1.png");
    if (!bar) {
        return nullptr;
    }
    const MatchPlayerData& data = shown_[static_cast<size_t>(place - 1)];
    bar->setPosition(start);
    // Far above the table, which is on layer 1, so the copy passes over the other rows.
    listPanel_->addChild(bar, 255);
    const engine::Size size = bar->getContentSize();
    float medalWidth = 0.0f;
    const int medal = matchscreen::medal(place);
    // A medal of 0 means that the place has none; medalWidth then stays 0.
    if (medal > 0) {
        if (engine::Sprite* icon =
                engine::Sprite::create(fmt::format("UI/activity/res/{0}/icon_{1}.png", resId_, medal))) {
            icon->setPosition(size.width * 0.09f - 2.0f, size.height * 0.5f);
            bar->addChild(icon);
            medalWidth = icon->getContentSize().width;
        }
    }
    if (engine::Label* label = UIResMgr::creatLabel(std::to_string(place), 36, kPlaceColour,
                                                    static_cast<int>(medalWidth * 0.8f), 0)) {
        label->setDimensions(medalWidth * 0.8f, 40.0f);
        label->setPosition(size.width * 0.09f - 2.0f, size.height * 0.55f);
        bar->addChild(label);
    }
    if (engine::Label* name = UIResMgr::creatLabel("rank_name", 34, kRowColour, 0, 0)) {
        name->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(size.width * 0.18f, size.height * 0.52f);
        bar->addChild(name);
    }
    const float score = tab_ == kTotalTab ? data.totle_score : data.best_score;
    if (engine::Label* label = UIResMgr::creatLabel(
            ZTUtilities::getScoreString(safenumbers::toInt(score), false), 34, kRowColour, 0, 0)) {
        label->setAlignment(engine::TextHAlignment::Right, engine::TextVAlignment::Center);
        label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        label->setPosition(size.width * 0.95f, size.height * 0.52f);
        bar->addChild(label);
    }
    return bar;
}

// Switches the look of the tabs and the list behind them, then rebuilds the table and plays the
// move of the new tab if it is still due. Callers make sure that no slide is running.
void UI_MatchDialog::showTab(int tab) {
    ZTUtilities::playEffect("sound/button.mp3");
    tab_ = tab;
    const bool total = tab_ == kTotalTab;
    if (totalItem_) {
        totalItem_->setEnabled(!total);
    }
    if (bestItem_) {
        bestItem_->setEnabled(total);
    }
    if (totalHighlight_) {
        totalHighlight_->setVisible(total);
    }
    if (bestHighlight_) {
        bestHighlight_->setVisible(!total);
    }
    engine::Label* selected = total ? totalLabel_ : bestLabel_;
    engine::Label* other = total ? bestLabel_ : totalLabel_;
    if (selected) {
        selected->setTextColor(kSelectedColour);
        selected->removeOutline();
    }
    if (other) {
        other->setTextColor(kOtherColour);
        other->setOutline(outline_color, 2);
    }
    // Opening the best tab counts as having seen its news, so the dot goes and showTab does not
    // bring it back.
    if (!total && redDotSprite_) {
        redDotSprite_->setVisible(false);
    }
    // The rows and the start row must be in place before loadScrollView, since the new table reads
    // them while it loads.
    shown_ = total ? byTotal_ : byBest_;
    moveFromRow_ = places_[sortIndex(tab_)].previous - 1;
    loadScrollView();
    // Comes last because a slide locks both tab items, overriding the states set above until
    // finishMove.
    refreshUI();
}

void UI_MatchDialog::toTotalMenuItem(engine::Ref*) {
    // A change of tab during a slide would remove the panel together with the copy, and the
    // sequence would never reach finishMove.
    if (tab_ != kTotalTab && !moving_) {
        showTab(kTotalTab);
    }
}

void UI_MatchDialog::toBestMenuItem(engine::Ref*) {
    if (tab_ != kBestTab && !moving_) {
        showTab(kBestTab);
    }
}

void UI_MatchDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    // An OK press during the close animation is dropped, so a dialog that is already leaving
    // starts no game.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Held while it leaves: the game starts after the dialog has gone.
    engine::RefPtr<UI_MatchDialog> self(this);
    removeFromParent();
    ZTUtilities::GoToGame();
    playInterAd();
}

void UI_MatchDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // The event is tested first, so a touch of another kind does not begin the close. If
    // beginClose refuses, neither the notification nor the animation follows.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(EVENT_MATCHCLOSE);
    DialogShell::runClose(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_MatchDialog::toGuideMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    openGuide();
}

void UI_MatchDialog::openGuide() {
    ZTUtilities::addToRunningScene(UI_GuideDialog::create(kMatchGuide));
}

// Gathers frame times until at least one second has come together, then takes one off the time
// left.
void UI_MatchDialog::update(float dt) {
    secondAccumulator_ += dt;
    if (secondAccumulator_ < 1.0f) {
        return;
    }
    secondAccumulator_ = 0.0f;
    --timeLeft_;
    // The counter may go on below zero, but the label is no longer changed then: after a countdown
    // it keeps the text for 0.
    if (timeLeft_ >= 0 && timeLabel_) {
        timeLabel_->setText(ActivityManager::GetActivityTimeString(timeLeft_));
    }
}

engine::Vec2 UI_MatchDialog::getMoveCellPos(int place) const {
    const matchscreen::Slot slot = matchscreen::targetSlot(place);
    return engine::Vec2(slot.x, slot.y);
}

// The offset that matchscreen gives for a row, counted from 0, in a list of the shown length. The
// start position, the slide's scroll and the jump all use it, so they agree on where a row comes
// to rest.
float UI_MatchDialog::getCellPos(int row) const {
    return matchscreen::middleOffset(row, rows());
}

void UI_MatchDialog::scrollToRow(int row, bool animated) {
    if (!table_) {
        return;
    }
    const engine::Vec2 offset(0.0f, getCellPos(row));
    if (animated) {
        table_->setContentOffsetOverTime(offset, 0.2f);
    } else {
        table_->setContentOffset(offset);
    }
}
