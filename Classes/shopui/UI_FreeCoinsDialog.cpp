/*
 * Builds the free-coins dialog and leads one ad showing from the tap to the payout. The play
 * button asks AdPaidPlay for an ad; the reward event only sets rewarded_, and the close event
 * reads it to decide between opening the video reward dialog and giving the play button back. An
 * interstitial's close is fed into the same path. Once the reward is claimed, or the close button
 * is tapped, shell_ runs the close and ExitFinishCall tells the delegate.
 */
#include "shopui/UI_FreeCoinsDialog.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "ingame/UI_ResueLayer.h"
#include "postgame/UI_VideoReward.h"
#include "shopui/UI_FreeCoinsDelegate.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

UI_FreeCoinsDialog* UI_FreeCoinsDialog::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_FreeCoinsDialog::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_FreeCoinsDialog::instance = nullptr; });

constexpr engine::Color4B kYellow(255, 246, 0, 255);
constexpr engine::Color4B kAmountOutline(0, 0, 0, 178);
constexpr int kRewardZ = 198;
// The money flow of the coins a video pays.
constexpr int kCoinReason = 1;
constexpr int kCoinSubReason = 1;
}  // namespace

UI_FreeCoinsDialog::~UI_FreeCoinsDialog() {
    // A late ad event must never reach a dialog that has gone.
    endAdListeners();
    // A newer dialog may have taken the pointer over in its own init; the older one going must
    // then leave it alone.
    if (instance == this) {
        instance = nullptr;
    }
}

UI_FreeCoinsDialog* UI_FreeCoinsDialog::create(int source, int level, const engine::Vec2& flyTarget) {
    UI_FreeCoinsDialog* dialog = engine::createObject<UI_FreeCoinsDialog>(source, level);
    if (dialog) {
        // Set after init has run, so init and build must not read it. CreateVideoReward is its
        // reader, long after.
        dialog->flyTarget_ = flyTarget;
    }
    return dialog;
}

bool UI_FreeCoinsDialog::init(int source, int level) {
    if (!VoDialog::init()) {
        return false;
    }
    instance = this;
    delegate_ = nullptr;
    videoReward_.reset();
    rewarded_ = false;
    setContentSize(kSizeDevice);
    source_ = source;
    // With 5 games played, a level of 0 or -1 becomes 7, while a level of 3 stays 3. The result
    // goes into the ad tokens of toPlayMenuItem.
    level_ = level < 1 ? GameDataService::getGameInstance()->getPlayTimes() + 2 : level;
    QXAD::hideBanner();
    DialogShell::open(this);

    // Its own one-by-one listener: every touch is the dialog's.
    setTouchEnabled(true);

    build();
    endAdListeners();
    DialogShell::popIn(this);
    return true;
}

// Every piece hangs from frame_, so without it there is nothing to build. closeButton_ and
// playButton_ can stay null, which is why the ad handlers test them before use.
void UI_FreeCoinsDialog::build() {
    frame_ = UIResMgr::createDialog(
        "", this, [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); },
        "freecoins_biaoti");
    if (!frame_) {
        return;
    }
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();
    // The frame comes with its own close button, which is found by tag; it is kept so that
    // OnVideoDidClose can switch it off.
    closeButton_ = dynamic_cast<engine::ControlButton*>(frame_->getChildByTag(UIResMgr::TAG_DIALOG_X));

    panel_ = engine::NineSliceSprite::create("UI/freecoin/dikuang.png");
    if (panel_) {
        panel_->setOpacity(255);
        panel_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        panel_->setPosition(engine::Vec2(frame.width * 0.5f, frame.height - 160.0f));
        frame_->addChild(panel_, 2);
        const engine::Size panel = panel_->getContentSize();
        if (engine::Sprite* picture = engine::Sprite::create("UI/freecoin/ditu.png")) {
            picture->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.48f));
            panel_->addChild(picture, 0);
            const engine::Size image = picture->getContentSize();
            // Japanese runs longer: a smaller size keeps it inside the box.
            const int size = LocalizedMgr::getLanguageCode() == "ja" ? 34 : 38;
            engine::Label* message = UIResMgr::creatFontLabel("prize_watch", size, 0, kYellow, outline_color,
                                                              2, shadow_color, engine::Size());
            // The box follows the font size: 3.2 times 38 gives a height of 121.6, and 3.2 times
            // 34 gives 108.8. Text that still does not fit is shrunk.
            message->setDimensions(panel.width * 0.9f, size * 3.2f);
            message->setOverflow(engine::Label::Overflow::Shrink);
            message->setPosition(engine::Vec2(image.width * 0.5f, image.height * 0.5f + 120.0f));
            picture->addChild(message, 0);

            if (engine::SkeletonNode* coin = UI_Creator::createCoinSpine(0.65f, true, 0.65f)) {
                coin->setPosition(engine::Vec2(image.width * 0.5f - 70.0f, -45.0f));
                picture->addChild(coin, 1);
                engine::Label* amount = UIResMgr::creatLabel("+" + std::to_string(kCoins), 65, kYellow, 0, 0);
                amount->setOutline(kAmountOutline, 2);
                amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
                // The text is anchored at its left edge and starts at the coin's right edge, 5
                // units in. For an icon 100 wide at scale 0.65 that is 32.5 - 5 = 27.5 to the
                // right of the coin's centre.
                amount->setPosition(engine::Vec2(
                    coin->getPosition().x + 0.5f * UIResMgr::SIZE_COIN_SPINE.width * coin->getScale() - 5.0f,
                    coin->getPosition().y));
                amount->setScale(0.7f);
                picture->addChild(amount, 2);
            }
        }
    }

    playButton_ = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toPlayMenuItem(sender, event); });
    if (!playButton_) {
        return;
    }
    playButton_->setPosition(engine::Vec2(frame.width * 0.5f, 135.0f));
    frame_->addChild(playButton_, 0);
    const engine::Size button = playButton_->getContentSize();
    engine::Label* caption =
        UIResMgr::creatTTFLabel("button_free", 38, white_color, static_cast<int>(button.width * 0.8f),
                                static_cast<int>(button.height * 0.8f), true, false, outline_color, 0, false,
                                shadow_color, engine::Size());
    caption->setPosition(engine::Vec2(button.width * 0.5f, button.height * textInbuttonPty_B));
    ZTUtilities::setOutline(caption, outline_color, 1);
    playButton_->addChild(caption, 0);
    if (UI_CommonSpineIcon* video = UI_Creator::createVideoSpine(0.6f, 0.6f)) {
        video->setPosition(engine::Vec2(button.width - 30.0f, button.height - 30.0f));
        playButton_->addChild(video, 0);
    }
}

