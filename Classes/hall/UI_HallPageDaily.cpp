/*
 * Builds the daily goals page and runs the chain that credits reached goals. Entering the page, or
 * hearing that the video goal is complete, writes the credit to the player's data first and only
 * then starts the show. That show passes from callback to callback: the row flips, its bar fills,
 * its tick stamps, points fly, the score bar moves and a chest opens. It then waits for the chest
 * dialog to call RemoveDailyGoalsRewardCall, which moves the bar on, opens another earned chest or
 * ends the sequence. stopScore_ and targetScore_ carry the bar's next halt and its end between
 * these steps.
 */
#include "hall/UI_HallPageDaily.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameDataService.h"
#include "app/TextFormat.h"
#include "bridge/QXAD.h"
#include "daily/UITaskDailyGoals.h"
#include "daily/UI_DailyGoalsReward.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "hall/UI_HallScene.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Statistics tokens of the video goal and of an interstitial in its place.
constexpr int kVideoToken = 7;
constexpr int kInterToken = 19;
constexpr int kVideoRewardCoins = 100;
constexpr const char* kPointImage = "UI/hall/daily/xinbi.png";
constexpr const char* kNotificationRewardClaimed = "NOTIFICATION_DAILYGOALSREWARDCLAIMED";

// Makes a horizontal bar that fills from the left: the midpoint's x of 0 fixes the left edge, and
// the change rate of (1, 0) lets only the width follow the percentage. Null when the picture is
// missing, so callers check before placing it.
engine::ProgressTimer* makeBar(const char* picture) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        return nullptr;
    }
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint(engine::Vec2(0.0f, 1.0f));
    bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    return bar;
}

// The bar hangs on the row's background, not on the frame. That keeps kTagBar (1) apart from the
// first row's go button, which has tag 1 on the frame itself.
engine::ProgressTimer* rowBar(engine::Node* frame) {
    engine::Node* background = frame->getChildByTag(UI_HallPageDaily::kTagBarBackground);
    return background
               ? dynamic_cast<engine::ProgressTimer*>(background->getChildByTag(UI_HallPageDaily::kTagBar))
               : nullptr;
}

engine::SkeletonNode* chestAnimation(engine::Node* chest) {
    return dynamic_cast<engine::SkeletonNode*>(chest->getChildByTag(UI_HallPageDaily::kTagChestAnimation));
}

// Rows 0 and 1 share one sentence with the target number put in, so their text is looked up and
// formatted here. The other rows return a key, like the keys the other labels of this page hand to
// creatLabel.
std::string goalText(int row) {
    switch (row) {
        case 0:
        case 1:
            return textformat::format(LocalizedMgr::getLocalizedString("dailygoal_goals_4"),
                                      dailygoals::kGoalTargets[row]);
        case 2:
            return "task_daily";
        default:
            return "dailygoal_goals_3";
    }
}

}  // namespace

UI_HallPageDaily* UI_HallPageDaily::create(const engine::Size& size) {
    return engine::createObject<UI_HallPageDaily>(size);
}

UI_HallPageDaily::~UI_HallPageDaily() = default;

// Sets the numbers buildRow lays out with, so it must run before the rows are built. The ratios
// are shares of a frame, bar or button size, while textYOffset_ is a distance from the frame's
// top: in a frame 150 high the goal text sits at 150 - 45 = 105.
void UI_HallPageDaily::initPara() {
    textYOffset_ = -45.0f;
    rewardYRatio_ = 0.52f;
    barXRatio_ = 0.062f;
    barYRatio_ = 0.295f;
    textXRatio_ = 0.06f;
    countXRatio_ = 1.17f;
    goLabelYRatio_ = 0.6f;
    countFontSize_ = 26;
    rowScale_ = 0.9f;
}

