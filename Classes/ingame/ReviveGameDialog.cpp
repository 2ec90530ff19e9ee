/*
 * Builds the second-chance dialog and carries the player's choice to the running game. init
 * settles the price and one of three layouts (the free guide revive, video beside coins, or coins
 * alone), and the buttons stay hidden until the pop-in ends. The ad path runs from onBtnVideo
 * through AdPaidPlay to the listener methods, which meet in OnVideoDidClose; rewarded_ carries the
 * ad's result there. Whichever way the dialog closes, onDialogClosed hands the outcome to
 * GameInterface, true for a revive and false for a give-up.
 */
#include "ingame/ReviveGameDialog.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/ReviveRules.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kMessageColour(122, 60, 15, 255);
constexpr engine::Color4B kTitleOutline(0, 0, 0, 125);
constexpr int kFreeCoinsPlace = 8;
constexpr int kVideoToken = 12;
constexpr int kInterstitialToken = 19;
// Height of the lower caption line as a share of the button's height; the upper line sits 40 above
// it.
constexpr float kTextRatio = 0.48f;
constexpr float kUnlockSeconds = 1.0f;
// Marks the finger as a child of the video button, so that showGuideCover can find and remove it
// without keeping a pointer.
constexpr int kFingerTag = 100;
constexpr const char* kVideoIcon = "videoSpine";

// An invisible plaque that carries a lock button of the same picture, hidden until the pop-in ends.
ZTLockCtlButton* plaqueButton(engine::Node* frame, const char* picture, const engine::Vec2& at,
                              std::function<void(engine::Ref*, engine::ControlEvent)> handler) {
    // A picture that fails to load gives null; an empty sprite takes its place so that the button
    // still has a parent.
    engine::Sprite* plaque = engine::Sprite::create(picture);
    if (!plaque) {
        plaque = engine::Sprite::create();
    }
    // Hidden by opacity and not by visibility, because an invisible parent would hide the button
    // too. Its scale does reach the button, which is its child.
    plaque->setOpacity(0);
    plaque->setScale(0.9f);
    plaque->setPosition(at);
    frame->addChild(plaque, 1);
    ZTLockCtlButton* button = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(picture));
    const engine::Size size = plaque->getContentSize();
    // The button lives in the plaque's coordinates, whose origin is the lower left corner, so half
    // the size centres it.
    button->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addHandler(engine::ControlEvent::TouchUpInside, std::move(handler));
    button->setVisible(false);
    plaque->addChild(button, 1);
    return button;
}

// The button fades in 0.3 s after the pop-in, then `then`.
void fadeInLater(engine::Node* button, std::function<void()> then) {
    // Captions and icons are children of the button and fade with it only when its opacity
    // cascades. Opacity goes to 0 before the button turns visible, otherwise it would flash at
    // full strength during the delay.
    button->setCascadeOpacityEnabled(true);
    button->setOpacity(0);
    button->setVisible(true);
    // The callback comes last in the sequence, 0.6 s after this call: 0.3 s of waiting and 0.3 s
    // of fading.
    button->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f), engine::FadeIn::create(0.3f), engine::Call::create(std::move(then))}));
}

}  // namespace

ReviveGameDialog* ReviveGameDialog::create(const SmallBoardCard::Rows& rows) {
    return engine::createObject<ReviveGameDialog>(rows);
}

bool ReviveGameDialog::init(const SmallBoardCard::Rows& rows) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::open(this);

    engine::Sprite* frame = engine::Sprite::create(std::string(kImagePrefix) + "revive/diban.png");
    if (!frame) {
        frame = engine::Sprite::create();
    }
    frame->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(frame);
    const engine::Size size = frame->getContentSize();

    engine::ControlButton* close =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    close->setPosition(size.width - 25.0f, size.height - 25.0f);
    close->addHandler(engine::ControlEvent::TouchUpInside,
                      [this](engine::Ref* sender, engine::ControlEvent event) { onBtnClose(sender, event); });
    frame->addChild(close, 2);
    closeButton_ = close;

    engine::Label* title = UIResMgr::creatLabel("button_continue", 50, white_color, 0, 0);
    title->setOutline(kTitleOutline, 2);
    title->setPosition(size.width / 2.0f, size.height - 60.0f);
    ZTUtils::ScaleLabel(title, size.width / 2.0f);
    frame->addChild(title, 1);

    engine::Sprite* card = SmallBoardCard::create(rows);
    card->setPosition(size.width * 0.5f, size.height * 0.58f);
    card->setScale(0.7f);
    frame->addChild(card, 1);

    engine::Label* message = UIResMgr::creatLabel("no_more_match", 40, kMessageColour, 0, 0);
    message->setPosition(size.width / 2.0f, size.height * 0.27f);
    ZTUtils::ScaleLabel(message, size.width * 0.8f);
    frame->addChild(message, 1);

    // guide_ and price_ must be set before the two build calls below, which read them for
    // positions, visibility and the price caption.
    guide_ = reviverules::offersFreeRevive();
    const int revives = GameModel::getInstance()->getResueCnt();
    // The price is fixed once at opening, so the amount on the button is the amount that
    // onBtnContinue takes.
    price_ = reviverules::price(reviverules::kDialogPrices, revives);
    const bool videoPossible = ZTUtilities::hasAdReward(ADRewardType::VideoFirstOrGoodInterstitial,
                                                        ZTUtilities::bInterVideoCountDown());
    // The guide shows the video button whatever the count or the ads say. Otherwise it needs both
    // a possible ad and fewer than 3 revives: with 2 it can appear, with 3 only the coins button
    // is left.
    const bool videoShown = guide_ || (revives < 3 && videoPossible);
    buildCoinsPart(frame, videoShown);
    if (videoShown) {
        buildVideoPart(frame);
    }
    // With the close button and the coins plaque both hidden, the video button is the one left to
    // press in the guide. The key "guideFinger" lets a press or a close cancel a finger that has
    // not appeared yet.
    if (guide_) {
        close->setVisible(false);
        scheduleOnce([this](float) { showGuideCover(true); }, 0.5f, "guideFinger");
    }

    DialogShell::popIn(this, [this] { showButtons(); });
    return true;
}

