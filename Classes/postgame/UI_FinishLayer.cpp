/*
 * Builds the result screen of a finished game, settles its rewards and leads through star flight,
 * buttons, ads and close. init claims the settlement and decides the ads before the layout,
 * because positions depend on the banner and the more-games row. It also starts the star flight,
 * whose landing leads, by way of the star box when the bar is full, to StartBoxCloseCall; that
 * brings in the buttons and schedules ShowAD. adKind_ records the ad chosen, so that closing and
 * destruction know what to hide. OnContinue runs through PlayNextLevel to ExitFinishCall, which
 * tells the delegate.
 */
#include "postgame/UI_FinishLayer.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ResultRules.h"
#include "app/TestSwitches.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "bridge/QXAD.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/base/WeakPtr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gameflow/ResultSettlement.h"
#include "hall/UI_ExitLayer.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_FinishGameCenterTableViewCell.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "toolkit/ADRewardType.h"
#include "toolkit/ADType.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kScoreColour(65, 217, 85, 255);
constexpr int kGuideTag = 100;
// The same number as kGuideTag does no harm, because tags are looked up among one parent's
// children: this one sits on panel_, the other is looked for on continueButton_.
constexpr int kCollectIconTag = 100;
// Statistics tokens of the layer's ads.
constexpr int kVideoToken = 5;
constexpr int kBigBannerToken = 15;
constexpr int kInterstitialToken = 16;
constexpr int kSubstituteToken = 19;
constexpr int kNativeToken = 20;
// The buttons' row, and how far each of two buttons sits from the middle.
constexpr float kButtonsY = 120.0f;
constexpr float kButtonsApart = 155.0f;
constexpr const char* kCoinImage = "UI/start/jinbi.png";

// Adds a caption limited to 80% of the button's width and height. The ratio is a share of the
// button's height, so 0.5 would put the caption in the middle.
engine::Label* buttonCaption(engine::Node* button, const std::string& key, float ratio) {
    const engine::Size size = button->getContentSize();
    engine::Label* label = UIResMgr::creatTTFLabel(
        key, 38, white_color, static_cast<int>(size.width * 0.8f), static_cast<int>(size.height * 0.8f), true,
        true, outline_color, 2, false, shadow_color, engine::Size(0, -1));
    label->setPosition(size.width * 0.5f, size.height * ratio);
    button->addChild(label, 2);
    return label;
}

}  // namespace

// The size and the challenge data are stored before init runs. The challenge flag is handed on,
// but init ignores that parameter and asks the game model instead.
UI_FinishLayer* UI_FinishLayer::create(int score, int coins, bool allBest, bool dayBest, float playTime,
                                       double time, bool challenge, bool win, int year, int month, int day,
                                       int goal) {
    return engine::createObjectBuiltBy<UI_FinishLayer>([&](UI_FinishLayer& layer) {
        layer.window_ = kSizeDevice;
        layer.initChallengeInfo(year, month, day, goal);
        return layer.init(score, coins, allBest, dayBest, playTime, time, challenge, win);
    });
}

// Only stores the values and cannot fail. In a challenge game init replaces the date with the
// model's own, while the goal stays as given here.
bool UI_FinishLayer::initChallengeInfo(int year, int month, int day, int goal) {
    year_ = year;
    month_ = month;
    day_ = day;
    goal_ = goal;
    return true;
}

// Has to run after cellSize_ is set, because the row takes its height from it, and before the
// first button caption, which is placed by textRatio_.
void UI_FinishLayer::initParam() {
    textRatio_ = textInbuttonPty_B;
    tableSize_ = engine::Size(resultrules::kRowWidth, cellSize_.height);
}

// Hides a native ad (4) or a big banner (2) that would otherwise outlast the layer. adKind_ is not
// reset on closing, so a layer closed by its button asks for this a second time, here through
// AdMgr and not through the bridge.
UI_FinishLayer::~UI_FinishLayer() {
    if (adKind_ == 4) {
        AdMgr::hideNative(true);
    } else if (adKind_ == 2) {
        AdMgr::hideBBanner(true);
    }
}