bool UI_HallPageDaily::init(const engine::Size& size) {
    if (!PageNode::init()) {
        return false;
    }
    setContentSize(size);
    // Go buttons ignore taps until onPageEnter sets this.
    acceptsTaps_ = false;
    initPara();

    if (engine::Sprite* title = engine::Sprite::create("UI/hall/biaoti.png")) {
        title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        title->setPosition(engine::Vec2(size.width * 0.5f, size.height - 45.0f));
        addChild(title);
        const engine::Size titleSize = title->getContentSize();
        engine::Label* text = UIResMgr::creatLabel("dailygoal_daily", 36, white_color,
                                                   static_cast<int>(titleSize.width * 0.85f), 0);
        text->setDimensions(314.0f, 40.0f);
        text->setOutline(outline_color_b1, 2);
        text->setPosition(engine::Vec2(titleSize.width * 0.5f, titleSize.height * 0.5f));
        title->addChild(text);
    }

    panel_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (!panel_) {
        return true;
    }
    panel_->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.45f));
    panel_->setPreferredSize(designSize_);
    // Fits the 750 x 990 design into the page without distortion by taking the smaller ratio. A
    // page of 600 x 990 gives min(1.0, 0.8) = 0.8. Everything below the panel is placed in design
    // units.
    panel_->setScale(std::min(size.height / designSize_.height, size.width / designSize_.width));
    panel_->setOpacity(0);
    addChild(panel_);

    // Both reads come before the building, because the rows draw from progress_ and the score bar
    // from oldScore_. The score is capped so that the bar's percentage can't pass 100.
    readProgress();
    oldScore_ = static_cast<float>(
        std::min(GameDataService::getGameInstance()->getDailyGoalsScores(), dailygoals::kMaxPoints));
    buildScoreBar();
    for (int row = 0; row < kGoals; ++row) {
        buildRow(row);
    }
    // The notice can arrive while another page is shown; RefreshDailyGoal then does nothing, and a
    // goal reached meanwhile is looked at on the next entry.
    keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(
        NOTIFICATION_DAILYGOALSCOMPLETE, [this](void* sender) { RefreshDailyGoal(sender); }));
    return true;
}

void UI_HallPageDaily::readProgress() {
    for (int goal = 0; goal < kGoals; ++goal) {
        // Capped at the target, so a count of 130 for a target of 100 shows as 100/100 and a row's
        // bar stays within 100 percent.
        progress_[goal] = std::min(dailygoals::goalCount(goal), dailygoals::kGoalTargets[goal]);
    }
}

void UI_HallPageDaily::buildScoreBar() {
    const engine::Size panel = designSize_;
    engine::NineSliceSprite* plate = engine::NineSliceSprite::create("UI/hall/daily/bord_bxjddi.png");
    engine::Sprite* background = engine::Sprite::create("UI/hall/daily/jindutiao2.png");
    if (!plate || !background) {
        return;
    }
    plate->setPosition(panel.width * 0.5f, panel.height * 0.85f - 20.0f);
    plate->setScale(0.9f);
    panel_->addChild(plate, 2);
    background->setPosition(plate->getContentSize().width * 0.5f + 10.0f, 88.0f);
    plate->addChild(background);
    const engine::Size bar = background->getContentSize();

    scoreBar_ = makeBar("UI/hall/daily/jindutiao3.png");
    if (scoreBar_) {
        scoreBar_->setPosition(bar.width * 0.5f, bar.height * 0.5f);
        scoreBar_->setPercentage(oldScore_ * 100.0f / static_cast<float>(dailygoals::kMaxPoints));
        background->addChild(scoreBar_, 2);
    }
    scoreIcon_ = engine::Sprite::create(kPointImage);
    if (scoreIcon_) {
        scoreIcon_->setPosition(5.0f, bar.height * 0.5f + 4.0f);
        background->addChild(scoreIcon_, 2);
    }
    GameDataService* player = GameDataService::getGameInstance();
    for (int i = 0; i < kChests; ++i) {
        const bool opened = player->getDailyGoalsBoxOpened(i + 1);
        // Chests stand at each third of the bar, moved 35 to the left. On a bar 600 wide they are
        // at x = 165, 365 and 565.
        const engine::Vec2 at(bar.width * static_cast<float>(i + 1) / 3.0f - 35.0f, bar.height * 0.5f);
        engine::Sprite* marker = engine::Sprite::create("UI/hall/daily/jiantou.png");
        if (marker) {
            marker->setPosition(at);
            marker->setVisible(opened);
            background->addChild(marker, 2);
        }
        // Pushed even when null, so that markers_[chest - 1] belongs to the right chest;
        // RemoveDailyGoalsRewardCall checks the entry before it uses it.
        markers_.push_back(marker);
        engine::Label* label = UIResMgr::creatLabel(fmt::format("{}", dailygoals::kChestPoints[i]), 34,
                                                    normalFont_color_B1, 0, 0);
        label->setPosition(at.x, at.y - 35.0f);
        background->addChild(label, 2);

        engine::Sprite* chest =
            engine::Sprite::create(fmt::format("UI/hall/daily/baoxiang{}_{}.png", i + 1, opened ? 2 : 1));
        if (!chest) {
            engine::Log::warning("UI_HallPageDaily: no picture for chest %d", i + 1);
            // A null entry holds the place, so later chests keep their index. Code that reads
            // chests_ tests for it.
            chests_.push_back(nullptr);
            continue;
        }
        chest->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        chest->setPosition(at.x - 10.0f, bar.height + 28.0f);
        chest->setOpacity(0);
        background->addChild(chest, 2);
        chests_.push_back(chest);
        engine::SkeletonNode* animation = UI_Creator::createDailyBoxAnimation(0.55f, 0.35f);
        animation->setPosition(chest->getContentSize().width * 0.5f, 0.0f);
        // An opened chest loops A4, the same animation toOpenBox starts, so a rebuilt page looks
        // as it did after the opening. An unopened chest loops A1.
        animation->playAnimation(0, fmt::format("Box{}_{}", i + 1, opened ? "A4" : "A1"), true);
        animation->scheduleUpdate();
        animation->advance(0.0f);
        chest->addChild(animation, 2, kTagChestAnimation);
    }
}

