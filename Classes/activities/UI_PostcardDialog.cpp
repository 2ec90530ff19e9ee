/*
 * Builds the postcard screen and answers its buttons. init turns the activity's level flags into
 * the records of the three postcards, then has the table fill its cells from them. pageIndex_ says
 * which record the count, the dots and the action button show; a drag and the action button both
 * change it through moveToPage, which keeps it in step with the pages' resting offset. A tapped
 * piece arrives through refreshSelectedState and changes nextLevel_, the 0-based level that the
 * start button plays. The records and nextLevel_ have to be set before createTableView, because
 * the cells are painted from them.
 */
#include "activities/UI_PostcardDialog.h"

#include <fmt/format.h>

#include "activities/PostcardTableView.h"
#include "activities/UI_GuideDialog.h"
#include "activities/UI_PostcardRewardDialog.h"
#include "activities/UI_PostcardTableViewCell.h"
#include "activity/ActivityData.h"
#include "activity/ActivityManager.h"
#include "activity/EActivityType.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/PostcardRules.h"
#include "app/ScrollRules.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kBrown(135, 69, 21, 255);
constexpr float kSnapSeconds = 0.2f;
constexpr int kInterstitialToken = 18;
constexpr const char* kButtonSound = "sound/button.mp3";

// Gives the middle of a node in its own coordinates, which is what a child's position is measured
// in: for a node of 80 × 60 a child goes to (40, 30).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// With 4 of 9 levels won the text is "4/9".
std::string progressText(const PostcardData& card) {
    return fmt::format("{0}/{1}", card.wonCount, card.levelCount);
}

}  // namespace

UI_PostcardDialog::UI_PostcardDialog() {
    // The cells report a tapped piece through PostcardPieceChooser::instance, so the dialog
    // constructed last receives the taps.
    instance = this;
}

UI_PostcardDialog* UI_PostcardDialog::create(bool showReward, bool returnToHall) {
    return engine::createObject<UI_PostcardDialog>(showReward, returnToHall);
}

// The order matters here: buildFrame makes the holder and the labels, the records come next, then
// the table that shows them, and the page is placed last. Widgets whose picture or label could not
// be made stay null and are skipped.
bool UI_PostcardDialog::init(bool showReward, bool returnToHall) {
    if (!Layer::init()) {
        return false;
    }
    visibleSize_ = kSizeDevice;
    setContentSize(kSizeDevice);
    showReward_ = showReward;
    returnToHall_ = returnToHall;
    ActivityManager* activity = ActivityManager::instance();
    activityId_ = activity->getID();
    DialogShell::open(this);
    buildFrame();

    // The time left is taken from the clock once, as end minus now cut to whole seconds; from then
    // on update counts it down by itself.
    timeLeft_ =
        static_cast<int>(static_cast<double>(activity->getEndTime()) - activity->getNowTime(activityId_));
    if (timeLabel_) {
        timeLabel_->setText(ActivityManager::GetActivityTimeString(timeLeft_));
    }
    // Without activity data the rules get an empty list of flags, so the screen still opens.
    const ActivityData* progress = activity->getCurrActivityData();
    const postcardrules::Progress records =
        postcardrules::progressOf(progress ? progress->levelFlags : std::vector<int>());
    records_ = records.cards;
    pageIndex_ = records.page;
    currentIndex_ = records.current;
    nextLevel_ = records.nextLevel;
    // Runs while pageIndex_ may still lie past the last postcard. That does no harm, as the table
    // reads the records by cell index and not by page.
    createTableView();

    // Every level won and no postcard just completed: the last postcard shows, completed.
    pageIndex_ = postcardrules::openingPage(pageIndex_, showReward_);
    if (showReward_) {
        // Copied into the callback, so the reward names the postcard shown at opening even if the
        // player swipes to another one within the half second.
        const int completed = pageIndex_;
        // Bound to the dialog: gone with it, never after it.
        scheduleOnce(
            [completed](float) {
                ZTUtilities::addToRunningScene(UI_PostcardRewardDialog::create(completed), kRewardZ);
            },
            0.5f, kRewardKey);
    }
    // The resting offset of the opening page, set without a slide. Later drags are measured from
    // it, so it has to match the offset given to the pages.
    pageOffset_ = scrollrules::pageOffset(pageIndex_, kPageWidth);
    if (pages_) {
        pages_->setContentOffset(engine::Vec2(pageOffset_, 0.0f));
    }
    // Indexes the records with pageIndex_ unchecked, so it has to follow openingPage, which
    // settles the page; the member's starting value of 3 would be one past the end.
    refreshUI();

    if (ZTUtilities::IsTestMode("testButton") && frame_) {
        if (engine::ControlButton* test = UIResMgr::createButton(
                UI_BUTTON_GREEN_SMALL,
                [this](engine::Ref* sender, engine::ControlEvent event) { toTestMenuItem(sender, event); })) {
            const engine::Size frame = frame_->getContentSize();
            test->setPosition(frame.width / 2.0f, frame.height + 100.0f);
            frame_->addChild(test, 2);
            engine::Label* label = engine::Label::createWithSystemFont("TestButton ", "Arial", 30.0f);
            label->setPosition(centreOf(test));
            test->addChild(label);
        }
    }
    // This delay is 0.1 s longer than the reward's, so when both are due the reward is added first
    // and the guide after it.
    if (!GameDataService::getGameInstance()->getFirstShowActionGuide(kActivityPostcard)) {
        // Bound to the dialog: gone with it, never after it; and none when the help button has
        // shown the guide meanwhile.
        scheduleOnce(
            [](float) {
                if (!GameDataService::getGameInstance()->getFirstShowActionGuide(kActivityPostcard)) {
                    ZTUtilities::addToRunningScene(UI_GuideDialog::create(kActivityPostcard));
                }
            },
            0.6f, kGuideKey);
    }
    // Drives update on each frame; without it the time left would stand still.
    scheduleUpdate();
    DialogShell::popIn(this);
    return true;
}