// Ends the three subscriptions of a showing together; the handlers below end just their own one as
// its event arrives.
void UI_FreeCoinsDialog::endAdListeners() {
    endSubscription(AdPaidPlay::kRewardListener);
    endSubscription(AdPaidPlay::kVideoCloseListener);
    endSubscription(AdPaidPlay::kInterCloseListener);
}

bool UI_FreeCoinsDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_FreeCoinsDialog::toPlayMenuItem(engine::Ref*, engine::ControlEvent event) {
    // A dialog already closing takes no tap, so no ad is started for a screen that is on its way
    // out.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The choice of ad comes back through the last argument. A video clears what an earlier
    // showing may have left in rewarded_. Any ad at all blocks the button, so that a second tap
    // cannot ask for another one meanwhile; Pick::None leaves it enabled for a new try.
    AdPaidPlay::play(ADRewardType::VideoOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(),
                     QXAD::getToken(kVideoEvent, level_), QXAD::getToken(kSubstituteEvent, level_),
                     AdPaidPlay::listenersOf(this), [this](AdPaidPlay::Pick pick) {
                         if (pick == AdPaidPlay::Pick::Video) {
                             rewarded_ = false;
                         }
                         if (pick != AdPaidPlay::Pick::None && playButton_) {
                             playButton_->setEnabled(false);
                         }
                     });
}

// Only notes that the reward is earned. The payout waits for the video's close, so the reward
// dialog is not opened while the ad is still up.
void UI_FreeCoinsDialog::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    rewarded_ = true;
    ZTUtilities::resetBounsPara();
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_FreeCoinsDialog::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    // Any close ends the wait; only a video's close decides the reward.
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // Closed before the reward was earned: nothing is paid, and the player may try again.
    if (!rewarded_) {
        if (playButton_) {
            playButton_->setEnabled(true);
        }
        return;
    }
    // Cleared before the payout, so that one earned reward cannot open two reward dialogs.
    rewarded_ = false;
    GameDataService* player = GameDataService::getGameInstance();
    // Interstitials count towards the daily goal as well, since their close comes through here.
    player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
    if (closeButton_) {
        // With both buttons off, the way out is the claim of the reward dialog, which closes this
        // one through ClaimVideoRewardCall.
        closeButton_->setEnabled(false);
    }
    if (playButton_) {
        playButton_->setEnabled(false);
    }
    CreateVideoReward();
}

void UI_FreeCoinsDialog::OnInterstitialDidClose(AdTypes kind, const std::string& placement,
                                                const std::string& extra) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    if (kind != AdTypes::Interstitial) {
        return;
    }
    // An interstitial has no reward event of its own, so its close counts as earned. The kind is
    // passed on as RewardedVideo because OnVideoDidClose returns early for any other.
    rewarded_ = true;
    OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
}

void UI_FreeCoinsDialog::CreateVideoReward() {
    auto* reward = static_cast<UI_VideoReward*>(UI_Creator::createVideoReward(1, kCoins, flyTarget_, this));
    if (!reward) {
        return;
    }
    // Set before the reward dialog enters the scene, so the reason is in place by the time the
    // coins can be claimed.
    reward->setCoinReason(kCoinReason, kCoinSubReason);
    ZTUtilities::addToRunningScene(reward, kRewardZ);
    // A weak pointer: the dialog does not keep the reward alive, and the pointer must be tested
    // before use.
    videoReward_ = reward;
}

void UI_FreeCoinsDialog::ClaimVideoRewardCall() {
    removeSp(this);
}

void UI_FreeCoinsDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

// The node is ignored; it is this dialog that closes. Unlike the close button's path, it passes no
// sender and no sound, as no button was tapped.
void UI_FreeCoinsDialog::removeSp(engine::Node*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_FreeCoinsDialog::ExitFinishCall(int code, const std::string& tag) {
    // A plain pointer that is not owned: whoever sets it must outlive the dialog or set it back to
    // null first.
    if (delegate_) {
        delegate_->FreeCoinsClosed(code, tag);
    }
    if (UI_ResueLayer::instance) {
        UI_ResueLayer::instance->resumeTimer();
    }
}