// Builds one goal row and records its frame and go button. The credit animation later finds the
// parts through their tags on the frame, so a part that changes its tag or parent must change
// there too.
void UI_HallPageDaily::buildRow(int row) {
    engine::NineSliceSprite* frame = engine::NineSliceSprite::create("UI/hall/daily/bord_1.png");
    if (!frame) {
        return;
    }
    const engine::Size panel = designSize_;
    // Rows go down in steps of 170 from 65 percent of the design height: 643.5, 473.5, 303.5 and
    // 133.5.
    frame->setPosition(panel.width * 0.5f, panel.height * 0.65f - 170.0f * static_cast<float>(row));
    frame->setScale(rowScale_);
    panel_->addChild(frame);
    frames_.push_back(frame);
    const engine::Size fw = frame->getContentSize();

    engine::Label* text =
        UIResMgr::creatLabel(goalText(row), 32, normalFont_color_B1, static_cast<int>(fw.width * 0.85f), 40);
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    text->setHorizontalAlignment(engine::TextHAlignment::Left);
    text->setPosition(fw.width * textXRatio_, fw.height + textYOffset_);
    frame->addChild(text, 2);

    if (engine::Sprite* background = engine::Sprite::create("UI/hall/daily/jindutiao.png")) {
        background->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        background->setPosition(fw.width * barXRatio_, fw.height * barYRatio_);
        frame->addChild(background, 0, kTagBarBackground);
        const engine::Size bar = background->getContentSize();
        if (engine::ProgressTimer* fill = makeBar("UI/hall/daily/jindutiao1.png")) {
            fill->setPosition(bar.width * 0.5f, bar.height * 0.5f);
            fill->setPercentage(static_cast<float>(progress_[row]) * 100.0f /
                                static_cast<float>(dailygoals::kGoalTargets[row]));
            background->addChild(fill, 2, kTagBar);
        }
        engine::Label* count =
            UIResMgr::creatLabel(fmt::format("{}/{}", progress_[row], dailygoals::kGoalTargets[row]),
                                 countFontSize_, normalFont_color_B1, 95, 0);
        // The background is anchored at the middle of its left edge, so taking off half its height
        // gives its lower left corner. The count is placed from there at 1.17 bar widths, which is
        // past the right end: x = 468 for a bar 400 wide.
        const engine::Vec2 origin = background->getPosition() - engine::Vec2(0.0f, bar.height * 0.5f);
        count->setPosition(origin + engine::Vec2(bar.width * countXRatio_, bar.height * 0.55f));
        frame->addChild(count, 0, kTagCount);
    }

    engine::Label* reward = UIResMgr::creatLabel("dailygoal_reward", 32, normalFont_color_B1, 0, 0);
    reward->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    reward->setPosition(fw.width * textXRatio_, fw.height * rewardYRatio_);
    frame->addChild(reward, 2);
    if (engine::Sprite* icon = engine::Sprite::create(kPointImage)) {
        icon->setScale(0.8f);
        // Slightly more than half of the icon's drawn width, which leaves a small gap on both
        // sides. A picture 50 wide is drawn 40 wide, and half is 24 rather than 20.
        const float half = 0.6f * icon->getContentSize().width * 0.8f;
        icon->setPosition(reward->getPositionX() + reward->getContentSize().width + 10.0f + half,
                          reward->getPositionY());
        frame->addChild(icon, 2, kTagPointIcon);
        engine::Label* value =
            UIResMgr::creatLabel(fmt::format("+{}", dailygoals::kGoalPoints), 32, fillNumber_color, 0, 0);
        value->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        value->setPosition(icon->getPositionX() + half, reward->getPositionY());
        frame->addChild(value);
    }

    // Stays 0 when the tick picture is missing, so the go button below still gets a position.
    float tickWidth = 0.0f;
    if (engine::Sprite* tick = engine::Sprite::create("UI/hall/daily/dui.png")) {
        tickWidth = tick->getContentSize().width;
        tick->setPosition(fw.width - 50.0f - 0.5f * tickWidth, fw.height * 0.5f);
        // A goal credited on an earlier visit shows its tick from the start; changeFrameBg reveals
        // the others.
        tick->setVisible(dailygoals::goalCredited(row));
        frame->addChild(tick, 10, kTagTick);
    }
    ZTLockCtlButton* go =
        ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(UI_BUTTON_GREEN_SMALL));
    if (!go) {
        return;
    }
    go->setZoomOnPress(1.1f);
    go->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onGoItemMenuCallFunc(sender, event); });
    go->setPosition(fw.width - 85.0f - 0.5f * tickWidth, fw.height * 0.45f - 2.0f);
    // A reached goal needs no way to it, so its button is hidden. Row 2 also needs the daily
    // challenge to be open to the player.
    go->setVisible(progress_[row] < dailygoals::kGoalTargets[row] &&
                   (row != 2 || GameDataService::getGameInstance()->getChallengeGameOpen()));
    // The tag is the row number from 1. onGoItemMenuCallFunc chooses its action by it, and
    // showFinishEffect uses it to find the button to hide.
    frame->addChild(go, 10, row + 1);
    goButtons_.push_back(go);
    const engine::Size button = go->getContentSize();
    engine::Label* caption =
        UIResMgr::creatTTFLabel("button_go", 35, white_color, static_cast<int>(button.width * 0.72f),
                                static_cast<int>(button.height * 0.8f), true, false, outline_color, -1, false,
                                shadow_color, engine::Size(2, -2));
    ZTUtilities::setOutline(caption, outline_color, 2);
    caption->setPosition(button.width * 0.5f, button.height * goLabelYRatio_);
    go->addChild(caption);
}

