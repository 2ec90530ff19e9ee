/*
 * Shows the outcome of a challenge game in one of four forms chosen by the mode: a win text, a
 * failure text, a trophy, or a crown. The first three are only displayed. A new crown goes on to a
 * chain of timed callbacks: the crown flies from the middle to its day in a month grid, then to
 * the trophy panel's crown icon, then along the progress bar, which grows to the new count. The
 * grid and panel are built beforehand in a hidden frame and show the state before this crown. The
 * chain ends by giving the delegate the tier reached and removing the layer.
 */
#include "daily/UI_FinishChallengeLayer.h"

#include <string>

#include "app/Calendar.h"
#include "app/ChallengeRules.h"
#include "app/StatisticsMgr.h"
#include "app/TextFormat.h"
#include "daily/ChallengeEffects.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kTrail = "particles/particle_tuowei2a.plist";

// The middle in the node's own coordinates, as inLayer expects, not its position in the parent.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// One picture for a challenge won on its own day, the other for a day made up later.
const char* crownPicture(bool today) {
    return today ? "UI/challenge/hglogo1.png" : "UI/challenge/hglogo2.png";
}

// The result's text over the light, growing in.
engine::Label* resultText(engine::Node* centre, const char* key, float width, const engine::Color4B& colour,
                          const engine::Color4B& outline) {
    engine::Label* label = UIResMgr::creatFontLabel(key, 48, static_cast<int>(width), colour, outline, 3,
                                                    shadow_color, engine::Size(0, -1));
    if (!label) {
        return nullptr;
    }
    label->removeAllEffects();
    // A translation too long for the given width is drawn smaller instead of being cut off.
    label->setOverflow(engine::Label::Overflow::Shrink);
    centre->addChild(label);
    challengeeffects::growTo(label, 1.0f);
    return label;
}

}  // namespace

UI_FinishChallengeLayer::~UI_FinishChallengeLayer() {
    dayButtons_.clear();
}

UI_FinishChallengeLayer* UI_FinishChallengeLayer::create(int year, int month, int day,
                                                         UI_FinishChallengeDelegate* delegate, int mode,
                                                         bool newCrown, int trophyTier) {
    return engine::createObject<UI_FinishChallengeLayer>(year, month, day, delegate, mode, newCrown,
                                                         trophyTier);
}

// Runs before anything else in init, because the crown, the frame and the flight all read these
// scales. The crown goes from 1.0 in the middle to 0.3 on the calendar, and a reached milestone
// swells to 1.0 and settles at 0.85. frameScale_ is also multiplied into the crown's size on its
// second leg, to keep it in proportion to the frame.
void UI_FinishChallengeLayer::initpara() {
    crownScale_ = 1.0f;
    crownSmallScale_ = 0.3f;
    pulseScale_ = 1.0f;
    pulseSmallScale_ = 0.85f;
    frameScale_ = 1.0f;
}

