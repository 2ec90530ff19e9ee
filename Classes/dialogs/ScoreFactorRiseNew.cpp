/*
 * Shows a raised score multiplier and pays coins at most once, through the claim button or the
 * video button. A tap on either turns both off. A claim goes straight to rewardCoin; a video first
 * sends a reward event, which is only noted, and then a close event, which pays. rewardCoin fades
 * the dialog and calls close after a delay. close may put an interstitial in between, and is then
 * called again when that ad has closed; the end of the dialog is announced by a notification.
 */
#include "dialogs/ScoreFactorRiseNew.h"

#include <algorithm>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TextFormat.h"
#include "bridge/QXAD.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The claim reward by multiplier, from 2 up; below 2 the first, from 10 on the last.
constexpr int kClaimRewards[] = {5, 5, 10, 10, 15, 15, 20, 20, 25};
// The multiplier that the first entry of the claim table belongs to; subtracting it gives the
// index.
constexpr int kFirstTabledMultiplier = 2;
// The video reward by video grade 1 to 3.
constexpr int kVideoRewards[] = {120, 150, 180};

constexpr int kVideoTokenId = 32;
constexpr int kInterTokenId = 31;
// Names under which the listeners of one showing are kept.
constexpr const char* kRewardListener = "scoreFactorReward";
constexpr const char* kVideoCloseListener = "scoreFactorVideoClose";
constexpr const char* kInterCloseListener = "scoreFactorInterClose";

constexpr float kBackdropOpacity = 150.0f;
constexpr float kPanelHeight = 830.0f;
// 140 more than the plain panel, which makes room for the video button under the claim button; the
// latter moves up from 137 to 280.
constexpr float kPanelHeightWithVideo = 970.0f;
constexpr engine::Color4B kScoreTipColour(34, 120, 241, 255);
constexpr float kCloseDelay = 0.5f;

// The video and the interstitial tokens are both requested with this figure: a play count of 3
// gives 5.
int tokenLevel() {
    return GameDataService::getGameInstance()->getPlayTimes() + 2;
}

// The point is in the node's own space, so it suits children of the node, not its siblings.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// "x<n>" in the multiplier's picture digits, centred on the block.
void putFactor(engine::Sprite* block, int factor, float scale) {
    OVImageLabelSpriteFormated* label =
        ZTUtilities::font_scoreFactors_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0);
    // Without the digits the block is still shown, just with no number on it.
    if (label == nullptr) {
        return;
    }
    label->setText(("x" + std::to_string(factor)).c_str());
    label->setScale(scale);
    label->setPosition(centreOf(block));
    block->addChild(label);
}

}  // namespace

ScoreFactorRiseNew* ScoreFactorRiseNew::create(int multiplier) {
    return engine::createObject<ScoreFactorRiseNew>(multiplier);
}

int ScoreFactorRiseNew::claimRewardFor(int multiplier) {
    // Multiplier 7 gives index 5 and 15 coins. Multiplier 1 gives -1, raised to 0, so 5 coins; 12
    // gives 10, cut to the last index 8, so 25 coins.
    const int last = static_cast<int>(std::size(kClaimRewards)) - 1;
    return kClaimRewards[std::clamp(multiplier - kFirstTabledMultiplier, 0, last)];
}

int ScoreFactorRiseNew::videoRewardFor(int videoLevel) {
    // Grade 2 gives index 1 and 150 coins; 0 counts as grade 1 and pays 120, and 5 counts as 3 and
    // pays 180.
    return kVideoRewards[std::clamp(videoLevel, 1, 3) - 1];
}

int ScoreFactorRiseNew::getFactorRewordNum() const {
    return claimRewardFor(multiplier_);
}

int ScoreFactorRiseNew::getVideoRewardNums() const {
    return videoRewardFor(videoLevel_);
}

void ScoreFactorRiseNew::initPara() {
    // The share of a button's height at which its coin, amount and caption sit. makeButton reads
    // it, so initPara has to run before the buttons are made.
    coinHeightRatio_ = 0.58f;
}

