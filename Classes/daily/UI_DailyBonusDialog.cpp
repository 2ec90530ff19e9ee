/*
 * Shows the seven days of the login bonus as a grid and plays the reveal of today's reward. init
 * builds the frame, works out which day is due, lays out the tiles and then sets each day's state.
 * If today is unclaimed, a chain of timers and actions shakes the day plate, drops it, grows the
 * reward and draws the tick, and then opens the reward dialog, whose callback closes this one. If
 * today is already claimed, no chain runs and the done button is the way out. Every close ends in
 * ExitFinishCall, which tells the delegate.
 */
#include "daily/UI_DailyBonusDialog.h"

#include <fmt/format.h>

#include "app/BrProp.h"
#include "app/DailyBonusRules.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "app/ZTUtils.h"
#include "daily/UI_DailyBonusReward.h"
#include "daily/bgShake.h"
#include "engine/actions/Call.h"
#include "engine/actions/CallWithNode.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Sharing the value 10 with kGlowTag does no harm: this one tags an action, the other a child
// node, and the two are looked up separately.
constexpr int kShakeTag = 10;
constexpr int kGlowTag = 10;
constexpr int kOverlayTag = 12;
constexpr int kCheckTag = 13;
constexpr int kIconTag = 14;
constexpr const char* kCoinIcon = "UI/dailybonus/jinbi.png";
constexpr const char* kHintIcon = "Icon/tub8.png";

}  // namespace

UI_DailyBonusDialog* UI_DailyBonusDialog::create(UI_DailyBonusDelegate* delegate,
                                                 const engine::Vec2& flyTarget) {
    return engine::createObject<UI_DailyBonusDialog>(delegate, flyTarget);
}

UI_DailyBonusDialog::~UI_DailyBonusDialog() {
    tileList_.clear();
    plateList_.clear();
}

bool UI_DailyBonusDialog::init(UI_DailyBonusDelegate* delegate, const engine::Vec2& flyTarget) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    flyTarget_ = flyTarget;
    delegate_ = delegate;
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);
    setTouchEnabled(true);

    // The order matters. initBg sets frame_ and gridCentre_, getTimeStyle fills the rewards, and
    // initDailyInfo needs both; dispalyDailyRewardInfo then works on the finished tiles with day_
    // and claimedToday_.
    initBg();
    getTimeStyle();
    initDailyInfo();
    dispalyDailyRewardInfo();
    if (doneButton_) {
        // With a reward still to come the button stays hidden, since the reward dialog's callback
        // closes this dialog.
        doneButton_->setVisible(claimedToday_);
    }
    DialogShell::popIn(frame_);
    return true;
}

void UI_DailyBonusDialog::getTimeStyle() {
    GameDataService* player = GameDataService::getGameInstance();
    // The day comes from the stored time and day count set against server time, not the device
    // clock. In test mode the kServerTime2MinForOneDay switch is passed on as well.
    const dailybonus::DayDue due = dailybonus::dayDue(
        player->getDBLatestLoadTime(), player->getDBLoadDayCount(), ZTUtilities::getServerTime(),
        ZTUtilities::IsTestMode(testswitch::kServerTime2MinForOneDay));
    // Days count from 1 while the arrays count from 0, so day_ must stay within 1 to kDays:
    // duiAnimationFinish indexes with day_ - 1.
    day_ = due.day;
    claimedToday_ = due.claimedToday;
    for (int d = 0; d < kDays; ++d) {
        kinds_[d] = dailybonus::kRewards[d].kind;
        amounts_[d] = dailybonus::kRewards[d].amount;
    }
}

// Looks a day up in the rules' table. Both outputs are written even when the day is unknown, so
// the caller has to check the result before using them. The last argument is ignored.
bool UI_DailyBonusDialog::GetDailyBonusOfDay(int day, int& kind, int& amount, int) {
    dailybonus::Reward reward;
    const bool known = dailybonus::rewardOfDay(day, reward);
    kind = reward.kind;
    amount = reward.amount;
    return known;
}