// Places the coins button at 0.73 of the frame's width beside the video button, or at the middle
// when it stands alone: on a frame 600 wide, x is 438 or 300.
void ReviveGameDialog::buildCoinsPart(engine::Sprite* frame, bool videoShown) {
    const engine::Size size = frame->getContentSize();
    coinsButton_ = plaqueButton(
        frame, "UI/common/anniuGreen.png",
        engine::Vec2(size.width * (videoShown ? 0.73f : 0.5f), size.height * 0.13f),
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnContinue(sender, event); });
    // The plaque is hidden here, not the button: showButtons later makes the button itself
    // visible, which would undo a hide set on it, while a hidden parent keeps it out of sight.
    coinsButton_->getParent()->setVisible(!guide_);
    const engine::Size button = coinsButton_->getContentSize();
    // Upper line for coin and price: on a button 100 high it lies at 88, and the "continue"
    // caption below at 46.
    const float top = button.height * kTextRatio + 40.0f;
    if (engine::SkeletonNode* coin = UI_Creator::createCoinSpine(0.45f, false, 0.45f)) {
        coin->setPosition(button.width / 2.0f - 50.0f, top);
        coinsButton_->addChild(coin, 1);
    }
    engine::Label* cost = UIResMgr::addOutlinedCaption(std::to_string(price_), coinsButton_,
                                                       engine::Vec2(button.width / 2.0f - 10.0f, top), 0.0f);
    // Anchored at its left edge, the price grows to the right as digits are added and keeps clear
    // of the coin.
    cost->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    UIResMgr::addOutlinedCaption("rescue_continue1", coinsButton_,
                                 engine::Vec2(button.width / 2.0f, button.height * kTextRatio - 2.0f),
                                 button.width * 0.9f);
}

// Mirrors the coins button, 0.27 against 0.73 of the width, or takes the middle in the guide,
// where the coins plaque is hidden.
void ReviveGameDialog::buildVideoPart(engine::Sprite* frame) {
    const engine::Size size = frame->getContentSize();
    videoButton_ =
        plaqueButton(frame, "UI/common/anniuBlue.png",
                     engine::Vec2(size.width * (guide_ ? 0.5f : 0.27f), size.height * 0.13f),
                     [this](engine::Ref* sender, engine::ControlEvent event) { onBtnVideo(sender, event); });
    const engine::Size button = videoButton_->getContentSize();
    UIResMgr::addOutlinedCaption("button_free", videoButton_,
                                 engine::Vec2(button.width / 2.0f, button.height * kTextRatio + 40.0f),
                                 button.width * 0.9f);
    UIResMgr::addOutlinedCaption("rescue_continue1", videoButton_,
                                 engine::Vec2(button.width / 2.0f, button.height * kTextRatio - 2.0f),
                                 button.width * 0.9f);
    if (UI_CommonSpineIcon* icon = UI_Creator::createVideoSpine(0.5f, 0.5f)) {
        // showButtons looks the icon up by this name once the button has faded in; until then it
        // stays hidden.
        icon->setName(kVideoIcon);
        icon->setPosition(button.width - 30.0f, button.height - 30.0f);
        icon->setVisible(false);
        videoButton_->addChild(icon, 1);
    }
}

void ReviveGameDialog::showButtons() {
    fadeInLater(coinsButton_, [] {});
    // videoButton_ is null when the video way is not offered, so each use outside the video's own
    // handlers checks it first.
    if (videoButton_) {
        fadeInLater(videoButton_, [this] {
            // The icon may not have been created, hence the lookup by name. In the guide it stays
            // hidden, because that press plays no video.
            if (engine::Node* icon = videoButton_->getChildByName(kVideoIcon)) {
                icon->setVisible(!guide_);
            }
        });
    }
}