bool ScoreFactorRiseNew::init(int multiplier) {
    if (!VoDialog::init()) {
        return false;
    }
    multiplier_ = multiplier;
    claimReward_ = claimRewardFor(multiplier);
    // The grade is fixed here for the life of the dialog, so the amount written on the video
    // button is also the amount paid after the video.
    videoLevel_ = std::clamp(AdMgr::getRewardVideoType(), 1, 3);
    initPara();
    // Asked once and kept, because the panel height, the claim button's place and the video
    // button's existence must all agree. Whether the video can really be shown is settled again at
    // the tap.
    videoAvailable_ = AdMgr::hasRewardedVideoOnly(true);
    setContentSize(kSizeDevice);

    DialogShell::Backdrop backdrop;
    backdrop.opacity = kBackdropOpacity;
    DialogShell::open(this, backdrop);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    panel_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID);
    // Everything else hangs from the panel, so init fails without it. A missing ribbon or inner
    // frame only leaves out its own part.
    if (panel_ == nullptr) {
        return false;
    }
    // The insets mark the stretchable middle, so the height set next stretches that part and
    // leaves the corners undistorted.
    panel_->setCapInsets(engine::Rect(150, 210, 340, 460));
    panel_->setPreferredSize(
        engine::Size(panel_->getContentSize().width, videoAvailable_ ? kPanelHeightWithVideo : kPanelHeight));
    panel_->setPosition(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    addChild(panel_, 2);
    const engine::Size panel = panel_->getContentSize();

    ribbon_ = engine::Sprite::create("UI/common/biaotikuang.png");
    if (ribbon_ != nullptr) {
        ribbon_->setPosition(engine::Vec2(panel.width / 2.0f, panel.height - 80.0f));
        // The ribbon is hidden but still places the title and limits its width. The title is added
        // to the panel instead of the ribbon, so it stays visible.
        ribbon_->setVisible(false);
        panel_->addChild(ribbon_, 3);
        title_ = UIResMgr::creatLabel("freecoins_congratulations", 50, title_color_1,
                                      static_cast<int>(ribbon_->getContentSize().width * 0.9f), 0);
        title_->setOutline(outline_color_b1, 2);
        title_->setPosition(ribbon_->getPosition() + engine::Vec2(0.0f, 18.0f));
        panel_->addChild(title_, 4);
    }

    buildFrame();

    claimButton_ =
        makeButton("scoreFactors/lananniu.png", claimReward_, 0.6f, &ScoreFactorRiseNew::onRewardBtnClick);
    claimButton_->setPosition(engine::Vec2(panel.width / 2.0f, videoAvailable_ ? 280.0f : 137.0f));
    panel_->addChild(claimButton_, 1);
    if (videoAvailable_) {
        videoButton_ = makeButton("scoreFactors/lvanniu.png", getVideoRewardNums(), 0.55f,
                                  &ScoreFactorRiseNew::onVideoRewardBtnClick);
        videoButton_->setPosition(engine::Vec2(panel.width / 2.0f, 130.0f));
        panel_->addChild(videoButton_, 1);
        if (UI_CommonSpineIcon* icon = UI_Creator::createVideoSpine(0.55f, 0.6f)) {
            const engine::Size button = videoButton_->getContentSize();
            icon->setPosition(engine::Vec2(button.width - 20.0f, button.height - 30.0f));
            videoButton_->addChild(icon, 1);
        }
    }

    // Comes after the whole tree is built, so that the children are there to receive the setting;
    // they then fade together with the dialog in rewardCoin.
    ZTUtilities::recourseCascadeOpacityEnabled(this, true);
    DialogShell::popIn(this);
    return true;
}

// Pictures the step up by one: for multiplier 4 the small block reads x3 and the large one x4. It
// needs the panel at its final size, since all positions are taken from it. Without the inner
// frame the blocks and both tips are left out.
void ScoreFactorRiseNew::buildFrame() {
    const engine::Size panel = panel_->getContentSize();
    innerFrame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (innerFrame_ == nullptr) {
        return;
    }
    innerFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    innerFrame_->setPreferredSize(engine::Size(innerFrame_->getContentSize().width, 450.0f));
    innerFrame_->setPosition(engine::Vec2(panel.width / 2.0f, panel.height - 150.0f));
    panel_->addChild(innerFrame_);
    const engine::Size frame = innerFrame_->getContentSize();

    if (engine::Sprite* from = engine::Sprite::create("scoreFactors/xiaokuai.png")) {
        from->setPosition(engine::Vec2(0.25f * frame.width, 0.65f * frame.height));
        putFactor(from, multiplier_ - 1, 1.1f);
        innerFrame_->addChild(from);
    }
    if (engine::Sprite* arrow = engine::Sprite::create("scoreFactors/jiantou.png")) {
        arrow->setPosition(engine::Vec2(0.5f * frame.width, 0.55f * frame.height));
        innerFrame_->addChild(arrow);
    }
    // Shared by the glow and the large block, so the light turns exactly behind the block, which
    // is added one layer higher.
    const engine::Vec2 toAt(0.75f * frame.width, 0.75f * frame.height);
    if (engine::Sprite* glow = engine::Sprite::create("scoreFactors/guang.png")) {
        glow->setPosition(toAt);
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f)));
        innerFrame_->addChild(glow);
    }
    if (engine::Sprite* to = engine::Sprite::create("scoreFactors/dakuai.png")) {
        to->setPosition(toAt);
        putFactor(to, multiplier_, 1.6f);
        innerFrame_->addChild(to, 1);
    }

    const int width = static_cast<int>(panel.width * 0.8f);
    const engine::Color4B none(0, 0, 0, 0);
    tip_ = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("round_tips"), multiplier_), 40, width,
        normalFont_color_B1, none, 0, none, engine::Size());
    tip_->setPosition(engine::Vec2(frame.width / 2.0f, 145.0f));
    innerFrame_->addChild(tip_);
    scoreTip_ = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("round_score_tips"), multiplier_), 40, width,
        kScoreTipColour, none, 0, none, engine::Size());
    scoreTip_->setPosition(engine::Vec2(frame.width / 2.0f, 145.0f - 75.0f));
    innerFrame_->addChild(scoreTip_);
}