bool UI_FinishChallengeLayer::init(int year, int month, int day, UI_FinishChallengeDelegate* delegate,
                                   int mode, bool newCrown, int trophyTier) {
    if (!Layer::init()) {
        return false;
    }
    initpara();
    delegate_ = delegate;
    newCrown_ = newCrown;
    mode_ = mode;
    tier_ = trophyTier;
    visibleSize_ = engine::Director::getInstance()->getWinSize();
    setContentSize(visibleSize_);
    year_ = year;
    month_ = month;
    day_ = day;
    // The layer darkens the screen with its own sheet and opens the shell without a background, so
    // there is one sheet and the trophy and crown modes can hide it.
    semiBlack_ = ZTUtilities::AddSemiBlackBg(this, false, DialogShell::kOpacity);
    DialogShell::Backdrop backdrop;
    backdrop.opacity = DialogShell::kNoBackground;
    DialogShell::open(this, backdrop);

    // Holds the light and whatever the mode shows over it, so hiding this one node clears the
    // middle for the calendar. It lies above the frame, which has order 2.
    centre_ = engine::Node::create();
    centre_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(centre_, 3);
    engine::Sprite* light = engine::Sprite::create("UI/challenge/guang.png");
    if (light) {
        centre_->addChild(light);
        challengeeffects::turnAndFadeIn(light);
    }

    if (mode_ == 1) {
        if (light) {
            // Only the picture changes; the turning and fading started above carry on.
            light->setTexture("UI/common/daguang.png");
        }
        resultText(centre_, "finish_ChallengeWin", visibleSize_.width - 20.0f,
                   engine::Color4B(212, 92, 58, 255), engine::Color4B(0, 0, 0, 150));
    } else if (mode_ == 4) {
        if (light) {
            light->setVisible(false);
        }
        resultText(centre_, "finish_ChallengeFail", visibleSize_.width - 20.0f,
                   engine::Color4B(255, 174, 87, 255), engine::Color4B(67, 30, 35, 255));
    } else if (mode_ == 3) {
        // The second argument for the picture below runs against the tier: 4 - tier_ gives 3 for
        // tier 1 and 1 for tier 3.
        semiBlack_->setVisible(false);
        // A tier without a picture shows neither the trophy nor its caption.
        if (engine::Sprite* trophy =
                engine::Sprite::create(ChallengeCalendarGrid::trophyPicture(month_, 4 - tier_))) {
            centre_->addChild(trophy, 1);
            const std::string text =
                textformat::format(LocalizedMgr::getLocalizedString("finish_daily_get_trophy"),
                                   LocalizedMgr::getLocalizedString(challengerules::tierNameKey(tier_)));
            // The caption is a child of the trophy and grows with it to 1.8 times its size, so the
            // width is divided by 1.8 to fill 85 percent of the screen in the end. On a screen 720
            // wide that is 612 / 1.8 = 340, shown as 612.
            if (engine::Label* caption = UIResMgr::creatStringLabel(
                    text, 40, static_cast<int>(visibleSize_.width * 0.85f / 1.8f),
                    engine::Color4B(135, 69, 21, 255), engine::Color4B(0, 0, 0, 255), 3, shadow_color,
                    engine::Size(0, -1))) {
                caption->removeAllEffects();
                caption->setOverflow(engine::Label::Overflow::Shrink);
                const engine::Size size = trophy->getContentSize();
                // 1.4 times the height puts the caption above the trophy's top edge, and the
                // distance follows the size of the picture.
                caption->setPosition(size.width / 2.0f, size.height * 1.4f);
                trophy->addChild(caption);
            }
            challengeeffects::growTo(trophy, 1.8f);
        }
    } else if (mode_ == 2) {
        semiBlack_->setVisible(false);
        // The device's local date decides both which crown picture is used and whether the played
        // month counts as a past one.
        const nimbo::Sta::Date today =
            nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
        todayYear_ = today.year;
        todayMonth_ = today.month;
        todayDay_ = today.day;
        today_ = year_ == today.year && month_ == today.month && day_ == today.day;
        if (engine::Sprite* crown = engine::Sprite::create(crownPicture(today_))) {
            centre_->addChild(crown, 1);
            crown->setScale(0.0f);
            crown->runAction(engine::Sequence::create(
                {engine::Delay::create(0.02f), engine::ScaleTo::create(0.3f, crownScale_),
                 engine::Delay::create(1.2f), engine::Call::create([this] { displayCorwnFinish(); })}));
        } else {
            // Without a picture the chain still has to go on. The wait equals the crown's own
            // sequence, 0.02 + 0.3 + 1.2 = 1.52 seconds.
            runAction(engine::Sequence::create(
                {engine::Delay::create(1.52f), engine::Call::create([this] { displayCorwnFinish(); })}));
        }
        if (newCrown_) {
            // The stored count must already include this win. The panel opens one lower and the
            // end of the flight catches up: with 10 crowns stored it first shows 9, then 10.
            count_ = StatisticsMgr::getInstance()->getChallengeCount(year_, month_);
            shownCount_ = count_ - 1;
            // Any month other than the current one counts as past, not just the one directly
            // before it.
            previousMonth_ = !(year_ == today.year && month_ == today.month);
            // Comes last because the grid and the panel read today's day, the past-month flag and
            // the shown count set above. All of it stays hidden until the big crown has had its
            // time.
            initInsetUI();
        }
    }
    DialogShell::popIn(this);
    return true;
}

// The order matters: initBg creates the week strip and the trophy panel, and the two refresh calls
// hang their content on them.
void UI_FinishChallengeLayer::initInsetUI() {
    dayButtons_.clear();
    initBg();
    refreshCalendarUI(year_, month_);
    refreshCupUI(year_, month_);
}

