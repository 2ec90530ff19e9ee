/*
 * Shows the outcome of an ended activity as pages the player swipes through inside a frame. init
 * first takes a snapshot of the result (form, medals, page count, art folder), builds the widgets
 * from it, creates the page view and then ends the activity, so whatever is drawn later has to
 * come from the snapshot. The page view asks this object for its cells and, at the end of a drag,
 * calls checkTableViewPos, which picks the page, starts the snap and refreshes marker and text.
 * Both buttons close through the shell, whose callback posts the notifications.
 */
#include "activities/UI_ActivityEndDialog.h"

#include "activities/ActivityEndTableView.h"
#include "activities/UI_ActivityEndTableViewCell.h"
#include "activity/ActivityData.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameConstants.h"
#include "app/MatchScreenRules.h"
#include "app/ScrollRules.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr engine::Color4B kTextColour(122, 60, 15, 255);
constexpr float kSnapSeconds = 0.2f;
constexpr const char* kDialogClosed = "EVENT_ACTIVITY_DIALOG_CLOSE";

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

}  // namespace

UI_ActivityEndDialog* UI_ActivityEndDialog::create(int form) {
    return engine::createObject<UI_ActivityEndDialog>(form);
}

bool UI_ActivityEndDialog::init(int form) {
    if (!Layer::init()) {
        return false;
    }
    visibleSize_ = kSizeDevice;
    setContentSize(kSizeDevice);
    form_ = form;
    DialogShell::open(this);
    ActivityManager* activity = ActivityManager::instance();
    // Read now and kept: ending the activity chooses the next one, while cells filled later still
    // need the art of this one.
    artFolder_ = activity->getActivityResId(activity->getID());
    if (form_ != 0) {
        shown_ = activityend::matchForm();
        MatchGameManager* match = MatchGameManager::getInstance();
        // One list for each sort order, so the player's medal on page 0 can differ from the one on
        // page 1.
        byTotal_ = match->getPlayerDatas(kMatchSortTotal);
        byBest_ = match->getPlayerDatas(kMatchSortBest);
        places_[0] = matchscreen::medal(matchscreen::finalPlace(byTotal_));
        places_[1] = matchscreen::medal(matchscreen::finalPlace(byBest_));
    } else {
        const ActivityData* record = activity->getCurrActivityData();
        // There may be no current record; postcardForm then gets null and has to cope without
        // flags.
        shown_ = activityend::postcardForm(record ? &record->levelFlags : nullptr);
    }
    completed_ = shown_.completed;
    pages_ = shown_.pages;

    frame_ = engine::NineSliceSprite::create("UI/activity/postcard/diban.png");
    // Without the frame no widget is built, pageHolder_ stays null and createTableView returns at
    // once, but the activity is still ended and init still succeeds.
    if (frame_) {
        frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
        addChild(frame_, 2);
        const engine::Size frame = frame_->getContentSize();
        title_ = UIResMgr::creatLabel(shown_.title, Title_FontSize, title_color_1,
                                      static_cast<int>(frame.width * 0.52f), 0);
        if (title_) {
            title_->setOutline(outline_color_b1, 2);
            title_->setPosition(frame.width / 2.0f, frame.height - 78.0f);
            frame_->addChild(title_);
        }
        pageHolder_ = engine::Sprite::create(UI_RES_DIALOG_INNER_FRAME);
        if (pageHolder_) {
            // The holder's own picture is made transparent; it serves as the box and parent of the
            // backdrop and the page view.
            pageHolder_->setOpacity(0);
            pageHolder_->setContentSize(engine::Size(kPageWidth, kPageHeight));
            pageHolder_->setPosition(frame.width / 2.0f, 580.0f);
            frame_->addChild(pageHolder_);
            if (engine::Sprite* backdrop = engine::Sprite::create("UI/activity/guide/yuan.png")) {
                backdrop->setPosition(kPageWidth / 2.0f, 400.0f);
                pageHolder_->addChild(backdrop);
            }
        }
        closeButton_ = UIResMgr::createButton(
            UI_RES_CLOSE,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
        if (closeButton_) {
            closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
            frame_->addChild(closeButton_);
        }
        // The second bound keeps i inside markers_, which has kMostPages entries; a page beyond
        // that would get no dot.
        for (int i = 0; i < pages_ && i < kMostPages; ++i) {
            engine::Sprite* dot = engine::Sprite::create("UI/activity/postcard/yuan.png");
            if (!dot) {
                // markers_[i] stays null for a missing dot, which refreshUI checks before use.
                continue;
            }
            // Two dots sit 30 to the left and right of the middle. Otherwise they start at -30 and
            // step by 30, so three pages give -30, 0 and +30. A single dot would be off centre,
            // but it is hidden below.
            const float x = pages_ == 2 ? frame.width / 2.0f + (static_cast<float>(i) - 0.5f) * 60.0f
                                        : frame.width / 2.0f - 30.0f + 30.0f * static_cast<float>(i);
            dot->setPosition(x, frame.height * 0.42f);
            dot->setVisible(pages_ > 1);
            frame_->addChild(dot);
            // The marker lies centred on its dot as a child; refreshUI shows the one that belongs
            // to the current page.
            markers_[i] = engine::Sprite::create("UI/activity/postcard/yuan1.png");
            if (markers_[i]) {
                markers_[i]->setPosition(centreOf(dot));
                dot->addChild(markers_[i]);
            }
        }
        timeOver_ = UIResMgr::creatLabel("activity_timeover", 36, kTextColour, 0, 0);
        if (timeOver_) {
            timeOver_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
            timeOver_->setPosition(frame.width * 0.52f, frame.height * 0.36f);
            timeOver_->setVisible(shown_.timeOver);
            frame_->addChild(timeOver_);
            if (engine::Sprite* clock = engine::Sprite::create("UI/activity/end/clock.png")) {
                // Anchored at the middle of its right edge, so the clock ends 10 units left of the
                // label whatever the clock's width.
                clock->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
                clock->setPosition(-10.0f, timeOver_->getContentSize().height / 2.0f - 2.0f);
                timeOver_->addChild(clock);
            }
        }
        // For a match this is a starting text: refreshUI replaces it with the one for the medal of
        // the current page.
        text_ = UIResMgr::creatLabel(shown_.text, 30, kTextColour, static_cast<int>(frame.width * 0.9f), 0);
        if (text_) {
            text_->setWrap(true);
            text_->setDimensions(frame.width * 0.85f, 110.0f);
            text_->setPosition(frame.width / 2.0f, frame.height * 0.28f);
            frame_->addChild(text_);
        }
        doneButton_ = UIResMgr::createButton(
            UI_BUTTON_GREEN,
            [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
        if (doneButton_) {
            doneButton_->setPosition(frame.width / 2.0f, 140.0f);
            frame_->addChild(doneButton_);
            const engine::Size button = doneButton_->getContentSize();
            doneLabel_ =
                UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(button.width * 0.8f),
                                     static_cast<int>(button.height * 0.8f));
            if (doneLabel_) {
                doneLabel_->setOutline(outline_color, 2);
                doneLabel_->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
                doneButton_->addChild(doneLabel_);
            }
        }
    }
    // The page view needs pageHolder_, and refreshUI needs the markers and the text label, so both
    // calls come after the widgets are built.
    createTableView();
    refreshUI();
    // The places above were read from the table from which the rewards are now written.
    activity->endActivity();
    DialogShell::popIn(this);
    return true;
}

int UI_ActivityEndDialog::getPlace(int page) const {
    // Two places exist, one for each match page. A postcard form leaves both at 0, and any other
    // index, such as a third postcard page, gives 0 instead of reading past the array.
    return page >= 0 && page < 2 ? places_[page] : 0;
}

void UI_ActivityEndDialog::createTableView() {
    if (!pageHolder_) {
        return;
    }
    pageView_ = ActivityEndTableView::create(this, engine::Size(kPageWidth, kPageHeight));
    if (!pageView_) {
        return;
    }
    pageView_->setGuideDialog(this);
    pageView_->setTableDelegate(this);
    pageView_->setDirection(engine::ScrollView::Direction::Horizontal);
    pageView_->setPosition(0.0f, 0.0f);
    // Touches on the pages are not kept from other widgets.
    pageView_->setSwallowsTouches(false);
    pageHolder_->addChild(pageView_, 1);
    // Loading comes after the delegate and direction are set. The data source callbacks read
    // form_, artFolder_, completed_, pages_ and places_, so init must have filled these before it
    // calls this method.
    pageView_->reload();
    pageView_->getContainer()->setLocalZOrder(-1);
    // With a single page there is nothing to drag to.
    pageView_->setTouchEnabled(pages_ > 1);
}

engine::Size UI_ActivityEndDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(kPageWidth, kPageHeight);
}

engine::TableCell* UI_ActivityEndDialog::tableCellAtIndex(engine::TableView* table, long index) {
    // The cast gives null when there is no cell to reuse or it is of another class, and a new one
    // is made. SetData runs either way: a reused cell may still show another page, and a new one
    // shows the hourglass.
    auto* cell = dynamic_cast<UI_ActivityEndTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_ActivityEndTableViewCell::create(static_cast<int>(index));
    }
    if (cell) {
        cell->SetData(static_cast<int>(index), form_, artFolder_, completed_,
                      getPlace(static_cast<int>(index)));
    }
    return cell;
}