// Builds the fixed parts of the dialog. Without the frame picture it stops at once, and
// initDailyInfo then builds no tiles either.
void UI_DailyBonusDialog::initBg() {
    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID2);
    if (!frame_) {
        return;
    }
    frame_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();
    gridCentre_ = frame.width * 0.5f;

    if (engine::Sprite* left = engine::Sprite::create("UI/dailybonus/huan1.png")) {
        // The anchor is the middle of the top edge, so the position says where the picture's top
        // goes: 19 units above the frame. The right one mirrors it, 106 units in from the other
        // side.
        left->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        left->setPosition(106.0f, frame.height + 19.0f);
        frame_->addChild(left, 0);
    }
    if (engine::Sprite* right = engine::Sprite::create("UI/dailybonus/huan2.png")) {
        right->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        right->setPosition(frame.width - 106.0f, frame.height + 19.0f);
        frame_->addChild(right, 0);
    }
    board_ = engine::NineSliceSprite::create("UI/dailybonus/diban.png");
    if (board_) {
        board_->setPreferredSize(engine::Size(600.0f, 650.0f));
        board_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        board_->setPosition(frame.width * 0.5f, frame.height - 125.0f);
        frame_->addChild(board_, 0);
    }
    // The plate is kept invisible; it still serves to measure the title, whose width limit is the
    // plate's width times title_scale.
    titlePlate_ = engine::NineSliceSprite::create("UI/common/biaotikuang.png");
    float plateWidth = 0.0f;
    engine::Vec2 plateAt(frame.width * 0.5f, frame.height - UI_TITLE_POSY_DIFF);
    if (titlePlate_) {
        titlePlate_->setPosition(plateAt);
        titlePlate_->setVisible(false);
        frame_->addChild(titlePlate_);
        plateWidth = titlePlate_->getContentSize().width;
    }
    title_ = UIResMgr::creatLabel("dailybonus_DAILYBONUS", 50, title_color_1,
                                  static_cast<int>(plateWidth * title_scale), 0);
    title_->setOutline(outline_color_b1, 2);
    title_->setPosition(plateAt.x, plateAt.y + 10.0f);
    frame_->addChild(title_, 2);

    giftBox_ = engine::Sprite::create("UI/dailybonus/dalihe.png");
    if (giftBox_) {
        giftBox_->setPosition(242.0f, 292.0f);
        frame_->addChild(giftBox_, 1);
    }
    doneButton_ = UIResMgr::createButton(
        UI_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    if (doneButton_) {
        doneButton_->setPosition(frame.width * 0.5f, 128.0f);
        doneButton_->setVisible(false);
        frame_->addChild(doneButton_);
        // This dialog's caption sits lower on its button than the common one.
        if (engine::Label* caption = UIResMgr::addButtonCaption(doneButton_, "button_done", 1)) {
            caption->setPositionY(doneButton_->getContentSize().height * 0.53f);
        }
    }
}