bool UI_FinishLayer::init(int score, int coins, bool allBest, bool dayBest, float playTime, double time, bool,
                          bool win) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/upgrade.mp3");
    playTime_ = playTime;
    coinsEarned_ = coins;
    score_ = score;
    allBest_ = allBest;
    dayBest_ = dayBest;
    time_ = time;
    window_ = kSizeDevice;
    setContentSize(window_);
    // Its own background covers the window.
    DialogShell::open(this, {DialogShell::kNoBackground});

    GameModel* game = GameModel::getInstance();
    GameDataService* player = GameDataService::getGameInstance();
    // From here on challenge_ comes from the model, as does the date it brings; collect mode is a
    // separate question and decides most of the layout below.
    challenge_ = game->getIsChallenge();
    const bool collect = game->isCollectMode();
    if (challenge_) {
        year_ = game->getChallengeYear();
        month_ = game->getChallengeMonth();
        day_ = game->getChallengeDay();
    }
    win_ = win;

    // A layer built again for the same game end shows the same result and grants nothing.
    settlement_ = ResultSettlement::claim(*game);
    ActivityManager* activity = ActivityManager::instance();
    // Needs win_ and score_, which are set above. It runs on the settlement just claimed, so it
    // falls under the same once-per-game rule.
    settlement_.settleActivity(*game, *player, *activity, *MatchGameManager::getInstance(), win_, score_);

    guide_ = false;
    gamesPlayed_ = player->getPlayTimes();
    const size_t moreGames = ZTUtilities::getInstance()->getMore().size();
    // Depends on the configured start level, the games played and the size of the list. The answer
    // shifts the panel, score, divider and star bar further down.
    hasMore_ = resultrules::showsMoreGames(VoGameConfig::GetMoreStartLevel(), gamesPlayed_, moreGames);
    if (hasMore_) {
        moreCount_ = static_cast<int>(moreGames);
        cellSize_ = engine::Size(resultrules::kCellWidth, resultrules::kCellHeight);
    }
    // Needs gamesPlayed_ from above, and has to come before the background is placed, which asks
    // for showBigBanner_.
    decideAds();
    // For type -1 ShowAD calls neither the native ad nor the banner, so the present event is
    // reported here.
    if (bigBannerType_ == -1) {
        nimbo::OrvaneSta::getInstance()->onAdPresent(QXAD::getToken(kBigBannerToken, level()),
                                                     nimbo::OrvaneSta::BBanner, false, nullptr);
    }
    initParam();

    background_ = engine::NineSliceSprite::create("finish/diban.png");
    background_->setPosition(window_.width * 0.5f,
                             showBigBanner_ ? window_.height * 0.55f + 100.0f : window_.height * 0.5f);
    addChild(background_, 2);
    const engine::Size box = background_->getContentSize();

    title_ = UIResMgr::creatFontLabel(getTitleString(), Title_FontSize, 0, white_color, outline_color, 2,
                                      shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(title_, 370.0f);
    title_->setPosition(box.width * 0.5f, box.height - 60.0f);
    title_->setOpacity(0);
    title_->runAction(engine::Sequence::create({engine::Delay::create(0.5f), engine::FadeIn::create(0.3f)}));
    background_->addChild(title_);

    panel_ = engine::NineSliceSprite::create("finish/diban1.png");
    panel_->setPreferredSize(engine::Size(panel_->getContentSize().width, hasMore_ ? 350.0f : 400.0f));
    // The panel hangs from its top edge, so the shorter version used with the more-games row gives
    // up room at the bottom.
    panel_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    panel_->setPosition(box.width * 0.5f, hasMore_ ? box.height * 0.8f + 45.0f : box.height * 0.85f);
    background_->addChild(panel_, 1);
    // Read after the preferred size is set, because the heights below are counted from the middle
    // of the 350 or 400 high panel.
    const engine::Size inner = panel_->getContentSize();

    engine::Label* caption =
        UIResMgr::creatFontLabel(collect ? "target_title" : "finish_score1", 36, 0, dialog_text_color,
                                 outline_color, 0, shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(caption, 230.0f);
    caption->setPosition(inner.width * 0.5f, inner.height * 0.5f + (collect ? 120.0f : 140.0f));
    panel_->addChild(caption);

    // Without the more-games row a plain score sits at 200 + 20 = 220; with it, at 175 + 20 + 50 =
    // 245. In collect mode the same sums give 170 and 195.
    const float scoreY = inner.height * 0.5f + (collect ? -30.0f : 20.0f) + (hasMore_ ? 50.0f : 0.0f);
    // Stays null outside collect mode and may be null within it, so the code below asks for the
    // icon itself and not for the mode.
    engine::Node* icon = collect ? game->getChallengeIconAni(0) : nullptr;
    if (icon) {
        icon->setScale(0.6f);
        float iconY = scoreY - 2.0f;
        if (game->isCollectFlower()) {
            icon->setScale(0.65f);
            iconY -= 25.0f;
        }
        // A score of two or more digits moves the icon 30 further left. The label below moves by
        // the same amount, so the distance between them stays 50.
        icon->setPosition(inner.width * 0.4f - (score_ < 10 ? 70.0f : 100.0f), iconY);
        panel_->addChild(icon, 2, kCollectIconTag);
    }
    // Collect mode shows progress against the target, such as 7/20; other games show the score
    // alone.
    const std::string shown = collect ? fmt::format("{}/{}", score_, game->getChallengeTarget())
                                      : ZTUtilities::getScoreString(score_, false);
    scoreLabel_ = UIResMgr::creatStringLabel(shown, 70, 0, kScoreColour, outline_color, 2, shadow_color,
                                             engine::Size(0, -1));
    ZTUtils::ScaleLabel(scoreLabel_, 300.0f);
    scoreLabel_->setPosition(inner.width * 0.5f + 5.0f, scoreY);
    if (icon) {
        // Anchored at its left edge, the text starts beside the icon and grows to the right,
        // whatever its length.
        scoreLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        scoreLabel_->setPositionX(inner.width * 0.4f - (score_ < 10 ? 20.0f : 50.0f));
    }
    panel_->addChild(scoreLabel_, 2);

    // Height of the best-score line: 200 - 100 = 100 without the more-games row, and 175 - 100 +
    // 70 = 145 with it.
    const float lineY = inner.height * 0.5f - 100.0f + (hasMore_ ? 70.0f : 0.0f);
    if (!collect) {
        engine::Label* best = UIResMgr::creatStringLabel(
            fmt::format("{} {}", LocalizedMgr::getInstance()->getLocalizedString("finish_bestd"),
                        ZTUtilities::getScoreString(player->getBestScore(), false)),
            45, 0, dialog_text_color, outline_color, 0, shadow_color, engine::Size(0, -1));
        ZTUtils::ScaleLabel(best, 290.0f);
        best->setPosition(inner.width * 0.4f, lineY);
        panel_->addChild(best, 2);
    }
    engine::Sprite* divider = engine::Sprite::create("finish/changxian.png");
    divider->setScale(1.1f);
    // In collect mode there is no best-score line, so the divider moves up behind the score and
    // takes the statistics button or the tick along as its children.
    divider->setPosition(inner.width * 0.5f, collect ? scoreY - 3.0f : lineY);
    panel_->addChild(divider, 1);
    const engine::Size line = divider->getContentSize();

    statisticsButton_ =
        engine::ControlButton::create(engine::NineSliceSprite::create("finish/tongjianniu.png"));
    statisticsButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnStaClicked(sender, event); });
    statisticsButton_->setPosition(line.width - statisticsButton_->getContentSize().width * 0.5f + 2.0f,
                                   line.height * 0.5f);
    // Taps are refused for the first 2 s, until the timer below enables the button.
    statisticsButton_->setEnabled(false);
    divider->addChild(statisticsButton_);
    // The timer holds a weak pointer, so it touches the button only if it still exists when the 2
    // s are over.
    engine::WeakPtr<engine::ControlButton> statistics(statisticsButton_);
    scheduleOnce(
        [statistics](float) {
            if (statistics) {
                statistics.get()->setEnabled(true);
            }
        },
        2.0f, "enableStatistics");

    const bool postcard = game->getIsActivityMode() && activity->getType() == 0;
    // In a challenge, or in an activity of type 0, the statistics button gives way. A win puts a
    // tick in its place; a loss with an icon moves icon and score 20 to the right instead.
    if (challenge_ || postcard) {
        statisticsButton_->setVisible(false);
        if (!win_ && icon) {
            icon->setPositionX(icon->getPositionX() + 20.0f);
            scoreLabel_->setPositionX(scoreLabel_->getPositionX() + 20.0f);
        } else if (win_) {
            engine::Sprite* tick = engine::Sprite::create("UI/common/duihao.png");
            tick->setScale(0.8f);
            tick->setPosition(line.width - tick->getContentSize().width * 0.5f - 20.0f, line.height * 0.5f);
            divider->addChild(tick);
            if (!icon) {
                // Without an icon the score is centred on the panel, so it moves 20 to the left,
                // away from the tick.
                scoreLabel_->setPositionX(scoreLabel_->getPositionX() - 20.0f);
            }
        }
    }

    // An all-time best goes before a best of the day when both hold. Collect games get no best
    // stamp, but a won collect challenge gets a crown.
    if (!collect && (allBest_ || dayBest_)) {
        stamp_ = engine::Sprite::create(allBest_ ? LocalizedMgr::getLocalizedFile("finish/best.png")
                                                 : std::string("finish/besttoday.png"));
        stamp_->setPosition(90.0f, 285.0f);
    } else if (collect && challenge_ && win_) {
        const nimbo::Sta::Date today =
            nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
        // The challenge's date is compared with the local date of today, so a past day made up
        // later gets the second crown.
        const bool ofToday = today.year == year_ && today.month == month_ && today.day == day_;
        stamp_ = engine::Sprite::create(ofToday ? "finish/huangguan1.png" : "finish/huangguan2.png");
        stamp_->setPosition(100.0f, 305.0f);
        stamp_->setRotation(-15.0f);
    }
    if (stamp_) {
        // Stays hidden until playGaiZhang stamps it; that method also copes with there being no
        // stamp.
        stamp_->setVisible(false);
        panel_->addChild(stamp_, 6);
    }

    if (!resultrules::offersVideoButton(gamesPlayed_, VoGameConfig::GetFinishVideoButtonStartLevel())) {
        videoShown_ = false;
    } else {
        // The button needs an ad that is ready as well as the start level. If either is missing,
        // bonusOffered_ is left alone and the continue button takes the middle.
        videoShown_ = ZTUtilities::hasAdReward(ADRewardType::VideoOnly, false);
        if (videoShown_) {
            videoCoins_ = resultrules::videoBonusCoins(AdMgr::getRewardVideoType());
            bonusOffered_ = true;
        }
    }
    settlement_.countAdLoadFailures(*player, AdMgr::getRewardVideoType());

    continueButton_ =
        ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/common/anniuBlue.png"));
    continueButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnContinue(sender, event); });
    // With a bonus on offer the two buttons share the row: in a box 600 wide they stand at 145 and
    // 455. Alone, this one stands at 300.
    continueButton_->setPosition(box.width * 0.5f - (bonusOffered_ ? kButtonsApart : 0.0f), kButtonsY);
    continueButton_->setVisible(false);
    buttonCaption(continueButton_, "button_done", textRatio_);
    background_->addChild(continueButton_, 1);
    // Built even when no video is offered, because showButton sets its visibility in either case.
    // It copies the continue button's height, so that button has to exist first.
    buildVideoButton();

    DialogShell::popIn(this);
    if (stamp_) {
        // The stamp waits until 1.4 s when coins are paid, so that the coin flight, which starts
        // at 0.3 s, comes first.
        scheduleOnce([this](float) { playGaiZhang(); }, coinsEarned_ > 0 ? 1.4f : 0.3f, "playGaiZhang");
    }
    if (coinsEarned_ > 0) {
        // The coins are credited now; the flight scheduled next is only for show and changes no
        // balance in this layer.
        settlement_.creditEarnedCoins(*player, coinsEarned_, challenge_, postcard);
        scheduleOnce([this](float) { flyGems(); }, 0.3f, "flyGems");
    }
    if (guide_) {
        scheduleOnce([this](float) { showGudieLayer(); }, 1.5f, "showGudieLayer");
    }
    // Needs background_ and hasMore_. It starts the chain that later shows the buttons, which stay
    // hidden until that chain ends.
    createStarProgress();
    if (hasMore_) {
        morePanel_ = engine::NineSliceSprite::create("finish/diban3.png");
        morePanel_->setPreferredSize(engine::Size(morePanel_->getContentSize().width, 200.0f));
        morePanel_->setPosition(box.width * 0.5f, 300.0f);
        background_->addChild(morePanel_);
        createTableView();
    }
    return true;
}