// Lays out the fixed widgets as children of frame_, most of them at fractions of its size, so they
// move along with the frame when the dialog pops in. Without the frame's picture nothing is made,
// and holder_ and the labels stay null, which createTableView, update and refreshUI check for.
void UI_PostcardDialog::buildFrame() {
    frame_ = engine::NineSliceSprite::create("UI/activity/postcard/diban.png");
    if (!frame_) {
        return;
    }
    frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();
    const float w = frame.width;
    const float h = frame.height;

    ActivityManager* activity = ActivityManager::instance();
    if (engine::Label* title = UIResMgr::creatLabel(activity->getActivityName(activityId_), Title_FontSize,
                                                    title_color_1, static_cast<int>(0.52f * w), 0)) {
        title->setOutline(outline_color_b1, 2);
        title->setPosition(0.5f * w, h - 78.0f);
        frame_->addChild(title);
    }
    if (engine::Label* subtitle = UIResMgr::creatLabel("activity_times", 32, kBrown, 0, 0)) {
        subtitle->setPosition(0.5f * w, 0.84f * h + 2.0f);
        frame_->addChild(subtitle);
    }
    if (engine::Sprite* bar = engine::Sprite::create("UI/activity/postcard/tiao.png")) {
        bar->setPosition(0.5f * w, 0.8f * h - 4.0f);
        frame_->addChild(bar, 2);
        const engine::Size size = bar->getContentSize();
        if (engine::Sprite* clock = engine::Sprite::create("UI/activity/postcard/clock.png")) {
            clock->setPosition(0.1f * size.width, 0.5f * size.height);
            bar->addChild(clock);
        }
        // Starts empty, because the time left is worked out only after buildFrame; init then
        // writes the first text.
        timeLabel_ =
            UIResMgr::creatLabel("", 28, white_color, static_cast<int>(0.8f * visibleSize_.width), 0);
        if (timeLabel_) {
            timeLabel_->setOutline(outline_color, 2);
            timeLabel_->setPosition(0.6f * size.width, 0.5f * size.height);
            bar->addChild(timeLabel_);
        }
    }
    if (engine::ControlButton* help = UIResMgr::createButton(
            "UI/activity/postcard/bangzhu.png",
            [this](engine::Ref* sender, engine::ControlEvent event) { toGuideMenuItem(sender, event); })) {
        help->setPosition(0.15f * w, 0.8f * h - 4.0f);
        frame_->addChild(help);
    }
    if (engine::Sprite* icon = engine::Sprite::create("UI/activity/postcard/tubiao.png")) {
        icon->setPosition(0.78f * w, 0.8f * h - 6.0f);
        frame_->addChild(icon);
    }
    progressLabel_ = UIResMgr::creatLabel("", 28, kBrown, 0, 0);
    if (progressLabel_) {
        progressLabel_->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        // Anchored at its left edge, a little right of the icon's centre, so a longer count such
        // as 10/12 grows to the right, away from the icon.
        progressLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        progressLabel_->setPosition(0.82f * w, 0.8f * h - 4.0f);
        frame_->addChild(progressLabel_);
    }
    holder_ = engine::Sprite::create("UI/activity/postcard/pintudi.png");
    if (holder_) {
        // The holder's own picture is transparent: it serves as the parent and the origin of the
        // pages.
        holder_->setOpacity(0);
        holder_->setPosition(0.5f * w, 515.0f);
        frame_->addChild(holder_);
    }
    if (engine::ControlButton* close = UIResMgr::createButton(
            UI_RES_CLOSE,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); })) {
        close->setPosition(engine::Vec2(w, h) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(close);
    }
    // The dots stand 30 apart around the middle: for k = 0, 1, 2 the shift is -30, 0 and +30. Each
    // carries a marker, of which refreshUI leaves just the shown page's visible. If a dot is
    // missing, its marker slot stays null.
    for (int k = 0; k < kPostcards; ++k) {
        engine::Sprite* dot = engine::Sprite::create("UI/activity/postcard/yuan.png");
        if (!dot) {
            continue;
        }
        dot->setPosition(0.5f * w - 30.0f + 30.0f * static_cast<float>(k), 0.2f * h - 5.0f);
        frame_->addChild(dot);
        markers_[static_cast<size_t>(k)] = engine::Sprite::create("UI/activity/postcard/yuan1.png");
        if (markers_[static_cast<size_t>(k)]) {
            markers_[static_cast<size_t>(k)]->setPosition(centreOf(dot));
            dot->addChild(markers_[static_cast<size_t>(k)]);
        }
    }
    if (engine::ControlButton* action = UIResMgr::createButton(
            UI_BUTTON_GREEN,
            [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); })) {
        action->setPosition(0.5f * w, 120.0f);
        frame_->addChild(action);
        const engine::Size button = action->getContentSize();
        // "button_ok" is a first text; refreshUI replaces it with the one that fits the shown
        // postcard.
        actionLabel_ =
            UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(0.8f * button.width),
                                 static_cast<int>(0.8f * button.height));
        if (actionLabel_) {
            actionLabel_->setOutline(outline_color, 2);
            actionLabel_->setPosition(0.5f * button.width, textInbuttonPty_B * button.height);
            action->addChild(actionLabel_);
        }
    }
}

