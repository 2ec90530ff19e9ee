#include "daily/UI_DailyBonusReward.h"

#include <string>

#include "app/BrProp.h"
#include "app/DailyBonusRules.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "daily/UI_DailyBonusRewardDelegate.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/Call.h"
#include "engine/actions/CallWithNode.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "toolkit/ADRewardType.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Statistics tokens of the double's video and of an interstitial in its place.
constexpr int kVideoToken = 10;
constexpr int kInterToken = 19;
// The money-flow reason of the sign-in's coins.
constexpr int kGuideTool = 4;
// removeGuideCover finds the finger by this tag. startGuide passes no tag to addfingerTip, so the
// number has to agree with the one that helper sets.
constexpr int kFingerTag = 100;
// Negative, so neighbouring digits move closer together. digitWidth adds it too, so layout shifts
// follow the real advance of a digit and not its picture width.
constexpr float kLabelSpacing = -10.0f;
constexpr const char* kCoinImage = "UI/start/jinbi.png";

// Counts digits without the sign: 0 gives 1, 50 gives 2, and -50 gives 2 as well.
int digits(int value) {
    return static_cast<int>(std::to_string(value < 0 ? -value : value).size());
}

}  // namespace

UI_DailyBonusReward* UI_DailyBonusReward::create(int kind, int amount, int day,
                                                 const engine::Vec2& startPoint,
                                                 const engine::Vec2& secondPoint,
                                                 const engine::Vec2& flyTarget) {
    return engine::createObject<UI_DailyBonusReward>(kind, amount, day, startPoint, secondPoint, flyTarget);
}

// The order matters: the fields are set before initDailyInfo and buildButtons read them, and both
// run before popIn, whose callback starts the chain that uses the buttons without a null check.
bool UI_DailyBonusReward::init(int kind, int amount, int day, const engine::Vec2& startPoint,
                               const engine::Vec2&, const engine::Vec2& flyTarget) {
    if (!Layer::init()) {
        return false;
    }
    busy_ = false;
    GameDataService* player = GameDataService::getGameInstance();
    // The guide needs at least 5 plays and a tip not yet marked done: at 4 plays it stays off, at
    // 5 it comes on. toVideoDoubleMenuItem marks the tip, so later dialogs open without it.
    guide_ = player->getPlayTimes() >= 5 && !player->getUIToolTipDone(kGuideTool);
    flyTarget_ = flyTarget;
    // shownAmount_ keeps the undoubled amount for the whole life of the layer. numTextScaleReset
    // computes the doubled text from it, because amount_ has already changed by then.
    kind_ = shownKind_ = kind;
    amount_ = shownAmount_ = amount;
    day_ = day;
    startPoint_ = startPoint;
    coinIcon_ = nullptr;
    rewardIcon_ = nullptr;
    amountLabel_ = nullptr;
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);
    // The guided double plays no video, so the guide makes the button available without asking
    // whether an ad is ready.
    videoAvailable_ = guide_ || ZTUtilities::hasAdReward(ADRewardType::VideoOrGoodInterstitial, false);
    setTouchEnabled(true);
    initDailyInfo();
    buildButtons();
    DialogShell::popIn(this, [this] { BgFadeFinishCall(); });
    if (guide_) {
        // No video is played on the guided double, so its icon is hidden.
        if (videoIcon_) {
            videoIcon_->setVisible(false);
        }
        // This delay runs beside the pop-in chain, which shows the buttons 1.0 s (0.2 + 0.8) after
        // the popIn callback. Changing any of these times moves the cover relative to the buttons.
        runAction(engine::Sequence::create(
            {engine::Delay::create(1.3f), engine::Call::create([this] { startGuide(); })}));
    }
    return true;
}

// Loads the picture of the digit 0 just to measure it. If the picture is missing, its width counts
// as 0 and the result is the bare spacing.
float UI_DailyBonusReward::digitWidth() const {
    engine::Sprite* digit = engine::Sprite::create("finish/win_0.png");
    return (digit ? digit->getContentSize().width : 0.0f) + kLabelSpacing;
}