// Builds both reward buttons alike; the member pointer says which handler a tap reaches. amountAt
// is the gap from the coin's centre to the amount's left edge, as a share of the coin's width: for
// a coin 100 wide, 0.6 puts the amount at 70 + 60 = 130. If the coin picture is missing, the
// amount starts at 70, where the coin would have been.
engine::ControlButton* ScoreFactorRiseNew::makeButton(
    const char* picture, int coins, float amountAt,
    void (ScoreFactorRiseNew::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (this->*handler)(sender, event);
                       });
    const engine::Size size = button->getContentSize();
    const engine::Color4B none(0, 0, 0, 0);
    float coinY = size.height * coinHeightRatio_;
    float amountX = 70.0f;
    if (engine::Sprite* coin = engine::Sprite::create("UI/common/jb.png")) {
        coin->setPosition(engine::Vec2(70.0f, coinY));
        button->addChild(coin);
        amountX = 70.0f + amountAt * coin->getContentSize().width;
    }
    engine::Label* amount = UIResMgr::creatStringLabel("+" + std::to_string(coins), 40, 100, white_color,
                                                       black_color, 2, none, engine::Size());
    // Anchored at its left edge, so a longer amount grows to the right and not over the coin.
    amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    amount->setPosition(engine::Vec2(amountX, coinY));
    button->addChild(amount);
    engine::Label* caption =
        UIResMgr::creatLabel("button_claim", 40, white_color, static_cast<int>(size.width * 0.45f), 0);
    caption->setOutline(black_color, 2);
    caption->setPosition(engine::Vec2(size.width * 0.7f, coinY));
    button->addChild(caption);
    return button;
}

void ScoreFactorRiseNew::onRewardBtnClick(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    if (!claimEnabled_) {
        return;
    }
    // Both flags drop before the coins are paid. The dialog stays up for another half second, and
    // a further tap on either button in that time must not pay again.
    claimEnabled_ = false;
    videoEnabled_ = false;
    rewardCoin(claimReward_);
    claimButton_->setEnabled(false);
}

void ScoreFactorRiseNew::onVideoRewardBtnClick(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    if (!videoEnabled_) {
        return;
    }
    // Cleared before the video is requested, so neither button can start a second payment while it
    // plays. The claim button is not disabled here; its handler returns on the flag.
    claimEnabled_ = false;
    videoEnabled_ = false;
    const std::string token = QXAD::getToken(kVideoTokenId, tokenLevel());
    if (AdMgr::showRewardedVideoOnly(token)) {
        // Both listeners are added only once the video has been accepted for showing, so a refused
        // one leaves none behind. The first notes the reward, the second pays when the video
        // closes.
        keepUntilExit(kRewardListener, eventExSubscription<AdMgr::AdEvent::Listener>(
                                           AdMgr::sEventAdDidReward,
                                           [this](AdTypes kind, std::string placement, std::string extra) {
                                               OnVideoDidReward(kind, placement, extra);
                                           }));
        keepUntilExit(
            kVideoCloseListener,
            eventExSubscription<AdMgr::AdEvent::Listener>(
                AdMgr::sEventAdDidClose, [this](AdTypes kind, std::string placement, std::string extra) {
                    OnVideoDidClose(kind, placement, extra);
                }));
        if (videoButton_ != nullptr) {
            videoButton_->setEnabled(false);
        }
        return;
    }
    ZTUtilities::addToRunningScene(UI_Creator::createCommonTipDialog(0));
    close();
}