int UI_HallPageDaily::playTimes() const {
    return GameDataService::getGameInstance()->getPlayTimes();
}

// --- Life cycle ----------------------------------------------------------------------------------------

void UI_HallPageDaily::onPageEnter() {
    active_ = true;
    acceptsTaps_ = true;
    // Starts at the full waiting time, so a chest may shake on the first update after entry
    // instead of 3 seconds later.
    idleTime_ = 3.0f;
    initDailyData();
}

void UI_HallPageDaily::onPageExit() {
    // Ends the ad subscriptions that may still be open when the player leaves in the middle of an
    // ad, so a late reward or close isn't handled by a hidden page.
    endSubscription(AdPaidPlay::kRewardListener);
    endSubscription(AdPaidPlay::kVideoCloseListener);
    endSubscription(AdPaidPlay::kInterCloseListener);
    active_ = false;
}

void UI_HallPageDaily::RefreshDailyGoal(void*) {
    // The claimed check matters because afterVideorefresh adds its points without asking whether
    // the goal was credited already.
    if (active_ && !GameDataService::getGameInstance()->getPlayVideoClaimed()) {
        afterVideorefresh();
    }
}

// --- Go buttons and the video goal --------------------------------------------------------------------

void UI_HallPageDaily::onGoItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    auto* button = dynamic_cast<ZTLockCtlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !acceptsTaps_ || !button || !button->isActive) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    const int tag = button->getTag();
    // Turned off before anything opens, so a second tap can't start the same action twice. Each
    // branch below decides when it comes back on.
    button->setEnabled(false);
    const int level = playTimes() + 2;
    // Tag 3 is row 2, the daily challenge. Its dialog opens over the hall, so the button can be
    // used again at once.
    if (tag == 3) {
        ZTUtilities::addToRunningScene(UI_Creator::createDailyChallenge());
        button->setEnabled(true);
        return;
    }
    if (tag != 4) {
        enablebtns(false);
        // The flag isn't cleared on this page, so one page object starts a game only once, even if
        // taps on both number goals come in.
        if (!startingGame_) {
            startingGame_ = true;
            goToGame();
        }
        return;
    }
    const std::string videoToken = QXAD::getToken(kVideoToken, level);
    // What remains is tag 4, the video goal. The callback learns which ad was picked: a video
    // clears rewarded_ so that an earlier reward can't count for it, and with no ad there is no
    // close to wait for, so the button comes back on here.
    AdPaidPlay::play(ADRewardType::VideoOrInterstitial, ZTUtilities::bInterVideoCountDown(), videoToken,
                     QXAD::getToken(kInterToken, level), AdPaidPlay::listenersOf(this),
                     [this, button](AdPaidPlay::Pick pick) {
                         if (pick == AdPaidPlay::Pick::Video) {
                             rewarded_ = false;
                         } else if (pick == AdPaidPlay::Pick::None) {
                             button->setEnabled(true);
                         }
                     });
}