// Needs holder_ from buildFrame and the filled records. Without a holder or a table pages_ stays
// null, and the rest of the dialog works without pages.
void UI_PostcardDialog::createTableView() {
    if (!holder_) {
        return;
    }
    pages_ = PostcardTableView::create(this, engine::Size(kPageWidth, kPageHeight));
    if (!pages_) {
        return;
    }
    pages_->setGuideDialog(this);
    pages_->setDirection(engine::ScrollView::Direction::Horizontal);
    pages_->setPosition(-5.0f, 0.0f);
    pages_->setTableDelegate(this);
    pages_->setSwallowsTouches(false);
    holder_->addChild(pages_, 1);
    // Comes after the delegate and the direction are set, since loading the cells depends on both.
    pages_->reload();
    pages_->getContainer()->setLocalZOrder(-1);
}

engine::Size UI_PostcardDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(kPageWidth, kPageHeight);
}

// Hands out a used cell when there is one; the cast gives null both for no cell and for one of
// another type, and then a new cell is made. SetData runs in either case, because a used cell
// still shows its former postcard: one that showed postcard 0 and returns for index 2 is repainted
// entirely. The range check guards the access to records_.
engine::TableCell* UI_PostcardDialog::tableCellAtIndex(engine::TableView* table, long index) {
    const int i = static_cast<int>(index);
    auto* cell = dynamic_cast<UI_PostcardTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_PostcardTableViewCell::create(i);
    }
    if (cell && i >= 0 && i < kPostcards) {
        cell->SetData(i, nextLevel_, records_[static_cast<size_t>(i)]);
    }
    return cell;
}

long UI_PostcardDialog::numberOfCellsInTableView(engine::TableView*) {
    return kPostcards;
}

// Adds up the frame times and takes one from timeLeft_ when a second is reached. Below zero the
// count goes on but the label is left alone, so it stays at the text for 0.
void UI_PostcardDialog::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < 1.0f) {
        return;
    }
    elapsed_ = 0.0f;
    --timeLeft_;
    if (timeLeft_ >= 0 && timeLabel_) {
        timeLabel_->setText(ActivityManager::GetActivityTimeString(timeLeft_));
    }
}

// Takes a 0-based level: index 4 makes the start button play level 5. The cell has already moved
// its mark, so nothing is redrawn here.
void UI_PostcardDialog::refreshSelectedState(int levelIndex) {
    nextLevel_ = levelIndex;
}