// Without the frame picture this returns early and leaves the strip and panel null. The refresh
// calls and the flight check for that, so the result still runs to its end.
void UI_FinishChallengeLayer::initBg() {
    frame_ = engine::NineSliceSprite::create("UI/challenge/diban.png");
    if (!frame_) {
        return;
    }
    frame_->setCapInsets(engine::Rect(170, 142, 240, 480));
    const engine::Size own = frame_->getContentSize();
    // The frame is 120 shorter than its picture. The size is read again below, so everything
    // placed from the top edge follows the shortened frame: a picture 900 high gives a frame of
    // 780 and a title bar at 630.
    frame_->setPreferredSize(engine::Size(own.width, own.height - 120.0f));
    frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    frame_->setScale(frameScale_);
    // Shown by initCanderInfo at the moment the big crown in the middle is hidden.
    frame_->setVisible(false);
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();

    ChallengeCalendarGrid::dressFrame(frame_);
    const engine::Vec2 barAt(frame.width / 2.0f, frame.height - 150.0f);
    if (engine::Sprite* bar = engine::Sprite::create("UI/challenge/title.png")) {
        bar->setPosition(barAt);
        frame_->addChild(bar, 3);
    }
    if (engine::Label* monthTitle =
            UIResMgr::creatLabel(LocalizedMgr::getLocalizedString("chart_month_" + std::to_string(month_)),
                                 30, title_color_1, 0, 0)) {
        monthTitle->setOutline(outline_color_b1, 2);
        monthTitle->setPosition(barAt);
        frame_->addChild(monthTitle, 3);
    }
    weekStrip_ = engine::NineSliceSprite::create("UI/challenge/tiao.png");
    if (weekStrip_) {
        // Anchored at its top edge, so the strip's height does not change where it starts under
        // the title.
        weekStrip_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        weekStrip_->setPosition(frame.width / 2.0f, frame.height - 123.0f);
        frame_->addChild(weekStrip_, 2);
    }
    trophyPanel_ = engine::NineSliceSprite::create("UI/challenge/finish_cup_tiao.png");
    if (trophyPanel_) {
        trophyPanel_->setPosition(frame.width / 2.0f, 145.0f);
        frame_->addChild(trophyPanel_, 2);
    }
}

void UI_FinishChallengeLayer::refreshCalendarUI(int year, int month) {
    // Set before the early return, since the bar, the count text and the tier need the month's
    // length even when there is no strip to draw the grid on.
    days_ = calendar::getMonthAllDay(year, month);
    if (!weekStrip_) {
        return;
    }
    ChallengeCalendarGrid::GridOptions options;
    options.year = year;
    options.month = month;
    options.pastMonth = previousMonth_;
    options.todayDay = todayDay_;
    options.playedDay = day_;
    // The calendar only illustrates the result here, so its day buttons are switched off although
    // a handler is supplied.
    options.enabled = false;
    options.onDay = [this](engine::Ref* sender, engine::ControlEvent event) {
        toChooseWeekItem(sender, event);
    };
    dayNodes_ = ChallengeCalendarGrid::buildGrid(weekStrip_, options, dayButtons_);
}

// The parts kept in cup_ are what the later callbacks animate. Each one is tested for null before
// use, so a panel that was not built only drops its own effects.
void UI_FinishChallengeLayer::refreshCupUI(int year, int month) {
    if (!trophyPanel_) {
        return;
    }
    ChallengeCalendarGrid::PanelOptions options;
    options.year = year;
    options.month = month;
    options.shownCount = shownCount_;
    options.days = calendar::getMonthAllDay(year, month);
    options.result = true;
    cup_ = ChallengeCalendarGrid::buildTrophyPanel(trophyPanel_, options);
}

// Null when no grid was built or it has no such day. The pointer leads into dayNodes_, so it must
// not be kept across another refreshCalendarUI, which replaces that vector.
const ChallengeCalendarGrid::Day* UI_FinishChallengeLayer::playedDay() const {
    for (const ChallengeCalendarGrid::Day& day : dayNodes_) {
        if (day.day == day_) {
            return &day;
        }
    }
    return nullptr;
}

// Turns a point inside a node of the frame into the layer's coordinates, where the flying crown
// lives. Going through world space takes in the position and scale of every parent between. A
// missing node gives the middle of the screen.
engine::Vec2 UI_FinishChallengeLayer::inLayer(const engine::Node* node, const engine::Vec2& point) const {
    if (!node) {
        return engine::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    }
    return convertToNodeSpace(node->convertToWorldSpace(point));
}