void UI_HallPageDaily::goToGame() {
    // The game is entered from the closing animation's callback, while the interstitial is asked
    // for right away, as long as the hall still exists.
    ZTUtilities::DoCloseDialogAnim(
        this, [] { ZTUtilities::GoToGame(); }, 0.0f, false);
    if (UI_HallScene::instance) {
        UI_HallScene::instance->playInterAd();
    }
}

void UI_HallPageDaily::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kRewardListener);
    // Only notes that the reward was earned. The dialog waits for OnVideoDidClose, so it doesn't
    // open while the video is still on screen.
    rewarded_ = true;
    ZTUtilities::resetBounsPara();
}

void UI_HallPageDaily::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // Closed before the reward was earned: nothing is counted, and the buttons come back so the
    // player can try again.
    if (!rewarded_) {
        enablebtns(true);
        return;
    }
    // Cleared as it is used, so one reward can't pay for two closes.
    rewarded_ = false;
    GameDataService* player = GameDataService::getGameInstance();
    player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
    CreateVideoReward();
}

void UI_HallPageDaily::OnInterstitialDidClose(AdTypes kind, const std::string& placement,
                                              const std::string& extra) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    if (kind != AdTypes::Interstitial) {
        return;
    }
    // An interstitial shown in place of the video counts as watched in full. It sets the reward
    // flag itself and passes the RewardedVideo kind, since OnVideoDidClose turns away other kinds.
    rewarded_ = true;
    OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
}

void UI_HallPageDaily::CreateVideoReward() {
    ZTUtilities::addToRunningScene(UI_Creator::createVideoReward(1, kVideoRewardCoins, engine::Vec2(), this));
}

void UI_HallPageDaily::ClaimVideoRewardCall() {}

// --- Crediting ----------------------------------------------------------------------------------------

void UI_HallPageDaily::initDailyData() {
    // Entry happens many times in the life of a page, but the update is scheduled only once.
    if (!updateScheduled_) {
        updateScheduled_ = true;
        scheduleUpdate();
    }
    chestsEarned_ = 0;
    int flags[kGoals] = {};
    UITaskDailyGoals::queryTask(chestsEarned_, flags);
    readProgress();
    // Flags equal to 1 mark goals whose points are still to be given. Two of them give twice
    // kGoalPoints, capped at kMaxPoints.
    const int waiting = static_cast<int>(std::count(std::begin(flags), std::end(flags), 1));
    // Must come before the effects below, which read the stop and target it sets. It runs with 0
    // points too, which refreshes those values from the stored score.
    addScore(std::min(dailygoals::kGoalPoints * waiting, dailygoals::kMaxPoints));
    bool started = false;
    for (int goal = 0; goal < kGoals && goal < static_cast<int>(frames_.size()); ++goal) {
        // Each goal reached and not yet credited starts its own row effect, and several rows may
        // run side by side. creditGoal is called without waiting for the animation, so leaving the
        // page early doesn't lose the credit.
        if (progress_[goal] >= dailygoals::kGoalTargets[goal] && !dailygoals::goalCredited(goal)) {
            showFinishEffect(frames_[goal], goal + 1);
            dailygoals::creditGoal(goal);
            started = true;
        }
    }
    // With no row to animate, a chest earned earlier but left unopened would otherwise stay
    // closed, so it is looked for here.
    if (!started) {
        checkBoxs();
    }
}