// Changes the page and its resting offset together, because checkTableViewPos measures the next
// drag from pageOffset_. The page must be 0 to 2, as refreshUI uses it as an index. The count,
// dots and button switch at once, while the pages are still sliding.
void UI_PostcardDialog::moveToPage(int page) {
    pageIndex_ = page;
    pageOffset_ = scrollrules::pageOffset(pageIndex_, kPageWidth);
    if (pages_) {
        pages_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
    }
    refreshUI();
}

void UI_PostcardDialog::checkTableViewPos() {
    if (!pages_) {
        return;
    }
    // The drag is the present offset less the resting one: pages at -700 with a resting offset of
    // -596 were dragged by -104. When the rule keeps the same page, moveToPage still runs and
    // slides the pages back into place.
    moveToPage(
        scrollrules::pageAfterDrag(pageIndex_, pages_->getContentOffset().x - pageOffset_, kPostcards));
}

void UI_PostcardDialog::scrollToRow(int page, bool animated) {
    if (page < 0 || page >= kPostcards || !pages_) {
        return;
    }
    pageOffset_ = scrollrules::pageOffset(page, kPageWidth);
    if (animated) {
        pages_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
    } else {
        pages_->setContentOffset(engine::Vec2(pageOffset_, 0.0f));
    }
}

// Repaints what lies outside the table from the shown postcard's record. It has to follow every
// change of pageIndex_, or the dots and the button would speak of another postcard.
void UI_PostcardDialog::refreshUI() {
    const PostcardData& card = records_[static_cast<size_t>(pageIndex_)];
    if (progressLabel_) {
        progressLabel_->setText(progressText(card));
    }
    for (int k = 0; k < kPostcards; ++k) {
        if (markers_[static_cast<size_t>(k)]) {
            markers_[static_cast<size_t>(k)]->setVisible(k == pageIndex_);
        }
    }
    if (actionLabel_) {
        // The size is put back to 46 before the text changes, so each text starts from the same
        // size whatever the one before it was.
        actionLabel_->setFontSize(46.0f);
        actionLabel_->setText(LocalizedMgr::getLocalizedString(postcardrules::actionKey(card)));
    }
}

// The shown postcard's record decides what the button does, so the same button starts a level or
// just turns the page. A tap during the closing fade is ignored, so a dialog on its way out starts
// no game.
void UI_PostcardDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect(kButtonSound);
    const postcardrules::Action action = postcardrules::actionOf(records_[static_cast<size_t>(pageIndex_)]);
    if (action == postcardrules::Action::Start) {
        // Kept alive while it starts the game it has just left.
        engine::RefPtr<UI_PostcardDialog> self(this);
        // Levels are counted from 1 in the game and from 0 here: nextLevel_ 0 starts level 1.
        const int level = nextLevel_ + 1;
        removeFromParent();
        ActivityManager::instance()->enterActivityGame(level);
        playInterAd();
        return;
    }
    // The other actions change only the page: a locked postcard leads to currentIndex_, a
    // completed one onward from pageIndex_.
    moveToPage(postcardrules::pageAfterAction(action, pageIndex_, currentIndex_));
}

void UI_PostcardDialog::playInterAd() {
    ZTUtilities::playStartInterAd(kInterstitialToken);
}

void UI_PostcardDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // A dialog closed before its guide or reward came brings neither, though it fades a moment longer.
    unschedule(kGuideKey);
    unschedule(kRewardKey);
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

// Runs at the end of the close and ignores both arguments. The hall scene is created only for a
// dialog opened from a game.
void UI_PostcardDialog::exitFinishCall(int, const std::string&) {
    if (returnToHall_) {
        UI_Creator::createHallScene(1);
    }
}

// Opens the guide on request, whether or not it has been shown before, unlike the timed one in
// init.
void UI_PostcardDialog::toGuideMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect(kButtonSound);
    ZTUtilities::addToRunningScene(UI_GuideDialog::create(kActivityPostcard));
}

void UI_PostcardDialog::toTestMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect(kButtonSound);
    // Keeps the dialog, and the button whose handler is running, alive past removeFromParent until
    // the method returns.
    engine::RefPtr<UI_PostcardDialog> self(this);
    // Comes before the new dialog is created, because that one reads the level flags in its init.
    ActivityManager::instance()->endLevel(nextLevel_ + 1);
    removeFromParent();
    ZTUtilities::addToRunningScene(UI_PostcardDialog::create(false, false));
}