void UI_FinishLayer::decideAds() {
    // Asked once and kept, so ShowAD later picks the kind of interstitial from what was available
    // when the layer was built.
    interMode_ = canPlayInterAD();
    // Display type 0 puts the interstitial at the opening of the layer. Type 1 leaves the question
    // to ExitFinishCall, when the layer closes.
    if (VoGameConfig::GetFinishInterDisplayType() == 0) {
        interAtOpening_ = ZTUtilities::canPlayInterAD(kInterstitialToken, level(), true);
        ZTUtilities::setShowInterAD(interAtOpening_);
    }
    bigBannerType_ = ZTUtilities::getBigBannerType();
    // Takes interAtOpening_ as an input, so the interstitial has to be decided first.
    showBigBanner_ =
        resultrules::showsBigBanner(gamesPlayed_, VoGameConfig::GetBannerAdStartLevel(), interAtOpening_,
                                    ZTUtilities::ShouldShowAD(ADType::BigBanner), bigBannerType_);
}

// Returns a mode and not a yes or no: ShowAD acts on 2 and 3. The bridge is asked for a ready ad
// only when an interstitial is allowed at all.
int UI_FinishLayer::canPlayInterAD() const {
    const bool allowed = ZTUtilities::canPlayInterAD(kInterstitialToken, level(), true);
    return resultrules::interstitialMode(allowed, allowed && QXAD::hasAd(AdMgr::kInterstitialPlacement));
}