// Makes two siblings in the frame for each day: a tile, and a numbered plate lying over it. The
// tile holds the glow and an overlay, and the overlay holds the reward's icon, amount and tick.
// The tags given here are how dispalyDailyRewardInfo and duiAnimationFinish find these parts
// again.
void UI_DailyBonusDialog::initDailyInfo() {
    if (!frame_) {
        return;
    }
    for (int d = 1; d <= kDays; ++d) {
        const int b = d - 1;
        engine::Sprite* tile =
            engine::Sprite::create(d < kDays ? "UI/dailybonus/dikuai.png" : "UI/dailybonus/dikuai1.png");
        engine::Sprite* plate = engine::Sprite::create(fmt::format("UI/dailybonus/day{}.png", d));
        // A day lacking either picture is left out whole; dispalyDailyRewardInfo passes over a day
        // whose tile or plate is null.
        if (!tile || !plate) {
            engine::Log::warning("UI_DailyBonusDialog: no picture for day %d", d);
            continue;
        }
        // Days 1 to 6 fill two rows of three: day 5 has b = 4, so column 4 % 3 - 1 = 0 is the
        // centre and row 4 / 3 = 1 the second. The same sum would put day 7 in the left column, so
        // it gets its own place at the right of the third row.
        const engine::Vec2 at = d < kDays
                                    ? engine::Vec2(gridCentre_ + columnStep_ * static_cast<float>(b % 3 - 1),
                                                   gridTop_ - rowStep_ * static_cast<float>(b / 3))
                                    : engine::Vec2(gridCentre_ + columnStep_, gridTop_ - 2.0f * rowStep_);
        tile->setPosition(at);
        frame_->addChild(tile, 2);
        tiles_[b] = tile;
        tileList_.pushBack(tile);
        const engine::Size tileSize = tile->getContentSize();
        if (engine::Sprite* glow = engine::Sprite::create("UI/common/xiaoguang.png")) {
            glow->setPosition(tileSize.width * 0.5f, tileSize.height * 0.6f);
            glow->setScale(0.45f);
            tile->addChild(glow, 1, kGlowTag);
        }

        plate->setPosition(at);
        // The order falls from 10 for day 1 to 4 for day 7. Every plate thus lies above the tiles
        // at 2, and an earlier plate lies over a later one, which matters when it drops down
        // across the grid.
        frame_->addChild(plate, 10 - b);
        plates_[b] = plate;
        const engine::Size plateSize = plate->getContentSize();
        if (d == kDays) {
            // The point is given inside the plate but the decorations belong to the frame, so it
            // goes through world space into frame coordinates. As siblings of the plate they stay
            // when it is hidden.
            const engine::Vec2 light =
                frame_->convertToNodeSpace(plate->convertToWorldSpace(engine::Vec2(13.0f, 182.0f)));
            starLight_ = engine::Sprite::create("UI/dailybonus/xingguang.png");
            trophy_ = engine::Sprite::create("UI/dailybonus/jiangbei.png");
            for (engine::Sprite* decoration : {starLight_, trophy_}) {
                if (decoration) {
                    decoration->setPosition(light);
                    frame_->addChild(decoration, 4);
                }
            }
        }
        engine::Label* number = UIResMgr::creatLabel(fmt::format("{}", d), 48, white_color, 0, 0);
        number->setOutline(outline_color_b1, 2);
        number->setDimensions(plateSize.width * 0.856f, 70.0f);
        number->setPosition(plateSize.width * 0.5f, plateSize.height * (d == kDays ? 0.62f : 0.63f));
        plate->addChild(number, 1);
        dayNumbers_[b] = number;
        engine::Label* word = UIResMgr::creatLabel("dailybonus_day", 34, white_color,
                                                   static_cast<int>(plateSize.width * 0.8f), 60);
        ZTUtilities::setOutline(word, outline_color_b1, 2);
        word->setPosition(plateSize.width * 0.5f, plateSize.height * (d == kDays ? 0.35f : 0.36f));
        plate->addChild(word, 1);
        plateList_.pushBack(plate);

        // A fully transparent copy of the tile's picture, used as a holder: showing or scaling
        // this one node does the same to the icon, amount and tick together.
        engine::Sprite* overlay =
            engine::Sprite::create(d < kDays ? "UI/dailybonus/dikuai.png" : "UI/dailybonus/dikuai1.png");
        overlay->setPosition(tileSize.width * 0.5f, tileSize.height * 0.5f);
        overlay->setOpacity(0);
        tile->addChild(overlay, 2, kOverlayTag);
        const engine::Size overlaySize = overlay->getContentSize();
        engine::Sprite* icon = engine::Sprite::create(kinds_[b] == kPropHints ? kHintIcon : kCoinIcon);
        engine::Vec2 iconAt(overlaySize.width * 0.5f, overlaySize.height * 0.6f);
        if (icon) {
            icon->setPosition(iconAt);
            icon->setScale(0.6f);
            overlay->addChild(icon, 3, kIconTag);
        }
        engine::Label* amount = UIResMgr::creatLabel(fmt::format("x{}", amounts_[b]), 30, white_color, 0, 0);
        amount->setPosition(iconAt.x, iconAt.y - 60.0f);
        amount->setOutline(outline_color, 2);
        amount->setTextColor(normalFont_color_B1);
        amount->removeAllEffects();
        overlay->addChild(amount);
        if (engine::Sprite* tick = engine::Sprite::create("UI/dailybonus/dui.png")) {
            // Midpoint x 0 with a change rate on x alone uncovers the tick from left to right as
            // the percentage rises, which duiGouAniamtion uses to draw it.
            engine::ProgressTimer* check = engine::ProgressTimer::create(tick);
            check->setType(engine::ProgressTimer::Type::Bar);
            check->setMidpoint(engine::Vec2(0.0f, 1.0f));
            check->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
            check->setPercentage(100.0f);
            check->setScale(0.9f);
            check->setPosition(overlaySize.width * 0.8f, overlaySize.height * 0.8f);
            overlay->addChild(check, 3, kCheckTag);
        }
    }
}