void UI_DailyBonusReward::initDailyInfo() {
    const float x0 = size_.width * 0.5f - 60.0f;
    const float y = size_.height * 0.55f;
    if (kind_ == kPropCoins) {
        coinIcon_ = UI_Creator::createCoinSpine(1.0f, true, 1.0f);
        rewardIcon_ = coinIcon_;
    } else {
        rewardIcon_ = engine::Sprite::create("Icon/tub8.png");
    }
    if (rewardIcon_) {
        rewardIcon_->setVisible(false);
        rewardIcon_->setPosition(x0, y);
        addChild(rewardIcon_, 11);
    }
    amountLabel_ = ZTUtilities::font_win_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0);
    if (!amountLabel_) {
        return;
    }
    amountLabel_->setTextWithSpace(("+" + std::to_string(amount_)).c_str(), kLabelSpacing, kOVImageLabelFiles,
                                   kOVImageLabelCenter);
    amountLabel_->setScale(0.9f);
    amountLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    amountLabel_->setVisible(false);
    addChild(amountLabel_, 11);
    const float d = digitWidth();
    const float width = amountLabel_->getContentSize().width;
    float iconX = x0;
    // The label is centre-anchored and shown at scale 0.9, so 0.45 of its width is half of what is
    // seen. Its left edge therefore lands at x0 + 50 for 5, x0 + 25 for 50 and x0 - 6 for 500,
    // while the icon moves left by half a shown digit, then by a whole one. A change of the scale
    // must be carried into these factors.
    if (amount_ < 10) {
        amountLabel_->setPosition(x0 + 50.0f + width * 0.45f, y);
    } else if (amount_ < 100) {
        amountLabel_->setPosition(x0 + 25.0f + width * 0.45f, y);
        iconX = x0 - d * 0.45f;
    } else {
        amountLabel_->setPosition(x0 - 6.0f + width * 0.45f, y);
        iconX = x0 - d * 0.9f;
    }
    if (rewardIcon_) {
        rewardIcon_->setPositionX(iconX);
    }
}

void UI_DailyBonusReward::buildButtons() {
    claimButton_ = UIResMgr::createButton(
        UI_BUTTON_BLUE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    claimButton_->setPosition(size_.width * 0.5f, size_.height * 0.52f - 230.0f);
    claimButton_->setVisible(false);
    addChild(claimButton_);
    const engine::Size claim = claimButton_->getContentSize();
    claimCaption_ = UIResMgr::addButtonCaption(claimButton_, "button_done", 1);

    videoButton_ = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toVideoDoubleMenuItem(sender, event); });
    const engine::Size video = videoButton_->getContentSize();
    // Adding both half heights leaves a gap of 30 between the button edges: two buttons 100 high
    // have centres 130 apart.
    videoButton_->setPosition(
        claimButton_->getPositionX(),
        claimButton_->getPositionY() - claim.height * 0.5f - video.height * 0.5f - 30.0f);
    videoButton_->setVisible(false);
    addChild(videoButton_);
    engine::Label* caption = UIResMgr::creatTTFLabel(
        "x2", 48, white_color, static_cast<int>(video.width * 0.8f), static_cast<int>(video.height * 0.8f),
        true, false, outline_color, -1, false, shadow_color, engine::Size(2, -2));
    ZTUtilities::setOutline(caption, outline_color, 1);
    caption->setPosition(claimCaption_->getPosition());
    videoButton_->addChild(caption);
    UI_CommonSpineIcon* icon = UI_Creator::createVideoSpine(0.6f, 0.6f);
    videoIcon_ = icon;
    if (icon) {
        icon->setPosition(video.width - 30.0f, video.height - 30.0f);
        videoButton_->addChild(icon, 1);
    }
}

// Runs when the pop-in has finished, so the icon's world position read in ToolIconsFlyIn is no
// longer affected by the opening animation.
void UI_DailyBonusReward::BgFadeFinishCall() {
    scheduleOnce([this](float dt) { ToolIconsFlyIn(dt); }, 0.2f, "ToolIconsFlyIn");
}