// Opens the lowest earned chest that is still closed and returns whether there was one. Setting
// stopScore_ to that chest's points makes ProgressFinishCall pick the same chest: with two chests
// earned and the first opened, the stop becomes the second chest's points.
bool UI_HallPageDaily::checkBoxs() {
    GameDataService* player = GameDataService::getGameInstance();
    for (int chest = 1; chest <= chestsEarned_; ++chest) {
        if (!player->getDailyGoalsBoxOpened(chest)) {
            stopScore_ = dailygoals::kChestPoints[chest - 1];
            enablebtns(false);
            ProgressFinishCall();
            return true;
        }
    }
    return false;
}

// Credits goal 3, whose row number is 4. The progress is read first because showFinishEffect
// prints it, and the points are added first because the bar's halts come from them. Without all
// four frames it does nothing.
void UI_HallPageDaily::afterVideorefresh() {
    if (frames_.size() < static_cast<size_t>(kGoals)) {
        return;
    }
    progress_[3] = std::min(dailygoals::goalCount(3), dailygoals::kGoalTargets[3]);
    addScore(dailygoals::kGoalPoints);
    enablebtns(false);
    showFinishEffect(frames_[3], 4);
    dailygoals::creditGoal(3);
}

// Stores the points through creditPoints and keeps its answer: the score before, the end of the
// bar's way and its first halt. A later call replaces these values.
void UI_HallPageDaily::addScore(int points) {
    const dailygoals::Credit credit = dailygoals::creditPoints(points);
    pointsAdded_ = points;
    oldScore_ = static_cast<float>(credit.before);
    targetScore_ = credit.stops.target;
    stopScore_ = credit.stops.stop;
}

// Takes the row number from 1, so progress_ is read at row - 1 while the go button's tag is row
// itself.
void UI_HallPageDaily::showFinishEffect(engine::Node* frame, int row) {
    showColorLayer();
    if (auto* count = dynamic_cast<engine::Label*>(frame->getChildByTag(kTagCount))) {
        count->setText(fmt::format("{}/{}", progress_[row - 1], dailygoals::kGoalTargets[row - 1]));
    }
    if (engine::Node* go = frame->getChildByTag(row)) {
        go->setVisible(false);
    }
    // The row folds flat and opens again in one second. The end scale of 0.9 equals rowScale_, so
    // the row returns to its built size; the two have to change together.
    frame->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 0.9f, 0.0f), engine::ScaleTo::create(0.5f, 0.9f, 0.9f),
         engine::Call::create([this, frame] { showProgressUp(frame); })}));
}

// Fills the row's bar to the end. Without a bar it goes straight to the next step, since a chain
// that stopped here would leave the hall covered by the color layer.
void UI_HallPageDaily::showProgressUp(engine::Node* frame) {
    engine::ProgressTimer* bar = rowBar(frame);
    if (!bar) {
        changeFrameBg(frame);
        return;
    }
    bar->runAction(engine::Sequence::create({engine::ProgressTo::create(0.6f, 100.0f),
                                             engine::Call::create([this, frame] { changeFrameBg(frame); })}));
}

void UI_HallPageDaily::changeFrameBg(engine::Node* frame) {
    engine::Node* tick = frame->getChildByTag(kTagTick);
    if (!tick) {
        showflyEffect(frame);
        return;
    }
    // The tick appears large and faint, shrinks while it fades in, then settles at scale 1 with a
    // small bounce. The sound comes after 0.15 + 0.2 = 0.35 seconds, just before the bounce.
    tick->setVisible(true);
    tick->setScale(5.0f);
    tick->setOpacity(50);
    tick->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::EaseIn::create(engine::ScaleTo::create(0.15f, 0.1f), 2.0f),
                                engine::FadeTo::create(0.15f, 255)}),
         engine::ScaleTo::create(0.2f, 0.9f),
         engine::Call::create([] { ZTUtilities::playEffect("sound/knock_seal.mp3"); }),
         engine::ScaleTo::create(0.05f, 1.1f), engine::ScaleTo::create(0.05f, 1.0f),
         engine::Call::create([this, frame] { showflyEffect(frame); })}));
}