long UI_ActivityEndDialog::numberOfCellsInTableView(engine::TableView*) {
    return pages_;
}

void UI_ActivityEndDialog::checkTableViewPos() {
    if (!pageView_) {
        return;
    }
    // The drag is measured from the resting offset of the last snap: with pageOffset_ 0 and the
    // content now at -200, dragged is -200.
    const float dragged = pageView_->getContentOffset().x - pageOffset_;
    page_ = scrollrules::pageAfterDrag(page_, dragged, pages_);
    // Outside pages 0 to 2 no snap starts and the content stays where it is. pageOffset_ takes the
    // target at once, not when the animation ends, so a drag that interrupts the snap is measured
    // from where the snap was heading.
    if (page_ >= 0 && page_ <= 2) {
        pageOffset_ = scrollrules::pageOffset(page_, kPageWidth);
        pageView_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
    }
    refreshUI();
}

void UI_ActivityEndDialog::refreshUI() {
    for (int i = 0; i < kMostPages; ++i) {
        if (markers_[i]) {
            markers_[i]->setVisible(i == page_);
        }
    }
    // A match has a text for each medal, so it changes with the page; a postcard collection keeps
    // the text set in init.
    if (form_ != 0 && text_) {
        text_->setText(LocalizedMgr::getLocalizedString(activityend::matchText(getPlace(page_))));
    }
}

void UI_ActivityEndDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_ActivityEndDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The button stays as it is while the dialog fades.
    shell_.close(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_ActivityEndDialog::exitFinishCall(int, const std::string&) {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(EVENT_ACTIVITY_TIPSCAHNGE);
    centre->postNotification(kDialogClosed);
}

void UI_ActivityEndDialog::scrollToRow(int page) {
    if (page < 0 || page > 2 || !pageView_) {
        return;
    }
    pageOffset_ = scrollrules::pageOffset(page, kPageWidth);
    pageView_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
}