void UI_DailyBonusReward::ToolIconsFlyIn(float) {
    if (kind_ == kPropCoins && rewardIcon_) {
        ZTUtilities::flyGemsToTop(amount_, startPoint_, rewardIcon_->getWorldPosition(), kCoinImage, 0.0f,
                                  0.0f, 1.0f, false, 15, 50.0f, 30.0f);
    } else {
        // Also reached for coins without an icon; ToolFlyIn then returns at once, and ToolDisplay
        // still brings the buttons.
        ToolFlyIn(kind_, 1, 1);
    }
    // A single flying picture needs 0.3 + 0.01 + 0.5 = 0.81 s, so the real icon appears just as
    // the copy arrives and is removed.
    scheduleOnce([this](float dt) { ToolDisplay(dt); }, 0.8f, "ToolDisplay");
}

void UI_DailyBonusReward::ToolFlyIn(int propId, int count, int) {
    if (!rewardIcon_) {
        return;
    }
    // startPoint_ is in world coordinates, but the copies are children of this layer, as the icon
    // is, so the point is converted before the offset is taken.
    const engine::Vec2 from = convertToNodeSpace(startPoint_);
    const engine::Vec2 offset = rewardIcon_->getPosition() - from;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* prop = engine::Sprite::create(ZTUtilities::getToolResouseStr(propId));
        if (!prop) {
            continue;
        }
        prop->setOpacity(0);
        prop->setPosition(from);
        addChild(prop, 6);
        // Later copies are fainter: 255, 225, 195, 165, 135 and 105 for i from 0 to 5, then 105
        // for the rest, which keeps the value well inside a byte.
        const int opacity = i <= 5 ? 255 - 30 * i : 105;
        prop->runAction(engine::Sequence::create(
            {engine::Delay::create(0.3f + 0.08f * static_cast<float>(i)),
             engine::FadeTo::create(0.01f, static_cast<uint8_t>(opacity)),
             engine::BezierBy::create(
                 0.5f, engine::BezierConfig{engine::Vec2(offset.x, 0.0f), offset * 0.5f, offset}),
             engine::RemoveSelf::create()}));
    }
}

void UI_DailyBonusReward::ToolDisplay(float) {
    if (rewardIcon_) {
        rewardIcon_->setVisible(true);
    }
    if (amountLabel_) {
        amountLabel_->setVisible(true);
    }
    claimButton_->setVisible(true);
    if (videoAvailable_) {
        videoButton_->setVisible(true);
    } else {
        // With no video on offer, the claim button takes the middle of the two places: 400 and 270
        // give 335.
        claimButton_->setPositionY((claimButton_->getPositionY() + videoButton_->getPositionY()) * 0.5f);
    }
}

void UI_DailyBonusReward::startGuide() {
    guideCover_ = ZTUtilities::addColorPopLayer(this, 180.0f, engine::Vec2(), 10);
    // The cover lies at order 10, so 11 lifts the video button above it. The claim button stays at
    // 0, under the cover.
    videoButton_->setLocalZOrder(11);
    const engine::Size button = videoButton_->getContentSize();
    ZTUtilities::addfingerTip(videoButton_,
                              engine::Vec2(button.width * 0.48f - 4.0f, button.height * 0.5f + 4.0f), 1.0f);
}

// Undoes startGuide: the cover goes, the button returns to the default order, and the finger is
// removed. Without a cover it does nothing, so it can be called twice.
void UI_DailyBonusReward::removeGuideCover() {
    if (!guideCover_) {
        return;
    }
    ZTUtilities::removeColorPopLayer(guideCover_);
    guideCover_ = nullptr;
    videoButton_->setLocalZOrder(0);
    videoButton_->removeChildByTag(kFingerTag);
}

void UI_DailyBonusReward::ShowGuideCover(bool show) {
    if (show) {
        startGuide();
    } else {
        removeGuideCover();
    }
}

void UI_DailyBonusReward::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || busy_) {
        return;
    }
    busy_ = true;
    claimButton_->setEnabled(false);
    videoButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/button.mp3");
    // The claim is booked before any animation, so the reward does not depend on the coin flight
    // or the closing being played to the end. amount_ already includes a double.
    dailybonus::claim(*GameDataService::getGameInstance(), *GameToolsMgr::getGameInstance(), day_,
                      dailybonus::Reward{kind_, amount_});
    if (!coinIcon_) {
        removeSp(this);
        return;
    }
    ZTUtilities::flyRewardCoins(this, amount_, coinIcon_->getWorldPosition(), flyTarget_,
                                [this] { removeSp(this); });
}

