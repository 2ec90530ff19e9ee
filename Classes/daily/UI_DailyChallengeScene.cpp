/*
 * Runs the challenge calendar: a month grid, a trophy panel and a date strip with a start or
 * replay button. initInsetUI reads today's date first, has initBg build the fixed frame, and then
 * the refresh methods fill the panels, again after each change of month or day. previousMonth_ is
 * the only switch between the current month and the one before; the shown year and month are
 * derived from it. refreshDateUI stores the chosen date, which toStartGame hands to GameDelegate
 * before the game opens. Widgets that could not be created stay null, so most methods check before
 * using them.
 */
#include "daily/UI_DailyChallengeScene.h"

#include <string>

#include "analytics/TAData.h"
#include "app/Calendar.h"
#include "app/ChallengeRules.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameDelegate.h"
#include "bridge/QXAD.h"
#include "daily/UI_ChallengeGuideDialog.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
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
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kButtonSound = "sound/button.mp3";
constexpr const char* kCloseSound = "sound/close_button.mp3";
// Names the delayed guide call, so that toBcakMenuItem can cancel exactly the one that init
// scheduled.
constexpr const char* kGuideKey = "showChallengeGuideDialog";
// The interstitial placement of a challenge's start.
constexpr int kStartInterstitial = 18;

// The month number is part of the text key: 3 looks up "chart_month_3".
std::string monthName(int month) {
    return LocalizedMgr::getLocalizedString("chart_month_" + std::to_string(month));
}

// The centre in the node's own coordinates, for placing a child in its middle. The node must not
// be null.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

int playerLevel() {
    return GameDataService::getGameInstance()->getPlayerLevel();
}

// The start and replay buttons' caption.
void addCaption(engine::ControlButton* button, const char* key) {
    if (!button) {
        return;
    }
    const engine::Size size = button->getContentSize();
    engine::Label* caption = UIResMgr::creatTTFLabel(key, 38, white_color, 158, 52, true, false,
                                                     outline_color, 1, false, shadow_color, engine::Size());
    if (!caption) {
        return;
    }
    caption->setWrap(true);
    caption->setPosition(size.width / 2.0f, size.height * 0.6f);
    ZTUtilities::setOutline(caption, outline_color, 1);
    button->addChild(caption);
}

}  // namespace

// Points to the calendar constructed last, and is null when that one has been destroyed.
UI_DailyChallengeScene* UI_DailyChallengeScene::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_DailyChallengeScene::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_DailyChallengeScene::instance = nullptr; });
}  // namespace

UI_DailyChallengeScene::UI_DailyChallengeScene() {
    instance = this;
}

UI_DailyChallengeScene::~UI_DailyChallengeScene() {
    // A newer calendar may be constructed before this one is destroyed. The check keeps the old
    // destructor from wiping the newer pointer.
    if (instance == this) {
        instance = nullptr;
    }
    dayButtons_.clear();
}

UI_DailyChallengeScene* UI_DailyChallengeScene::create() {
    return engine::createObject<UI_DailyChallengeScene>();
}

// The widgets are built between DialogShell::open and popIn, so the opening animation starts on a
// filled dialog.
bool UI_DailyChallengeScene::init() {
    if (!Layer::init()) {
        return false;
    }
    finishPop_ = false;
    visibleSize_ = engine::Director::getInstance()->getWinSize();
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    GameDataService::getGameInstance()->setIsTodayChallenge(true);
    initInsetUI();
    QXAD::hideBanner();
    DialogShell::popIn(this);

    // The test button hangs above the frame's top edge and exists only in test mode;
    // toTestMenuItem is its handler.
    if (ZTUtilities::IsTestMode("testButton") && frame_) {
        if (engine::ControlButton* test =
                button(UI_BUTTON_GREEN_SMALL, &UI_DailyChallengeScene::toTestMenuItem)) {
            const engine::Size frame = frame_->getContentSize();
            test->setPosition(frame.width / 2.0f, frame.height + 100.0f);
            frame_->addChild(test, 2);
            engine::Label* label = engine::Label::createWithSystemFont("TestButton ", "Arial", 30.0f);
            label->setPosition(centreOf(test));
            test->addChild(label);
        }
    }
    // The guide is due while this flag is still false. The 0.6 s delay lets the calendar appear
    // first.
    if (!GameDataService::getGameInstance()->getIsFirstChallenge()) {
        // Bound to the calendar: gone with it, never after it.
        scheduleOnce([this](float dt) { showChallengeGuideDialog(dt); }, 0.6f, kGuideKey);
    }
    return true;
}