// Works out the coins from the ad type of the moment, while the bonus actually paid is
// videoCoins_, fixed when the layer was built.
int UI_FinishLayer::getRewardFactor() const {
    return resultrules::videoBonusCoins(AdMgr::getRewardVideoType());
}

void UI_FinishLayer::buildVideoButton() {
    const engine::Size box = background_->getContentSize();
    videoButton_ =
        ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/common/anniuGreen.png"));
    videoButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnFreeVideo(sender, event); });
    videoButton_->setPosition(box.width * 0.5f + kButtonsApart, continueButton_->getPositionY());
    videoButton_->setVisible(false);
    background_->addChild(videoButton_, 1);
    const engine::Size size = videoButton_->getContentSize();
    // Two-digit bonuses need more room: for +10 the coin sits 45 and the text 15 left of the
    // middle, for +5 only 36 and 10.
    const bool wide = videoCoins_ >= 10;
    engine::Node* coin = UI_Creator::createCoinSpine(0.5f, false, 0.8f);
    coin->setPosition(size.width * 0.5f - (wide ? 45.0f : 36.0f), size.height * textRatio_);
    videoButton_->addChild(coin, 2);
    coinLabel_ =
        UIResMgr::creatTTFLabel(fmt::format("+{}", videoCoins_), 40, white_color,
                                static_cast<int>(size.width * 0.8f), static_cast<int>(size.height * 0.8f),
                                false, true, black_color, 2, false, shadow_color, engine::Size(0, -1));
    // Anchored on the left, so the amount grows away from the coin.
    coinLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    coinLabel_->setPosition(size.width * 0.5f - (wide ? 15.0f : 10.0f), size.height * textRatio_);
    videoButton_->addChild(coinLabel_, 2);
    engine::Node* video = UI_Creator::createVideoSpine(0.6f, 0.6f);
    video->setScale(0.6f);
    video->setPosition(size.width - 25.0f, size.height - 20.0f);
    videoButton_->addChild(video, 1);
}

// Reads the model afresh and leaves the choice of wording to resultrules; the layer's own win_ and
// challenge_ play no part.
std::string UI_FinishLayer::getTitleString() {
    GameModel* game = GameModel::getInstance();
    return resultrules::drawTitle(game->getBreakBestScoreType(), game->getBreakBestShowString(),
                                  game->getIsChallenge(), game->getIsGameWin(), game->getStageLevel());
}

void UI_FinishLayer::playGaiZhang() {
    if (!stamp_) {
        return;
    }
    stamp_->setVisible(true);
    stamp_->setOpacity(0);
    stamp_->setScale(3.5f);
    // The stamp fades in at 3.5 times its size, drops to 0.7 in 0.3 s and springs back through 0.9
    // to 0.8. The knock sounds 0.2 s into the drop, 0.1 s before its smallest size.
    stamp_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.1f),
         engine::Spawn::create(
             {engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.7f),
                                        engine::ScaleTo::create(0.05f, 0.9f),
                                        engine::ScaleTo::create(0.05f, 0.8f)}),
              engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create([] {
                                            ZTUtilities::playEffect("sound/knock_seal.mp3");
                                        })})})}));
}