void UI_HallPageDaily::showflyEffect(engine::Node* frame) {
    // With the last chest open the bar has nothing more to unlock, so the points don't fly and the
    // page is released here.
    if (GameDataService::getGameInstance()->getDailyGoalsBoxOpened(kChests)) {
        enablebtns(true);
        hideColorLayer();
        return;
    }
    engine::Node* icon = frame->getChildByTag(kTagPointIcon);
    if (icon && scoreIcon_) {
        // World positions are used because the row's icon and the score icon have different
        // parents.
        ZTUtilities::flyGemsToTop(dailygoals::kGoalPoints, icon->getWorldPosition(),
                                  scoreIcon_->getWorldPosition(), kPointImage, 0.0f, 0.0f, 1.0f, false, 15,
                                  50.0f, 30.0f);
    }
    moveBarToStop(1.0f, 0.3f);
}

// The second argument is the wait used when the bar already stands at or past the stop. Both ways
// end in ProgressFinishCall, so the chain goes on even when there is nothing to fill.
void UI_HallPageDaily::moveBarToStop(float delay, float stillDelay) {
    const float percent =
        static_cast<float>(stopScore_) * 100.0f / static_cast<float>(dailygoals::kMaxPoints);
    // Without a score bar the page runs the wait itself.
    engine::Node* runner = scoreBar_ ? static_cast<engine::Node*>(scoreBar_) : this;
    if (scoreBar_ && scoreBar_->getPercentage() < percent) {
        std::vector<engine::FiniteTimeAction*> steps;
        if (delay > 0.0f) {
            steps.push_back(engine::Delay::create(delay));
        }
        steps.push_back(engine::ProgressTo::create(0.6f, percent));
        steps.push_back(engine::Call::create([this] { ProgressFinishCall(); }));
        runner->runAction(engine::Sequence::create(steps));
        return;
    }
    runner->runAction(engine::Sequence::create(
        {engine::Delay::create(stillDelay), engine::Call::create([this] { ProgressFinishCall(); })}));
}

void UI_HallPageDaily::ProgressFinishCall() {
    // Keeps the idle shake in update from replacing the opening animation, whose end is what
    // brings up the reward dialog.
    animating_ = true;
    showColorLayer();
    const int reached = std::min(stopScore_, dailygoals::kMaxPoints);
    GameDataService* player = GameDataService::getGameInstance();
    int chest = 0;
    // Takes the lowest closed chest within the score reached, so chests open in order and one at a
    // time. With the first open and the stop at the second chest's points this gives 2; with the
    // stop still at the first chest's points it gives 0.
    for (int n = 1; n <= kChests; ++n) {
        if (!player->getDailyGoalsBoxOpened(n) && dailygoals::kChestPoints[n - 1] <= reached) {
            chest = n;
            break;
        }
    }
    engine::Sprite* sprite = chest > 0 ? chests_[static_cast<size_t>(chest - 1)] : nullptr;
    engine::SkeletonNode* animation = sprite ? chestAnimation(sprite) : nullptr;
    if (!animation) {
        // Nothing to open: the sequence ends rather than leave the hall blocked.
        endSequence();
        return;
    }
    sprite->setTexture(fmt::format("UI/hall/daily/baoxiang{}_2.png", chest));
    animation->playAnimation(0, fmt::format("Box{}_A3", chest), false);
    // The same skeleton also plays the shake and the opened loop, so the name is checked and only
    // the end of an opening animation brings up the dialog.
    animation->setCompletionListener([this, chest](int, const std::string& name) {
        if (name == "Box1_A3" || name == "Box2_A3" || name == "Box3_A3") {
            goToRewardLayer(chest);
        }
    });
}