void UI_DailyBonusReward::toVideoDoubleMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || busy_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    GameDataService* player = GameDataService::getGameInstance();
    // The guided double skips the ad and calls the close handler itself. earned_ must be true
    // first, or that handler would treat it as an abandoned video.
    if (guide_) {
        removeGuideCover();
        player->setUIToolTipDone(kGuideTool, true);
        earned_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, "", "");
        return;
    }
    const int level = player->getPlayTimes() + 2;
    const std::string videoToken = QXAD::getToken(kVideoToken, level);
    const std::string interToken = QXAD::getToken(kInterToken, level);
    AdPaidPlay::play(ADRewardType::VideoOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(), videoToken,
                     interToken, AdPaidPlay::listenersOf(this), [this](AdPaidPlay::Pick pick) {
                         // A new video starts with earned_ cleared, so an earlier result cannot
                         // pay for it. With Pick::None nothing plays, and the button stays usable.
                         if (pick == AdPaidPlay::Pick::Video) {
                             earned_ = false;
                         }
                         if (pick != AdPaidPlay::Pick::None) {
                             videoButton_->setEnabled(false);
                         }
                     });
}

// Only notes that the reward was earned; the doubling waits for OnVideoDidClose, when the dialog
// is in view again.
void UI_DailyBonusReward::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    earned_ = true;
    ZTUtilities::resetBounsPara();
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_DailyBonusReward::OnInterstitialDidClose(AdTypes kind, const std::string& placement,
                                                 const std::string& extra) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    // A closed interstitial counts as earned. It is passed on as a rewarded video because
    // OnVideoDidClose ignores other kinds.
    if (kind == AdTypes::Interstitial) {
        earned_ = true;
        OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
    }
}

void UI_DailyBonusReward::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // Closed without a reward: the button comes back for another try and the amount stays.
    if (!earned_) {
        videoButton_->setEnabled(true);
        return;
    }
    // Blocks the claim button until the number has shrunk and grown back; numTextScaleReset
    // releases it. The video button is hidden, so the amount doubles once: 50 becomes 100.
    busy_ = true;
    videoButton_->setVisible(false);
    claimButton_->setPositionY((claimButton_->getPositionY() + videoButton_->getPositionY()) * 0.5f);
    earned_ = false;
    amount_ *= 2;
    numTextScale();
    if (!guide_) {
        GameDataService* player = GameDataService::getGameInstance();
        player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
    }
}

void UI_DailyBonusReward::numTextScale() {
    // With no number to animate, busy_ is released here; otherwise the claim button would stay
    // dead.
    if (!amountLabel_) {
        busy_ = false;
        return;
    }
    amountLabel_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.6f, 0.0f),
         engine::CallWithNode::create([this](engine::Node* label) { numTextScaleReset(label); })}));
}

void UI_DailyBonusReward::numTextScaleReset(engine::Node* label) {
    const int doubled = shownAmount_ * 2;
    amountLabel_->setTextWithSpace(("+" + std::to_string(doubled)).c_str(), kLabelSpacing, kOVImageLabelFiles,
                                   kOVImageLabelCenter);
    // A longer number grows to both sides of its centre, so the label moves right by half a digit
    // for each added one: 50 to 100 adds one, 20 to 40 none.
    const int extra = digits(doubled) - digits(shownAmount_);
    if (extra > 0) {
        label->setPositionX(label->getPositionX() + digitWidth() * static_cast<float>(extra) * 0.5f);
    }
    // Returns to 0.9, the scale that initDailyInfo's layout is based on.
    label->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.6f, 0.9f), engine::Call::create([this] { busy_ = false; })}));
}

void UI_DailyBonusReward::removeSp(engine::Node*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyBonusReward::ExitFinishCall(int, const std::string&) {
    if (UI_DailyBonusRewardDelegate* delegate = delegate_) {
        // Cleared before the call, so the delegate is told once even if this runs again.
        delegate_ = nullptr;
        delegate->RemoveBonusRewarCall();
    }
}

bool UI_DailyBonusReward::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_DailyBonusReward::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_DailyBonusReward::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_DailyBonusReward::onTouchCancelled(engine::Touch*, engine::Event*) {}