// Wraps a member function as the button's callback. The callback holds this, so a button made here
// must not outlive the calendar; those in this code are added below its frame. The result can be
// null, and callers check it.
engine::ControlButton* UI_DailyChallengeScene::button(
    const char* picture, void (UI_DailyChallengeScene::*handler)(engine::Ref*, engine::ControlEvent)) {
    return UIResMgr::createButton(picture, [this, handler](engine::Ref* sender, engine::ControlEvent event) {
        (this->*handler)(sender, event);
    });
}

// The year has to come from the same rule as the month, because the month before January belongs
// to the previous year: January 2024 leads back to December 2023.
int UI_DailyChallengeScene::shownYear() const {
    return previousMonth_ ? challengerules::previousMonth(todayYear_, todayMonth_).year : todayYear_;
}

int UI_DailyChallengeScene::shownMonth() const {
    return previousMonth_ ? challengerules::previousMonth(todayYear_, todayMonth_).month : todayMonth_;
}

void UI_DailyChallengeScene::initInsetUI() {
    dayButtons_.clear();
    // Read once for the life of the calendar, so passing midnight while it is open does not move
    // today. initBg and the refresh methods depend on these three fields, so they come first.
    const nimbo::Sta::Date today = nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
    todayYear_ = today.year;
    todayMonth_ = today.month;
    todayDay_ = today.day;
    initBg();
    refreshCalendarUI(todayYear_, todayMonth_);
    refreshCupUI(todayYear_, todayMonth_);
    // On some dates the rules open the calendar on the month before. The flag is set before the
    // refresh, since the arrows, the titles and the grid's last day all follow from it.
    if (challengerules::openingMonth(today).previous) {
        previousMonth_ = true;
        refreshInsetUI();
    }
}

// Brings everything that depends on the month in line with previousMonth_. One arrow is visible at
// a time: left on the current month, right on the previous one, so no other month can be reached.
void UI_DailyChallengeScene::refreshInsetUI() {
    const int year = shownYear();
    const int month = shownMonth();
    if (leftArrow_) {
        leftArrow_->setVisible(!previousMonth_);
    }
    if (rightArrow_) {
        rightArrow_->setVisible(previousMonth_);
    }
    if (monthTitle_) {
        monthTitle_->setText(monthName(month));
    }
    if (yearLabel_) {
        yearLabel_->setText(std::to_string(year));
    }
    refreshCalendarUI(year, month);
    refreshCupUI(year, month);
}