void UI_FinishLayer::flyGems() {
    // The game scene passes no coins, so nothing flies in a game; a flight starts where the score shows.
    ZTUtilities::flyGemsToTop(coinsEarned_, scoreLabel_->getWorldPosition(),
                              GameInterface::GetInstance()->GetTopGemIconPos(), kCoinImage, 0.0f, 0.0f, 1.0f,
                              true, 15, 50.0f, 30.0f);
}

void UI_FinishLayer::onBtnStaClicked(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    onBtnStaClickedNew(sender);
}

void UI_FinishLayer::onBtnStaClickedNew(engine::Ref*) {
    ZTUtilities::playEffect("sound/button.mp3");
    ZTUtilities::addToRunningScene(UI_Creator::createStatisticsDialog());
}

void UI_FinishLayer::showGudieLayer() {
    continueButton_->setEnabled(true);
    ShowGuideCover(true);
}

void UI_FinishLayer::initGuide() {
    if (interAtOpening_) {
        guide_ = false;
    }
}

// Raises the continue button above its siblings and points a finger at it. Hiding puts back the
// order of 1 that init gave it and removes the child tagged kGuideTag.
void UI_FinishLayer::ShowGuideCover(bool show) {
    if (show) {
        continueButton_->setLocalZOrder(11);
        const engine::Size size = continueButton_->getContentSize();
        ZTUtilities::addfingerTip(continueButton_,
                                  engine::Vec2(size.width * 0.48f - 4.0f, size.height * 0.5f + 4.0f), 1.0f);
    } else {
        continueButton_->setLocalZOrder(1);
        continueButton_->removeChildByTag(kGuideTag);
    }
}

void UI_FinishLayer::OnContinue(engine::Ref*, engine::ControlEvent event) {
    // continueEnabled_ lets a single tap through: it is cleared below before the close starts, so
    // quick second taps end here.
    if (event != engine::ControlEvent::TouchUpInside || !continueEnabled_) {
        return;
    }
    if (guide_) {
        continueButton_->setLocalZOrder(1);
        continueButton_->removeChildByTag(kGuideTag);
    }
    continueEnabled_ = false;
    ZTUtilities::playEffect("sound/button.mp3");
    PlayNextLevel();
}

// Hides the same two kinds of ad as the destructor, but through the bridge. Other values of
// adKind_ need no hiding.
void UI_FinishLayer::hideShownAdThroughBridge() {
    if (adKind_ == 4) {
        QXAD::hideNativeAd(true);
    } else if (adKind_ == 2) {
        QXAD::hideBBanner(true);
    }
}