void ReviveGameDialog::showGuideCover(bool show) {
    if (!videoButton_) {
        return;
    }
    if (!show) {
        videoButton_->removeChildByTag(kFingerTag);
        return;
    }
    const engine::Size button = videoButton_->getContentSize();
    if (engine::Node* finger = ZTUtilities::addfingerTip(
            videoButton_, engine::Vec2(button.width / 2.0f, button.height / 2.0f), 1.0f)) {
        finger->setTag(kFingerTag);
    }
}

void ReviveGameDialog::closeDialog() {
    closeWith(false);
}

void ReviveGameDialog::closeWith(bool revive) {
    // A refusal means that a close is already running; going on would start a second animation and
    // report a second outcome to the game.
    if (!shell_.beginClose()) {
        return;
    }
    // A finger still waiting for its 0.5 s must not appear on a dialog that is closing.
    unschedule("guideFinger");
    DialogShell::runClose(this, nullptr, nullptr, [revive] { onDialogClosed(revive); });
}

// The dialog is gone once closed: the choice travels by value.
void ReviveGameDialog::onBtnClose(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [] { onDialogClosed(false); });
}

void ReviveGameDialog::onBtnContinue(engine::Ref*, engine::ControlEvent event) {
    // A press during the closing animation must not take coins, since the outcome has already been
    // chosen.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // Both ways are locked before the payment, so a quick second tap can neither pay again nor
    // start an ad meanwhile.
    coinsButton_->setDisableWithReset(true, kUnlockSeconds);
    if (videoButton_) {
        videoButton_->setDisableWithReset(true, kUnlockSeconds);
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // When the payment fails, the free-coins dialog opens and this one stays, so the player can
    // come back and try again. Only a successful payment reaches closeWith.
    if (!reviverules::payCoins(price_)) {
        ZTUtilities::addToRunningScene(
            UI_Creator::createFreeCoinsDialog(kFreeCoinsPlace, -1, engine::Vec2()));
        return;
    }
    closeWith(true);
}

void ReviveGameDialog::onBtnVideo(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    coinsButton_->setDisableWithReset(true, kUnlockSeconds);
    // The guide plays no ad. It uses up the free revive, sets rewarded_ itself and calls the close
    // handler directly, so it ends on the same path as a watched video. The type must be
    // RewardedVideo, or that handler would return at once.
    if (guide_) {
        unschedule("guideFinger");
        showGuideCover(false);
        reviverules::takeFreeRevive();
        rewarded_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, "", "");
        return;
    }
    const int played = GameDataService::getGameInstance()->getPlayTimes();
    AdPaidPlay::play(ADRewardType::VideoFirstOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(),
                     QXAD::getToken(kVideoToken, played + 2), QXAD::getToken(kInterstitialToken, played + 2),
                     AdPaidPlay::listenersOf(this), [this](AdPaidPlay::Pick pick) {
                         // With no ad picked, the video button stays enabled and the dialog is as
                         // before.
                         if (pick == AdPaidPlay::Pick::None) {
                             return;
                         }
                         // Clears an earlier result, so that a video closed before its reward
                         // cannot revive the player. An interstitial needs no clearing, because
                         // its close sets the flag to true anyway.
                         if (pick == AdPaidPlay::Pick::Video) {
                             rewarded_ = false;
                         }
                         // Stays off while the ad is up; OnVideoDidClose turns it on again if no
                         // reward came.
                         videoButton_->setEnabled(false);
                     });
}

// Only notes the reward; the revive waits for OnVideoDidClose, which reads rewarded_ and therefore
// has to come after this.
void ReviveGameDialog::OnVideoDidReward(AdTypes type, const std::string&, const std::string&) {
    if (type != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(AdPaidPlay::kRewardListener);
    ZTUtilities::resetBounsPara();
    rewarded_ = true;
}

// Common end of the three ad ways: a real video, the guide's free revive and an interstitial. The
// last two set rewarded_ themselves just before calling it.
void ReviveGameDialog::OnVideoDidClose(AdTypes type, const std::string&, const std::string&) {
    if (type != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(AdPaidPlay::kVideoCloseListener);
    // The video was left before its reward: the dialog stays open and the player may choose again.
    if (!rewarded_) {
        videoButton_->setEnabled(true);
        return;
    }
    // The reward is used up before closing, so one reward stands for one recorded revive.
    rewarded_ = false;
    reviverules::recordAdRevive(guide_);
    videoButton_->setDisableWithReset(false, kUnlockSeconds);
    closeWith(true);
}

void ReviveGameDialog::OnInterstitialDidClose(AdTypes type, const std::string& placement,
                                              const std::string& extra) {
    if (type != AdTypes::Interstitial) {
        return;
    }
    endSubscription(AdPaidPlay::kInterCloseListener);
    // An interstitial has no reward event, so closing it counts as the reward. The call passes
    // RewardedVideo instead of its own type, which OnVideoDidClose would reject.
    rewarded_ = true;
    OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
}

void ReviveGameDialog::onDialogClosed(bool revive) {
    if (revive) {
        GameInterface::GetInstance()->DoReborn();
    } else {
        GameInterface::GetInstance()->DoGameOver();
    }
}