void UI_DailyChallengeScene::initBg() {
    frame_ = engine::NineSliceSprite::create("UI/challenge/diban.png");
    // Without the frame nothing below is created. The members stay null, and the refresh methods
    // skip their panels.
    if (!frame_) {
        return;
    }
    frame_->setCapInsets(engine::Rect(200, 135, 266, 555));
    const engine::Size own = frame_->getContentSize();
    frame_->setPreferredSize(engine::Size(own.width, own.height - 20.0f));
    frame_->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
    addChild(frame_, 2);
    // Read again after the preferred size is set, because the positions below are measured from
    // the shortened frame.
    const engine::Size frame = frame_->getContentSize();

    if (engine::Sprite* tab = ChallengeCalendarGrid::dressFrame(frame_)) {
        yearLabel_ = UIResMgr::creatLabel(std::to_string(todayYear_), Title_FontSize, title_color_1,
                                          static_cast<int>(tab->getContentSize().width * title_scale), 0);
        if (yearLabel_) {
            yearLabel_->setPosition(centreOf(tab));
            yearLabel_->setVisible(false);
            tab->addChild(yearLabel_);
        }
    }
    monthBar_ = engine::Sprite::create("UI/challenge/title.png");
    if (monthBar_) {
        monthBar_->setPosition(frame.width / 2.0f, frame.height - 150.0f);
        frame_->addChild(monthBar_, 3);
        const engine::Size bar = monthBar_->getContentSize();
        monthTitle_ = UIResMgr::creatLabel(monthName(todayMonth_), 30, title_color_1,
                                           static_cast<int>(bar.width * 0.6f), 0);
        if (monthTitle_) {
            monthTitle_->setOutline(outline_color_b1, 2);
            monthTitle_->setPosition(bar.width / 2.0f, 25.5f);
            monthBar_->addChild(monthTitle_, 2);
        }
        helpButton_ = button("UI/activity/postcard/bangzhu.png", &UI_DailyChallengeScene::toGuideMenuItem);
        if (helpButton_) {
            helpButton_->setPosition(-120.0f, bar.height / 2.0f);
            monthBar_->addChild(helpButton_);
        }
        // Both arrows share one handler, which just flips the month; their visibility decides
        // which direction the player sees.
        leftArrow_ = button("UI/challenge/left.png", &UI_DailyChallengeScene::toChangeMonth);
        if (leftArrow_) {
            leftArrow_->setPosition(bar.width * 0.1f - 4.0f, bar.height / 2.0f);
            leftArrow_->setVisible(!previousMonth_);
            monthBar_->addChild(leftArrow_);
        }
        rightArrow_ = button("UI/challenge/right.png", &UI_DailyChallengeScene::toChangeMonth);
        if (rightArrow_) {
            rightArrow_->setPosition(bar.width * 0.9f + 4.0f, bar.height / 2.0f);
            rightArrow_->setVisible(previousMonth_);
            monthBar_->addChild(rightArrow_);
        }
    }
    closeButton_ = button(UI_RES_CLOSE, &UI_DailyChallengeScene::toBcakMenuItem);
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(closeButton_, 1);
    }
    weekStrip_ = engine::NineSliceSprite::create("UI/challenge/tiao.png");
    if (weekStrip_) {
        // Anchored at the top edge, so its top stays 123 below the top of the frame whatever its
        // height.
        weekStrip_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        weekStrip_->setPosition(frame.width / 2.0f, frame.height - 123.0f);
        frame_->addChild(weekStrip_, 2);
    }
    trophyPanel_ = engine::NineSliceSprite::create("UI/challenge/tiao1.png");
    if (trophyPanel_) {
        trophyPanel_->setCapInsets(engine::Rect(44, 36, 480, 36));
        // The width stays as the picture has it and only the height is set, after the cap insets
        // that fix which part may stretch.
        trophyPanel_->setPreferredSize(engine::Size(trophyPanel_->getContentSize().width, 168.0f));
        trophyPanel_->setPosition(frame.width / 2.0f, 258.0f);
        frame_->addChild(trophyPanel_, 2);
    }
    datePanel_ = engine::Sprite::create("UI/challenge/tiao2.png");
    if (datePanel_) {
        datePanel_->setPosition(frame.width / 2.0f, 114.0f);
        frame_->addChild(datePanel_, 2);
    }
}

void UI_DailyChallengeScene::refreshCalendarUI(int year, int month) {
    monthDays_ = calendar::getMonthAllDay(year, month);
    if (!weekStrip_) {
        return;
    }
    // The last day that counts: the whole of a past month, but only up to today in the current
    // one. On the 12th it is 12; for a previous month of 30 days it is 30.
    const int bound = previousMonth_ ? monthDays_ : todayDay_;
    ChallengeCalendarGrid::GridOptions options;
    options.year = year;
    options.month = month;
    options.pastMonth = previousMonth_;
    options.todayDay = todayDay_;
    options.selectedDay = challengerules::selectedDay(year, month, bound);
    options.onDay = [this](engine::Ref* sender, engine::ControlEvent event) {
        toChooseWeekItem(sender, event);
    };
    // Fills dayButtons_ in day order, which toChooseWeekItem relies on: index 0 is day 1.
    days_ = ChallengeCalendarGrid::buildGrid(weekStrip_, options, dayButtons_);
    // The date strip gets the same day the grid was told to select, so the start button and the
    // marked day agree after a change of month.
    refreshDateUI(year, month, options.selectedDay);
}

void UI_DailyChallengeScene::refreshCupUI(int year, int month) {
    if (!trophyPanel_) {
        return;
    }
    // Decides whether the trophy button carries the red dot. toShowCupList clears the flag, so
    // later rebuilds come without it.
    newTrophy_ = GameDataService::getGameInstance()->getIsGetOneCup();
    ChallengeCalendarGrid::PanelOptions options;
    options.year = year;
    options.month = month;
    options.shownCount = StatisticsMgr::getInstance()->getChallengeCount(year, month);
    options.days = calendar::getMonthAllDay(year, month);
    options.redDot = newTrophy_;
    options.onTrophy = [this](engine::Ref* sender, engine::ControlEvent event) {
        toShowCupList(sender, event);
    };
    // Replaces the old set of widgets along with the panel's content; toShowCupList reaches the
    // current red dot through it.
    cup_ = ChallengeCalendarGrid::buildTrophyPanel(trophyPanel_, options);
}