void UI_FinishLayer::PlayNextLevel() {
    // A false answer ends the call, so the hide and the closing animation are not started over.
    if (!shell_.beginClose()) {
        return;
    }
    // The ad goes before the closing animation starts, and the delegate hears of the close only
    // after it, from the callback.
    hideShownAdThroughBridge();
    DialogShell::runClose(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

// Neither argument is used. Without a delegate the method does nothing at all, not even the
// interstitial check.
void UI_FinishLayer::ExitFinishCall(int, const std::string&) {
    if (!delegate_) {
        return;
    }
    // Display type 1 asks for its interstitial only now; for other types interAtClosing_ goes out
    // as it stands.
    if (VoGameConfig::GetFinishInterDisplayType() == 1) {
        interAtClosing_ = ZTUtilities::canPlayInterAD(kInterstitialToken, level(), true);
        ZTUtilities::setShowInterAD(interAtClosing_);
    }
    UI_FinishLayerDelegate* delegate = delegate_;
    // Cleared before the call, so a second call finds no delegate and CloseCall goes out once.
    // Nothing of the layer is touched after CloseCall returns, which lets the receiver remove the
    // layer.
    delegate_ = nullptr;
    delegate->CloseCall(bonusOffered_, interAtClosing_);
}

// --- The star progress ---------------------------------------------------------------------------

void UI_FinishLayer::createStarProgress() {
    GameDataService* player = GameDataService::getGameInstance();
    // Marks a star as being on its way. Both shared values are set before starsBefore reads them
    // below, and StarProgressMoveEnd clears them.
    UITaskStarMove::bCollectStar = true;
    // The star is added to the player's count here, before anything moves. The flight and the
    // filling bar only show it, so a layer closed early does not lose it.
    const int stored = settlement_.addStar(*player);
    UITaskStarMove::collectStarNum = 1;
    const int full = ZTUtilities::getOpenBoxFullStar();
    // The figure the bar starts from, while the stored count is the one it fills to.
    const int shown =
        resultrules::starsBefore(stored, UITaskStarMove::collectStarNum, UITaskStarMove::bCollectStar);

    const engine::Size box = background_->getContentSize();
    barBack_ = engine::Sprite::create("UI/getstar/jindutiao2.png");
    // The more-games panel is 200 high around 300 and so covers 200 to 400; the bar then goes
    // above it at 450. Without the panel it comes down to 250.
    barBack_->setPosition(box.width * 0.5f, hasMore_ ? 450.0f : 250.0f);
    background_->addChild(barBack_, 1);
    const engine::Size bar = barBack_->getContentSize();

    barFill_ = engine::ProgressTimer::create(engine::Sprite::create("UI/getstar/jindutiao1.png"));
    barFill_->setType(engine::ProgressTimer::Type::Bar);
    barFill_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    barFill_->setMidpoint(engine::Vec2(0.0f, 1.0f));
    barFill_->setPosition(bar.width * 0.5f, bar.height * 0.5f + 3.0f);
    barFill_->setPercentage(static_cast<float>(resultrules::fillPercent(shown, full)));
    barBack_->addChild(barFill_);

    countLabel_ = UIResMgr::creatLabel(resultrules::countText(shown, full), 20, white_color, 0, 0);
    countLabel_->setOutline(black_color, 1);
    countLabel_->setPosition(bar.width * 0.5f, bar.height * 0.57f);
    barBack_->addChild(countLabel_, 5);

    barStar_ = engine::Sprite::create("UI/newgame/xingxing1.png");
    barStar_->setPosition(10.0f, bar.height * 0.55f);
    barBack_->addChild(barStar_);
    engine::Sprite* chest = engine::Sprite::create("UI/getstar/baoxiang.png");
    chest->setScale(0.8f);
    chest->setPosition(bar.width, bar.height * 0.5f);
    barBack_->addChild(chest);

    // A child of the bar, so the points handed to starMove are in the bar's own space and need no
    // conversion.
    bigStar_ = engine::Sprite::create("UI/getstar/star_big.png");
    bigStar_->setScale(0.3f);
    bigStar_->setPosition(bar.width * 0.5f, 150.0f);
    bigStar_->setVisible(false);
    barBack_->addChild(bigStar_, 10);

    const float end = resultrules::fillEnd(stored, full, barFill_->getContentSize().width);
    // The first target is the small star at the bar's left, the last one the edge of the new fill
    // at the same height, so the final leg runs level.
    starMove(bigStar_->getPosition(), barStar_->getPosition(), engine::Vec2(end, barStar_->getPositionY()));
}

void UI_FinishLayer::starMove(const engine::Vec2& from, const engine::Vec2& to, const engine::Vec2& end) {
    const int full = ZTUtilities::getOpenBoxFullStar();
    bigStar_->setVisible(true);
    if (engine::ParticleSystem* trail = engine::ParticleSystem::create("particles/particle_tuowei2.plist")) {
        trail->setDuration(engine::ParticleSystem::kDurationForever);
        const engine::Size star = bigStar_->getContentSize();
        trail->setPosition(star.width * 0.5f, star.height * 0.5f);
        bigStar_->addChild(trail, -1);
    }
    // The star first draws back 50 to the left and 50 down, and the curve starts from that point.
    const engine::Vec2 p1(from.x - 50.0f, from.y - 50.0f);
    const engine::Vec2 d = to - p1;
    const int r = engine::Random::getInstance()->intInRange(0, 50);
    const float v = d.x > 0.0f ? static_cast<float>(r) : -static_cast<float>(r);
    // The curve's points are offsets from p1. From (200, 150) to (10, 20), p1 is (150, 100) and d
    // is (-140, -80); with r = 30 the control points are (-170, 0) and (-198, -64).
    engine::BezierConfig curve;
    curve.control1 = engine::Vec2(d.x + v, 0.0f);
    curve.control2 = engine::Vec2(d.x * 1.2f + v, d.y * 0.8f);
    curve.end = d;
    engine::ProgressTimer* fill = barFill_;
    // The star lands after 1.0 s, slides along the bar until 1.5 s, and at 1.8 s the count changes
    // and the next stage begins. It removes itself at 2.0 s.
    bigStar_->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveTo::create(0.2f, p1), engine::ScaleTo::create(0.2f, 1.2f)}),
        engine::Delay::create(0.1f),
        engine::Call::create([] { ZTUtilities::playEffect("sound/fly.mp3"); }),
        engine::BezierBy::create(0.7f, curve),
        engine::Call::create([star = bigStar_, fill, full] {
            star->setScale(1.0f);
            // Raised to at least 1 because it is a divisor on the next line; the full count gets
            // the same care below.
            const int stored = std::max(GameDataService::getGameInstance()->getStarPreNum(), 1);
            // The fill ends together with the 0.5 s slide. With 4 stars stored the step is 0.125
            // s: the bar waits 0.375 s, then fills in 0.125 s, to 40% if 10 are needed.
            const float step = 0.5f / static_cast<float>(stored);
            fill->runAction(engine::Sequence::create(
                {engine::Delay::create(static_cast<float>(stored - 1) * step),
                 engine::ProgressTo::create(
                     step, static_cast<float>(stored) * 100.0f / static_cast<float>(std::max(full, 1)))}));
        }),
        engine::MoveTo::create(0.5f, end),
        engine::Delay::create(0.3f),
        engine::Call::create([this, full] {
            ZTUtilities::playEffect("sound/starBox.mp3");
            countLabel_->setText(
                resultrules::countText(GameDataService::getGameInstance()->getStarPreNum(), full));
            StarProgressMoveEnd();
        }),
        engine::Delay::create(0.2f),
        engine::RemoveSelf::create(),
    }));
    // The running sequence removes the star at its end, so the member is dropped now and cannot be
    // left pointing at a freed node.
    bigStar_ = nullptr;
}