void UI_DailyBonusDialog::dispalyDailyRewardInfo() {
    for (int d = 1; d <= kDays; ++d) {
        engine::Sprite* tile = tiles_[d - 1];
        engine::Sprite* plate = plates_[d - 1];
        if (!tile || !plate) {
            continue;
        }
        auto* overlay = dynamic_cast<engine::Sprite*>(tile->getChildByTag(kOverlayTag));
        auto* check =
            overlay ? dynamic_cast<engine::ProgressTimer*>(overlay->getChildByTag(kCheckTag)) : nullptr;
        engine::Node* glow = tile->getChildByTag(kGlowTag);
        // With day_ = 4, days 1 to 3 count as taken, and day 4 joins them once today is claimed. A
        // taken day loses its plate and shows its full tick.
        const bool taken = d < day_ || (d == day_ && claimedToday_);
        if (taken) {
            plate->setVisible(false);
            if (check) {
                check->setVisible(true);
                check->setPercentage(100.0f);
            }
            if (glow) {
                glow->setVisible(false);
            }
            continue;
        }
        plate->setVisible(true);
        // This applies to today's tile too; showCurrentDayInfo makes it visible before the
        // animation starts.
        tile->setVisible(futureTilesShown_);
        if (overlay) {
            overlay->setVisible(false);
        }
        if (check) {
            check->setPercentage(0.0f);
        }
        if (glow) {
            glow->setVisible(false);
        }
        if (d == day_) {
            // Keeps today's parts for the animation steps. They are set only while today is
            // unclaimed, because a taken day has already left the loop.
            todayPlate_ = plate;
            todayCheck_ = check;
            todayTile_ = tile;
            todayOverlay_ = overlay;
            todayGlow_ = dynamic_cast<engine::Sprite*>(glow);
            if (glow) {
                glow->setVisible(true);
            }
            if (overlay) {
                overlay->setVisible(true);
                // The small starting size is what toolDisplayAniamtion grows from.
                overlay->setScale(0.1f);
            }
        }
    }
    if (!claimedToday_) {
        // Starts the chain after 1 s. With 0.4 s of shaking, a 0.3 s wait, 0.6 s of growing and
        // 0.3 s for the tick, the reward dialog opens about 2.6 s from here.
        scheduleOnce([this](float dt) { showCurrentDayInfo(dt); }, 1.0f, "showCurrentDayInfo");
    }
}

void UI_DailyBonusDialog::showCurrentDayInfo(float) {
    if (claimedToday_ || !todayTile_) {
        return;
    }
    todayTile_->setVisible(true);
    startShake();
}

void UI_DailyBonusDialog::startShake() {
    if (!todayPlate_) {
        return;
    }
    if (bgShake* shake = bgShake::create(0.4f, todayPlate_->getPosition())) {
        shake->setTag(kShakeTag);
        todayPlate_->runAction(shake);
    }
    // The delay equals the shake's length, so the next step begins as the shake ends.
    scheduleOnce([this](float dt) { shakeFinish(dt); }, 0.4f, "shakeFinish");
}

// Clears whatever is left of the shake before the plate flies off, so that two actions do not move
// it at once.
void UI_DailyBonusDialog::shakeFinish(float) {
    todayPlate_->stopActionByTag(kShakeTag);
    todayPlate_->stopAllActions();
    // A vertical scale going from 1 to -1 passes through 0, so the plate seems to turn over while
    // it widens to 1.2. The drop below waits 0.1 s and takes 0.9 s, so both end together at 1 s,
    // when scaleFinish hides the plate.
    todayPlate_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(1.0f, 1.2f, -1.0f),
         engine::CallWithNode::create([this](engine::Node* node) { scaleFinish(node); })}));
    todayPlate_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f), engine::MoveBy::create(0.9f, engine::Vec2(0.0f, -560.0f))}));
    if (todayGlow_) {
        todayGlow_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 30.0f)));
    }
    // At 0.3 s the plate is still falling, so the reward grows out from behind it.
    scheduleOnce([this](float dt) { toolDisplayAniamtion(dt); }, 0.3f, "toolDisplayAniamtion");
}