void ScoreFactorRiseNew::onCloseBtnClick(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    close();
}

void ScoreFactorRiseNew::OnVideoDidReward(AdTypes kind, const std::string& /*placement*/,
                                          const std::string& /*extra*/) {
    // The event carries the kind of ad, and other kinds must neither end this subscription nor
    // count as a reward.
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(kRewardListener);
    // Only noted here; the coins wait for the close event, so that their animation does not run
    // while the video is still up.
    videoRewarded_ = true;
}

void ScoreFactorRiseNew::OnVideoDidClose(AdTypes kind, const std::string& /*placement*/,
                                         const std::string& /*extra*/) {
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(kVideoCloseListener);
    // The choice rests on the flag set by OnVideoDidReward, so the reward event has to arrive
    // before the close event.
    if (videoRewarded_) {
        // After a rewarded video no interstitial follows: close then skips showInterAd and goes
        // straight on to closing.
        interOnClose_ = false;
        rewardCoin(getVideoRewardNums());
    } else {
        // A video closed before its reward still pays the claim.
        rewardCoin(claimReward_);
    }
}

void ScoreFactorRiseNew::OnInterstitialDidClose(AdTypes kind, const std::string& /*placement*/,
                                                const std::string& /*extra*/) {
    if (kind != AdTypes::Interstitial) {
        return;
    }
    endSubscription(kInterCloseListener);
    // Must be cleared before the call, because close returns at once while it is set.
    // interOnClose_ is already false by now, so this second pass does not ask for another ad.
    waitingInter_ = false;
    close();
}

// Common end of the claim and video paths: starts the coin animation, fades the dialog and sets
// the timer that closes it.
void ScoreFactorRiseNew::rewardCoin(int coins) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The coins start at the middle of the screen. The icon's world position is converted into the
    // dialog's space.
    ZTUtilities::CollectGemsAnim(coins, engine::Vec2(visible.width / 2.0f, visible.height / 2.0f),
                                 convertToNodeSpace(ZTUtilities::getTopGemsIconPtW()));
    // The fade takes 0.3 seconds and is over before the timer calls close at 0.5.
    ZTUtilities::NodePlayFadeOut(this, 0.3f);
    // The dialog's own timer: it goes with the dialog.
    scheduleOnce([this](float) { close(); }, 0.5f, "ScoreFactorRiseNew::close");
}

// True means that an interstitial has taken over: the caller must stop there, and
// OnInterstitialDidClose calls close again later. False leaves the closing to the caller.
bool ScoreFactorRiseNew::showInterAd() {
    const int level = tokenLevel();
    const bool allowed = ZTUtilities::canPlayInterAD(kInterTokenId, level, false);
    if (allowed) {
        // Cleared so that the close call after the ad finishes the dialog and does not come back
        // here.
        interOnClose_ = false;
        waitingInter_ = true;
        // The listener is in place before the ad is requested, so the close event cannot be missed
        // however early it comes.
        keepUntilExit(
            kInterCloseListener,
            eventExSubscription<AdMgr::AdEvent::Listener>(
                AdMgr::sEventAdDidClose, [this](AdTypes kind, std::string placement, std::string extra) {
                    OnInterstitialDidClose(kind, placement, extra);
                }));
        AdMgr::showInterstitialOnly(QXAD::getToken(kInterTokenId, level), 0.0f);
        GameDataService::getGameInstance()->setFinishADLatestLoadTime(nimbo::Sta::getTimeSinceEpoch());
    }
    // Reported in both cases, so a refusal also overwrites the value of an earlier showing.
    ZTUtilities::setShowInterAD(allowed);
    return allowed;
}

// May be called more than once. While an interstitial is awaited or the dialog is already closing
// it does nothing. With an ad, a claim runs: timer, close, showInterAd true, return; then the ad
// closes, close is called again and the dialog goes.
void ScoreFactorRiseNew::close() {
    if (waitingInter_ || shell_.isClosing()) {
        return;
    }
    if (interOnClose_ && showInterAd()) {
        return;
    }
    // Marks the dialog as closing before the animation starts, so a call during the animation
    // stops at the check above.
    shell_.beginClose();
    // The callback captures nothing from the dialog, so it can post the notification whether or
    // not the dialog still exists.
    ZTUtilities::DoCloseDialogAnim(
        this,
        [] { engine::NotificationCenter::getInstance()->postNotification(GAME_SCORE_FACTOR_RISE_NEW_CLOSE); },
        kCloseDelay, true);
}