void UI_DailyChallengeScene::refreshDateUI(int year, int month, int day) {
    // Stored before the panel check, so the chosen date is right even when there is no strip to
    // show it on.
    chosenYear_ = year;
    chosenMonth_ = month;
    chosenDay_ = day;
    if (!datePanel_) {
        return;
    }
    // The strip is rebuilt from nothing for each day. Its old children go here, so the pointers to
    // them are reset at once; a widget that then fails to load leaves null and not a stale
    // address.
    datePanel_->removeAllChildren();
    dateFrame_ = dateCrown_ = nullptr;
    dateLabel_ = nullptr;
    startButton_ = replayButton_ = nullptr;
    const engine::Size panel = datePanel_->getContentSize();
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    const bool won = stats->getIsChallenge(year, month, day);

    dateFrame_ = engine::Sprite::create("UI/challenge/jiangbeik.png");
    if (dateFrame_) {
        dateFrame_->setPosition(74.0f, panel.height / 2.0f);
        dateFrame_->setOpacity(0);
        datePanel_->addChild(dateFrame_, 3);
        // One picture stands for a day not yet won; a won day gets one of two others, depending on
        // getSameDayChallenge.
        const char* crown = !won                                           ? "UI/challenge/hglogo3.png"
                            : stats->getSameDayChallenge(year, month, day) ? "UI/challenge/hglogo1.png"
                                                                           : "UI/challenge/hglogo2.png";
        dateCrown_ = engine::Sprite::create(crown);
        if (dateCrown_) {
            dateCrown_->setScale(0.3f);
            dateCrown_->setPosition(centreOf(dateFrame_));
            dateFrame_->addChild(dateCrown_, 3);
        }
    }
    dateLabel_ = UIResMgr::creatLabel(monthName(month) + " " + std::to_string(day), 36, normalFont_color_B1,
                                      static_cast<int>(panel.width * 0.3f), 0);
    if (dateLabel_) {
        dateLabel_->setPosition(panel.width * 0.42f, panel.height * 0.525f);
        dateLabel_->setDimensions(panel.width * 0.3f, 60.0f);
        datePanel_->addChild(dateLabel_, 2);
    }
    // Both buttons share this spot and the same handler. Whether the day was won decides which of
    // them is visible.
    const engine::Vec2 buttonAt(panel.width * 0.83f - 15.0f, panel.height * 0.5f - 2.0f);
    startButton_ = button(UI_BUTTON_GREEN_SMALL, &UI_DailyChallengeScene::toStartGame);
    replayButton_ = button(UI_BUTTON_BLUE_SMALL, &UI_DailyChallengeScene::toStartGame);
    for (const auto& made :
         {std::make_pair(startButton_, "button_go"), std::make_pair(replayButton_, "button_replay")}) {
        if (!made.first) {
            continue;
        }
        made.first->setZoomOnPress(1.1f);
        made.first->setPosition(buttonAt);
        addCaption(made.first, made.second);
        datePanel_->addChild(made.first, 2);
    }
    if (startButton_) {
        startButton_->setVisible(!won);
    }
    if (replayButton_) {
        replayButton_->setVisible(won);
    }
}

int UI_DailyChallengeScene::defaultDay(int year, int month, int days) const {
    // The days argument matters for the previous month only; in the current month the search is
    // bounded by today, the same limit as in refreshCalendarUI.
    return challengerules::latestUnwonDay(year, month, previousMonth_ ? days : todayDay_);
}

int UI_DailyChallengeScene::getWeekDay(int year, int month, int day) const {
    return challengerules::weekDay(year, month, day);
}

void UI_DailyChallengeScene::toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // beginClose is tested second, so only a completed tap can start the close; other touch events
    // return before reaching it.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    TAData::SendEventButton(playerLevel(), TaEventBtnType::ChallengeClose);
    // A calendar closed before its guide came never brings it.
    unschedule(kGuideKey);
    // In this mode the way out is the hall scene instead of the close animation. runClose is not
    // reached, so the button is disabled and the sound played here.
    if (finishPop_) {
        UIResMgr::disableButton(sender);
        ZTUtilities::playEffect(kCloseSound);
        UI_Creator::createHallScene(1);
        return;
    }
    DialogShell::runClose(this, sender, kCloseSound);
}

void UI_DailyChallengeScene::toGuideMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::addToRunningScene(UI_ChallengeGuideDialog::create());
}