void UI_DailyBonusDialog::scaleFinish(engine::Node* node) {
    node->setVisible(false);
}

void UI_DailyBonusDialog::toolDisplayAniamtion(float) {
    ZTUtilities::playEffect("sound/bonus.mp3");
    // A missing part skips only its own animation: this step and the next go straight on, so the
    // chain still reaches the reward dialog.
    if (!todayOverlay_) {
        duiGouAniamtion();
        return;
    }
    todayOverlay_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.3f, 1.0f),
                                  engine::Call::create([this] { duiGouAniamtion(); })}));
}

void UI_DailyBonusDialog::duiGouAniamtion() {
    if (!todayCheck_) {
        duiAnimationFinish();
        return;
    }
    todayCheck_->runAction(engine::Sequence::create(
        {engine::ProgressTo::create(0.3f, 100.0f), engine::Call::create([this] { duiAnimationFinish(); })}));
}

void UI_DailyBonusDialog::duiAnimationFinish() {
    engine::Vec2 first;
    // Takes the icon's centre in world coordinates, because the reward dialog is added to the
    // running scene and not to this dialog. Without an icon, first keeps its default value.
    if (engine::Node* icon = todayOverlay_ ? todayOverlay_->getChildByTag(kIconTag) : nullptr) {
        const engine::Size size = icon->getContentSize();
        first = icon->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    if (day_ == kDays && giftBox_) {
        giftBox_->setTexture("UI/dailybonus/dalihe_open.png");
    }
    engine::Node* reward = UI_Creator::createDailyBonusReward(kinds_[day_ - 1], amounts_[day_ - 1], day_,
                                                              first, engine::Vec2(), flyTarget_);
    if (auto* dialog = dynamic_cast<UI_DailyBonusReward*>(reward)) {
        // Makes this dialog the listener, so that RemoveBonusRewarCall closes it later.
        dialog->setDelagate(this);
    }
    ZTUtilities::addToRunningScene(reward);
}

void UI_DailyBonusDialog::toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyBonusDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyBonusDialog::RemoveBonusRewarCall() {
    removeSp(this);
}

void UI_DailyBonusDialog::removeSp(engine::Node*) {
    // No sender and no sound are passed, as this close comes from the reward dialog and not from a
    // button here.
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_DailyBonusDialog::ExitFinishCall(int, const std::string&) {
    if (delegate_) {
        delegate_->RemoveDailyBonusCall();
    }
}

void UI_DailyBonusDialog::startGuide() {
    ShowGuideCover(true);
}

// Turns the guide on or off by lifting the done button out of the frame. The cover goes in at
// order 10 and the button at 11 on the same parent, so the button stays above the cover. Turning
// it off removes the cover and gives the button back to the frame.
void UI_DailyBonusDialog::ShowGuideCover(bool show) {
    if (!doneButton_) {
        return;
    }
    if (show) {
        guideCover_ = ZTUtilities::addColorPopLayer(this, 180.0f, engine::Vec2(), 10);
        ZTUtils::ChangeParent(doneButton_, this, 11);
        const engine::Size button = doneButton_->getContentSize();
        ZTUtilities::addfingerTip(
            doneButton_, engine::Vec2(button.width * 0.48f - 4.0f, button.height * 0.5f + 4.0f), 1.0f);
        return;
    }
    ZTUtilities::removeColorPopLayer(guideCover_);
    guideCover_ = nullptr;
    if (frame_) {
        ZTUtils::ChangeParent(doneButton_, frame_, 11);
    }
    doneButton_->removeChildByTag(100);
}

void UI_DailyBonusDialog::ButtonSceleReset() {
    // After a claim made before the dialog opened there is no overlay of today to reset, so
    // nothing happens.
    if (todayOverlay_) {
        todayOverlay_->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    }
}

// Returns true for every touch wherever it falls, and the handlers below do nothing with it, so a
// tap outside the buttons does not close the dialog.
bool UI_DailyBonusDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_DailyBonusDialog::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_DailyBonusDialog::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_DailyBonusDialog::onTouchCancelled(engine::Touch*, engine::Event*) {}