void UI_FinishChallengeLayer::displayCorwnFinish() {
    // A day that already had its crown ends here: the crown stays in the middle and nothing is
    // reported.
    if (!newCrown_) {
        return;
    }
    centre_->setVisible(false);
    initCanderInfo();
}

void UI_FinishChallengeLayer::initCanderInfo() {
    centre_->setVisible(false);
    if (frame_) {
        frame_->setVisible(true);
    }
    // Takes over from the crown just hidden with centre_: same picture, same place and same scale,
    // so the change does not show.
    flyingCrown_ = engine::Sprite::create(crownPicture(today_));
    if (!flyingCrown_) {
        // Nothing to fly: the bar still grows and the layer still reports.
        crownMoveEndCallBack();
        return;
    }
    const engine::Vec2 start(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    flyingCrown_->setPosition(start);
    flyingCrown_->setScale(crownScale_);
    addChild(flyingCrown_, 3);
    const ChallengeCalendarGrid::Day* played = playedDay();
    const engine::Node* dayCrown = played ? static_cast<const engine::Node*>(played->crown) : nullptr;
    // Without a crown node for the day, the crown stays in the middle, shrinks there, and the
    // chain goes on.
    const engine::Vec2 target = dayCrown ? inLayer(dayCrown, centreOf(dayCrown)) : start;
    // The arc grows with the height of the target: a day 160 above the middle gives 60 + 60 = 120,
    // one 160 below gives -60 + 60 = 0, which is a straight path.
    const float height = (target.y - start.y) * 0.375f + 60.0f;
    flyingCrown_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f),
         engine::Spawn::create(
             {engine::EaseOut::create(engine::JumpTo::create(0.6f, target, height, 1), 1.0f),
              engine::ScaleTo::create(0.6f, crownSmallScale_)}),
         engine::Call::create([this] { crownMoveToDayLableCallBack(); })}));
}

// Runs when the crown has landed on its day. It puts the permanent crown in place of the day's
// number and sends the flying one on to the panel.
void UI_FinishChallengeLayer::crownMoveToDayLableCallBack() {
    if (engine::ParticleSystem* trail = engine::ParticleSystem::create(kTrail)) {
        trail->setDuration(engine::ParticleSystem::kDurationForever);
        trail->setPosition(centreOf(flyingCrown_));
        // Undoes the crown's own scale, which the trail inherits: at 0.3 the trail gets 2 / 0.3,
        // about 6.7, and so appears at twice its size.
        trail->setScale(2.0f / flyingCrown_->getScale());
        flyingCrown_->addChild(trail, 1);
    }
    if (const ChallengeCalendarGrid::Day* played = playedDay()) {
        if (played->number) {
            played->number->setVisible(false);
        }
        if (played->crown) {
            played->crown->setVisible(true);
        }
    }
    // Both targets are worked out now, in layer coordinates. Where a panel part is missing, the
    // crown's present position stands in and that leg does not move.
    const engine::Vec2 icon =
        cup_.crownIcon ? inLayer(cup_.crownIcon, centreOf(cup_.crownIcon)) : flyingCrown_->getPosition();
    engine::Vec2 bar = flyingCrown_->getPosition();
    // The end point is where the bar will reach with the new count: 15 crowns of 30 days on a
    // track 400 wide give 200. The test on days_ also prevents a division by zero.
    if (cup_.track && days_ > 0) {
        const engine::Size track = cup_.track->getContentSize();
        bar = inLayer(cup_.track,
                      engine::Vec2(track.width * static_cast<float>(count_) / static_cast<float>(days_),
                                   track.height / 2.0f));
    }
    engine::Sprite* crown = flyingCrown_;
    // The shrinking takes half as long as the move it runs with, so the crown has its final size
    // well before it reaches the icon. The last call hands over to crownMoveEndCallBack.
    crown->runAction(engine::Sequence::create(
        {engine::Delay::create(0.2f),
         engine::Spawn::create({engine::MoveTo::create(0.6f, icon),
                                engine::ScaleTo::create(0.3f, crownSmallScale_ * frameScale_)}),
         engine::Call::create([this] { crownMoveToCrownCallBack(); }), engine::MoveTo::create(0.8f, bar),
         engine::Call::create([this, crown] {
             // Cleared before the node is removed, so the member does not go on pointing at a
             // crown that has left the layer.
             flyingCrown_ = nullptr;
             crown->removeFromParent();
             crownMoveEndCallBack();
         })}));
}