void UI_FinishLayer::StarProgressMoveEnd() {
    UITaskStarMove::bCollectStar = false;
    UITaskStarMove::collectStarNum = 0;
    // Reaching the full number exactly is enough. The result is kept, because StartBoxCloseCall
    // has to know later whether a box was opened in between.
    boxDue_ = GameDataService::getGameInstance()->getStarPreNum() >= ZTUtilities::getOpenBoxFullStar();
    if (!boxDue_) {
        // Without a box the closing step is called directly, so both ways meet in the same method
        // and the buttons appear in either case.
        StartBoxCloseCall();
        return;
    }
    // The layer is handed over as the box's delegate and waits, its buttons still hidden, until
    // StartBoxCloseCall comes back.
    ZTUtilities::addToRunningScene(UI_Creator::createStarBoxDialog(this, true));
}

void UI_FinishLayer::StartBoxCloseCall() {
    // After a box the stored count may have changed, so bar and text are drawn again. The fill's
    // actions are stopped first, or one still running could overwrite the new value.
    if (boxDue_) {
        const int stored = GameDataService::getGameInstance()->getStarPreNum();
        const int full = ZTUtilities::getOpenBoxFullStar();
        barFill_->stopAllActions();
        barFill_->setPercentage(static_cast<float>(resultrules::fillPercent(stored, full)));
        countLabel_->setText(resultrules::countText(stored, full));
    }
    // A delay of 0 leaves showButton to the scheduler and does not run it inside the caller.
    scheduleOnce([this](float) { showButton(); }, 0.0f, "showButton");
    // The ad callback may come after the layer is gone, so it holds a weak pointer and then does
    // nothing.
    engine::WeakPtr<UI_FinishLayer> self(this);
    AdMgr::showBBNativewithDelay(
        [self] {
            if (self) {
                self.get()->ShowAD();
            }
        },
        interAtOpening_ ? 0.1f : 0.2f);
}

void UI_FinishLayer::showButton() {
    // The continue button appears in every case, the video button only if init found a video to
    // offer.
    videoButton_->setVisible(videoShown_);
    continueButton_->setVisible(true);
    ZTUtilities::DoAppearAnim(continueButton_, 0.0f, 0.3f, 1.1f);
    if (videoShown_) {
        ZTUtilities::DoAppearAnim(videoButton_, 0.0f, 0.3f, 1.1f);
    }
}

// --- The video bonus and the end-of-game ad ------------------------------------------------------

void UI_FinishLayer::OnFreeVideo(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Two tokens are prepared, because the play call may pick an interstitial in place of the
    // video and the two are counted separately.
    const std::string videoToken = QXAD::getToken(kVideoToken, level());
    const std::string interToken = QXAD::getToken(kSubstituteToken, level());
    AdPaidPlay::play(ADRewardType::VideoOnly, false, videoToken, interToken, AdPaidPlay::listenersOf(this),
                     [this](AdPaidPlay::Pick pick) {
                         // With no ad picked, the button stays enabled for another try, and the
                         // banner or native ad on show is hidden.
                         if (pick == AdPaidPlay::Pick::None) {
                             hideShownAdThroughBridge();
                             return;
                         }
                         // Locked while an ad runs, so a second tap cannot start another. A video
                         // closed without its reward unlocks it again.
                         videoButton_->setEnabled(false);
                         if (pick == AdPaidPlay::Pick::Video) {
                             // Cleared at the start of a video, so a reward left from before
                             // cannot pay for one that is broken off.
                             videoRewarded_ = false;
                         }
                     });
}

void UI_FinishLayer::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    // Only notes the reward; the coins are paid in OnVideoDidClose, when the ad no longer covers
    // the screen.
    videoRewarded_ = true;
    ZTUtilities::resetBounsPara();
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_FinishLayer::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    // The subscription ends before the kind is looked at, so it ends even for a close that is
    // ignored below.
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // The reward has to be reported before the close to count. Without it nothing is paid and the
    // button opens again.
    if (!videoRewarded_) {
        videoButton_->setEnabled(true);
        return;
    }
    payVideoBonus();
}

void UI_FinishLayer::OnInterstitialDidClose(AdTypes kind, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    if (kind != AdTypes::Interstitial) {
        return;
    }
    // An interstitial standing in for the video brings no reward event here, so its close counts
    // as the reward.
    videoRewarded_ = true;
    payVideoBonus();
}

void UI_FinishLayer::payVideoBonus() {
    // Both flags are cleared before the payment: the reward is used up, and CloseCall will report
    // no bonus still open.
    videoRewarded_ = false;
    bonusOffered_ = false;
    resultrules::payVideoBonus(*GameDataService::getGameInstance(), videoCoins_);
    ZTUtilities::flyGemsToTop(videoCoins_, engine::Vec2(window_.width * 0.5f, window_.height * 0.5f),
                              GameInterface::GetInstance()->GetTopGemIconPos(), kCoinImage, 0.4f, 0.0f, 1.0f,
                              false, 15, 50.0f, 30.0f);
    videoButton_->setVisible(false);
    // With the video button gone, the continue button moves from its place on the left to the
    // middle of the box.
    continueButton_->setPositionX(background_->getContentSize().width * 0.5f);
}