void UI_DailyChallengeScene::toChangeMonth(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The flag is flipped before the refresh, which derives the shown month from it.
    previousMonth_ = !previousMonth_;
    refreshInsetUI();
}

void UI_DailyChallengeScene::toChooseWeekItem(engine::Ref* sender, engine::ControlEvent event) {
    // The tag of a day button is its day number. A sender that is no button has no day to offer
    // and is ignored.
    auto* tapped = dynamic_cast<engine::ControlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !tapped) {
        return;
    }
    ZTUtilities::playEffect(kButtonSound);
    for (size_t i = 0; i < dayButtons_.size(); ++i) {
        if (engine::Node* ring = dayButtons_.at(i)->getChildByTag(ChallengeCalendarGrid::kRingTag)) {
            // Leaves the ring on the tapped day alone: for day 12 only index 11 matches, and every
            // other ring found is hidden.
            ring->setVisible(static_cast<int>(i) + 1 == tapped->getTag());
        }
    }
    // Uses the shown month and not today's, so a tap in the previous month chooses a date there.
    refreshDateUI(shownYear(), shownMonth(), tapped->getTag());
}

void UI_DailyChallengeScene::toStartGame(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    TAData::SendEventButton(playerLevel(), TaEventBtnType::ChallengePlay);
    GameDataService* data = GameDataService::getGameInstance();
    // Set when the chosen month and day equal the stored challenge date; for another day the flag
    // is left as it is.
    if (data->getChallengeMonth() == chosenMonth_ && data->getChallengeDay() == chosenDay_) {
        GameDelegate::isChallengeGuide = true;
    }
    // The date must be in place before GoToGame, since GameDelegate is how the choice leaves this
    // screen.
    GameDelegate::challengeYear = chosenYear_;
    GameDelegate::challengeMonth = chosenMonth_;
    GameDelegate::challengeDay = chosenDay_;
    ZTUtilities::GoToGame();
    playInterAd();
}

void UI_DailyChallengeScene::playInterAd() {
    ZTUtilities::playStartInterAd(kStartInterstitial);
}

void UI_DailyChallengeScene::toShowCupList(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // Opening the list counts as having seen the new trophy. The flag is cleared for later
    // rebuilds, and the dot already on screen is hidden directly, which spares a rebuild of the
    // panel.
    GameDataService::getGameInstance()->setIsGetOneCup(false);
    if (cup_.redDot) {
        cup_.redDot->setVisible(false);
    }
    ZTUtilities::addToRunningScene(UI_Creator::createChallengeTableViewLayer());
}

void UI_DailyChallengeScene::toTestMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    // Records the chosen day as won, then closes this calendar and opens a fresh one, whose grid
    // and trophy count are built from the changed data.
    StatisticsMgr::getInstance()->setChallengeData(chosenYear_, chosenMonth_, chosenDay_, true);
    DialogShell::runClose(this, nullptr, nullptr);
    ZTUtilities::addToRunningScene(UI_Creator::createDailyChallenge());
}

void UI_DailyChallengeScene::showChallengeGuideDialog(float) {
    ZTUtilities::addToRunningScene(UI_ChallengeGuideDialog::create());
}

// Slides the frame out past the right edge in two moves, the first stopping 40 short of the end.
// With a screen 640 wide and a frame 600 wide, x goes to 1200 and then to 1240.
void UI_DailyChallengeScene::DoTopUIAnim(bool skip) {
    if (skip || !frame_) {
        return;
    }
    const float width = frame_->getContentSize().width;
    frame_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.1f,
                                engine::Vec2(visibleSize_.width + width - 40.0f, visibleSize_.height / 2.0f)),
         engine::MoveTo::create(0.2f,
                                engine::Vec2(visibleSize_.width + width, visibleSize_.height / 2.0f))}));
}

float UI_DailyChallengeScene::DoMoveOutAnim() {
    DoTopUIAnim(false);
    // The length of the slide, 0.1 + 0.2 s, for the caller to wait. It must be changed together
    // with the two moves in DoTopUIAnim.
    return 0.3f;
}

void UI_DailyChallengeScene::showGuide(float) {
    if (!startButton_) {
        return;
    }
    const engine::Size size = startButton_->getContentSize();
    // The finger is added to the start button itself, so it is hidden with the button on a won day
    // and removed when refreshDateUI rebuilds the strip.
    ZTUtilities::addfingerTip(startButton_,
                              engine::Vec2(size.width * 0.48f - 4.0f, size.height / 2.0f + 4.0f), 1.0f);
}