void UI_FinishChallengeLayer::crownMoveEndCallBack() {
    // A month length of 0 is replaced by 1 for the division alone; the count text and the tier
    // below still get days_ itself.
    const int days = days_ > 0 ? days_ : 1;
    if (cup_.progress) {
        // Grows the bar from the earlier count to the new percentage: 15 of 30 gives 50.
        cup_.progress->runAction(
            engine::ProgressTo::create(0.3f, static_cast<float>(count_) * 100.0f / static_cast<float>(days)));
    }
    if (cup_.count) {
        cup_.count->setText(ChallengeCalendarGrid::countText(count_, days_));
    }
    reachedTier_ = challengerules::recordTrophyReached(count_, days_);
    // Tier 0 means this crown reached no trophy. The wait of 0.4 seconds lets the bar's 0.3
    // seconds finish before the layer closes.
    if (reachedTier_ == 0) {
        runAction(engine::Sequence::create(
            {engine::Delay::create(0.4f), engine::Call::create([this] { closeCallBack(); })}));
        return;
    }
    // Tiers count from 1 and the milestones from 0, so tier 1 uses the first entry.
    if (engine::Sprite* milestone = cup_.milestones[reachedTier_ - 1]) {
        milestone->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.3f, pulseScale_), engine::ScaleTo::create(0.3f, pulseSmallScale_)}));
    }
    // The trophy changes after 0.6 seconds, just as the milestone's two 0.3-second steps end, and
    // stays in view for another 0.4 seconds before the layer closes.
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.6f), engine::Call::create([this] { changeCup(); }),
         engine::Delay::create(0.4f), engine::Call::create([this] { closeCallBack(); })}));
}

// Uses the full count, whereas the panel was built with one crown fewer, so the picture moves on
// to the trophy just earned.
void UI_FinishChallengeLayer::changeCup() {
    if (cup_.trophy) {
        // A missing picture keeps the one shown.
        cup_.trophy->setTexture("UI/challenge/djiangbei" +
                                std::to_string(challengerules::trophyImageNumber(count_, days_)) + ".png");
    }
}

void UI_FinishChallengeLayer::closeCallBack() {
    // The delegate may let go of the layer; it stays alive until it has removed itself.
    engine::RefPtr<UI_FinishChallengeLayer> keep(this);
    if (delegate_) {
        // Passes the tier worked out from the count after the flight, not the tier_ given to init.
        // It is 0 when the crown completed no trophy.
        delegate_->FinishChallengeCloseCall(reachedTier_);
    }
    removeFromParent();
}

int UI_FinishChallengeLayer::defaultDay(int year, int month, int days) const {
    // A past month can be searched to its last day, the current one only up to the day just
    // played. When every day up to there is won, the bound itself is returned: with a bound of 12
    // and all twelve won, the answer is 12.
    const int bound = previousMonth_ ? days : day_;
    const int latest = challengerules::latestUnwonDay(year, month, bound);
    return latest < 0 ? bound : latest;
}

int UI_FinishChallengeLayer::getWeekDay(int year, int month, int day) const {
    return challengerules::weekDay(year, month, day);
}

// Only remembers the day; this layer has no date panel to update.
void UI_FinishChallengeLayer::refreshDateUI(int, int, int day) {
    chosenDay_ = day;
}

void UI_FinishChallengeLayer::toChooseWeekItem(engine::Ref* sender, engine::ControlEvent event) {
    auto* tapped = dynamic_cast<engine::ControlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !tapped) {
        return;
    }
    // The buttons are in day order and a button's tag is its day, so index 0 stands for day 1.
    // Going through all of them leaves the ring on the tapped day and takes it off the one chosen
    // before.
    for (size_t i = 0; i < dayButtons_.size(); ++i) {
        if (engine::Node* ring = dayButtons_.at(i)->getChildByTag(ChallengeCalendarGrid::kRingTag)) {
            ring->setVisible(static_cast<int>(i) + 1 == tapped->getTag());
        }
    }
    refreshDateUI(year_, month_, tapped->getTag());
}