void UI_HallPageDaily::goToRewardLayer(int chest) {
    if (chest < 1 || chest > static_cast<int>(chests_.size()) || !chests_[static_cast<size_t>(chest - 1)]) {
        return;
    }
    engine::Sprite* sprite = chests_[static_cast<size_t>(chest - 1)];
    const engine::Size size = sprite->getContentSize();
    // The dialog is added to the scene and not to this page, so it gets the chest's centre in
    // world coordinates. It also gets this page as its delegate, for toOpenBox and
    // RemoveDailyGoalsRewardCall.
    const engine::Vec2 centre =
        sprite->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    ZTUtilities::addToRunningScene(UI_DailyGoalsReward::create(chest, centre, this, engine::Vec2()));
}

void UI_HallPageDaily::toOpenBox(int chest) {
    if (chest < 1 || chest > static_cast<int>(chests_.size()) || !chests_[static_cast<size_t>(chest - 1)]) {
        return;
    }
    if (engine::SkeletonNode* animation = chestAnimation(chests_[static_cast<size_t>(chest - 1)])) {
        animation->playAnimation(0, fmt::format("Box{}_A4", chest), true);
    }
}

// Continues the sequence after a chest's dialog. The order matters: the bar first finishes its way
// to the target, then chests still waiting are opened, and only when neither applies is the page
// released.
void UI_HallPageDaily::RemoveDailyGoalsRewardCall(int chest) {
    GameDataService* player = GameDataService::getGameInstance();
    if (chest >= 1 && chest <= static_cast<int>(markers_.size()) &&
        markers_[static_cast<size_t>(chest - 1)]) {
        markers_[static_cast<size_t>(chest - 1)]->setVisible(player->getDailyGoalsBoxOpened(chest));
    }
    if (progressNeedToContinue()) {
        stopScore_ = dailygoals::stopAfterChest(stopScore_, targetScore_);
        // No delay this time, because no points are flying that the bar would have to wait for.
        moveBarToStop(0.0f, 0.3f);
        return;
    }
    if (checkBoxs()) {
        return;
    }
    endSequence();
}

// Undoes what the sequence switched off: the color layer, the go buttons and the idle shake. A new
// path through the sequence has to end here, or the page stays blocked.
void UI_HallPageDaily::endSequence() {
    hideColorLayer();
    enablebtns(true);
    animating_ = false;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationRewardClaimed);
}

bool UI_HallPageDaily::progressNeedToContinue() const {
    // With the stop at 10 and the target at 30 the bar goes on; once both are 30 it is done.
    return stopScore_ < targetScore_;
}

void UI_HallPageDaily::enablebtns(bool enabled) {
    for (ZTLockCtlButton* button : goButtons_) {
        button->setEnabled(enabled);
    }
}

void UI_HallPageDaily::showColorLayer() {
    // The page can be used without a living hall scene, in which case there is no layer to show.
    if (UI_HallScene::instance) {
        UI_HallScene::instance->showColorLayer();
    }
}

void UI_HallPageDaily::hideColorLayer() {
    if (UI_HallScene::instance) {
        UI_HallScene::instance->hideColorLayer();
    }
}

// --- Idle shake -----------------------------------------------------------------------------------------

void UI_HallPageDaily::update(float dt) {
    // Time also adds up during a sequence, so after a long one a chest may shake on the next
    // update.
    idleTime_ += dt;
    if (!active_ || idleTime_ < 3.0f || animating_) {
        return;
    }
    idleTime_ = 0.0f;
    GameDataService* player = GameDataService::getGameInstance();
    int lowest = 0;
    for (int chest = 1; chest <= kChests; ++chest) {
        if (!player->getDailyGoalsBoxOpened(chest)) {
            lowest = chest;
            break;
        }
    }
    if (lowest == 0) {
        return;
    }
    // Chests open from the lowest up, so those from the lowest closed one to the last are still
    // closed. With the first open, lowest is 2 and the range starts at index 1, which leaves out
    // the open chest.
    const int index = engine::Random::getInstance()->intInRange(lowest - 1, kChests - 1);
    engine::Sprite* sprite = chests_[static_cast<size_t>(index)];
    if (engine::SkeletonNode* animation = sprite ? chestAnimation(sprite) : nullptr) {
        animation->playAnimation(0, fmt::format("Box{}_A2", index + 1), false);
    }
}