void UI_FinishLayer::ShowAD() {
    // Under an exit or pause layer, or with the video test switch on, no ad is shown and adKind_
    // keeps its value.
    if (UI_ExitLayer::instance || UI_PauseLayer::instance ||
        ZTUtilities::IsTestMode(testswitch::kVideoTest)) {
        return;
    }
    // The lower edge of the background in the layer's own space; the banner has to fit below it.
    const engine::Vec2 bottom = convertToNodeSpace(
        background_->convertToWorldSpace(engine::Vec2(background_->getContentSize().width * 0.5f, 0.0f)));
    panelBottom_ = bottom.y;
    GameDataService* player = GameDataService::getGameInstance();
    if (interAtOpening_) {
        const double now = nimbo::Sta::getTimeSinceEpoch();
        // Mode 3 shows the cross-promotion interstitial and records it separately; mode 2 shows
        // one from the ad manager. The finish interstitial is recorded after either.
        if (interMode_ == 3) {
            resultrules::recordCrossPromotionInterstitial(*player, now);
            OcbMgr::showInterstitial([] {});
        } else if (interMode_ == 2) {
            AdMgr::showInterstitialOnly(QXAD::getToken(kInterstitialToken, level()), 0.0f);
        }
        adKind_ = 1;
        resultrules::recordFinishInterstitial(*player, now);
    } else if (showBigBanner_) {
        const float h = resultrules::bigBannerHeight(panelBottom_, ZTUtilities::GetSafeHeightBottom());
        engine::NineSliceSprite* holder = engine::NineSliceSprite::create("UI/common/dk.png");
        // The holder keeps the 300 by 250 shape of the ad: a height of 200 gives a width of 240.
        holder->setPreferredSize(engine::Size(h * 300.0f / 250.0f, h));
        holder->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        holder->setPosition((window_.width - holder->getContentSize().width) * 0.5f, panelBottom_ - h);
        // Invisible, because the holder only marks the place: it is centred with its top at the
        // panel's lower edge, and the ad's rectangle is then taken from it.
        holder->setOpacity(0);
        addChild(holder);
        adKind_ = 2;
        const engine::Rect rect = AdMgr::getBBannerRect(holder);
        if (bigBannerType_ != -1) {
            if (bigBannerType_ == 0) {
                // Type 0 is a native ad and needs its own kind, so that closing hides it by the
                // native call and not by the banner's.
                adKind_ = 4;
                AdMgr::showNative(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                                  AdMgr::kNativeStyle, QXAD::getToken(kNativeToken, level()).c_str());
            } else {
                AdMgr::showBBanner(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                                   QXAD::getToken(kBigBannerToken, level()));
            }
        }
    } else {
        // Kind 3 stands for no ad, and neither hide method reacts to it.
        adKind_ = 3;
    }
}

// --- The more-games row --------------------------------------------------------------------------

void UI_FinishLayer::createTableView() {
    table_ = engine::TableView::create(this, tableSize_);
    table_->setDirection(engine::ScrollView::Direction::Horizontal);
    table_->setTableDelegate(this);
    // The icon buttons take the taps; the row only scrolls.
    table_->setSwallowsTouches(false);
    morePanel_->addChild(table_, 1);
    // Fetches the cells through this layer, so moreCount_, cellSize_ and the table delegate have
    // to be set by now.
    table_->reload();
    table_->getContainer()->setLocalZOrder(-1);
    const engine::Size panel = morePanel_->getContentSize();
    // A row wider than 90% of the panel is shrunk to fit: with a panel of 600 the limit is 540,
    // and a row of 720 is scaled to 0.75.
    if (tableSize_.width > panel.width * 0.9f) {
        table_->setScale(panel.width * 0.9f / tableSize_.width);
    }
    table_->setPosition((panel.width - tableSize_.width) * 0.5f, (panel.height - tableSize_.height) * 0.5f);
}

void UI_FinishLayer::moveInFinish() {
    ScrollToRow(0);
}

void UI_FinishLayer::ScrollToRow(int row) {
    if (!table_) {
        return;
    }
    const float min = table_->minContainerOffset().x;
    const float max = table_->maxContainerOffset().x;
    // Scrolling to a later row means a negative offset, kept within the table's limits. With cells
    // 150 wide, row 2 asks for -300; if the lowest offset is -200, the row stops there.
    const float x = std::clamp(-static_cast<float>(row) * cellSize_.width, min, max);
    table_->setContentOffsetOverTime(engine::Vec2(x, table_->getContentOffset().y), 0.8f);
}

void UI_FinishLayer::scrollViewDidScroll(engine::ScrollView*) {}
void UI_FinishLayer::scrollViewDidZoom(engine::ScrollView*) {}
// Empty because a tap is handled by the icon button inside the cell.
void UI_FinishLayer::tableCellTouched(engine::TableView*, engine::TableCell*) {}

long UI_FinishLayer::numberOfCellsInTableView(engine::TableView*) {
    return moreCount_;
}

engine::Size UI_FinishLayer::tableCellSizeForIndex(engine::TableView*, long) {
    return cellSize_;
}

engine::TableCell* UI_FinishLayer::tableCellAtIndex(engine::TableView* table, long index) {
    // A cell that scrolled out is refilled. With none to reuse, or one of another type, the cast
    // gives null and a new cell is made below.
    if (auto* cell = dynamic_cast<UI_FinishGameCenterTableViewCell*>(table->takeReusableCell())) {
        cell->SetData(static_cast<int>(index));
        return cell;
    }
    UI_FinishGameCenterTableViewCell* cell =
        UI_FinishGameCenterTableViewCell::create(static_cast<int>(index), moreCount_, nullptr);
    // A cell whose game is not in the list has no label, so both pointers are checked. The colour
    // replaces the white set by the cell's init, and a reused cell keeps it.
    if (cell && cell->getItemNameLabel()) {
        cell->getItemNameLabel()->setTextColor(dialog_text_color);
    }
    return cell;
}
