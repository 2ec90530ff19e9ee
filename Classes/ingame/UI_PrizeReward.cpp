/*
 * Shows a single prize over the game and pays it once the player presses the claim button. init
 * lays out icon, amount and button; onClaim then locks the button, pays, and closes through
 * shell_, whose finishing callback reports to the delegate. Coins put a flight between payment and
 * closing, while other prizes close straight away. The delegate pointer can be cleared at any
 * moment by the wheel's closing event, so the report checks it at the very end.
 */
#include "ingame/UI_PrizeReward.h"

#include <string>

#include "app/BrProp.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/PrizeWheelRules.h"
#include "app/ZTUtils.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kCoinTag = 10;

}  // namespace

UI_PrizeReward* UI_PrizeReward::create(int type, int value, const engine::Vec2& target,
                                       UI_PrizeRewardDelegate* delegate) {
    return engine::createObject<UI_PrizeReward>(type, value, target, delegate);
}

bool UI_PrizeReward::init(int type, int value, const engine::Vec2& target, UI_PrizeRewardDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    size_ = kSizeDevice;
    setContentSize(size_);
    type_ = type;
    value_ = value;
    target_ = target;
    delegate_ = delegate;
    coinAnimation_ = nullptr;

    DialogShell::open(this);
    setTouchEnabled(true);

    content_ = engine::Node::create();
    content_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
    addChild(content_, 1);

    if (type_ == kPropCoins) {
        // The animation is kept in its own pointer besides prizeIcon_ because onClaim reads its
        // world position as the start of the coin flight. For other prize types it stays null.
        coinAnimation_ = UI_Creator::createCoinSpine(1.0f, true, 0.0f);
        prizeIcon_ = coinAnimation_;
        addChild(prizeIcon_, 1, kCoinTag);
    } else {
        prizeIcon_ = engine::Sprite::create(ZTUtilities::getToolResouseStr(type_));
        addChild(prizeIcon_, 3);
    }
    // Room for the digits of the amount, so that icon and amount stay centred together.
    const float digit = engine::Sprite::create("finish/win_0.png")->getContentSize().width;
    // A value of 5 leaves the icon 60 points left of the centre, 25 moves it a further 0.45 digit
    // widths and 300 moves it 0.9. The amount is placed relative to the same x, so both shift
    // together.
    float x = size_.width / 2.0f - 60.0f;
    if (value_ >= 100) {
        x -= 0.9f * digit;
    } else if (value_ >= 10) {
        x -= 0.45f * digit;
    }
    prizeIcon_->setPosition(x, size_.height / 2.0f);

    OVImageLabelSpriteFormated* amount =
        ZTUtilities::font_win_number(kOVImageLabelFiles, kOVImageLabelLeft, 0, 0);
    if (amount) {
        amount->setScale(0.9f);
        // Anchored at its left edge, the amount grows to the right and its start stays 50 points
        // from the icon's position, however many digits it has.
        amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        amount->setPosition(x + 50.0f, size_.height / 2.0f);
        amount->setText(("+" + std::to_string(value_)).c_str());
        addChild(amount, 1);
    }

    claimButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_GREEN));
    claimButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onClaim(sender, event); });
    // content_ sits at the middle of the screen, so this is 350 points below the centre.
    claimButton_->setPosition(0.0f, -350.0f);
    const engine::Size button = claimButton_->getContentSize();
    engine::Label* claim = UIResMgr::creatFontLabel("button_claim", 38, 0, white_color, outline_color_b1, 2,
                                                    shadow_color, engine::Size(0, -1));
    claim->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
    ZTUtils::ScaleLabel(claim, button.width * 0.8f);
    claimButton_->addChild(claim);
    content_->addChild(claimButton_);

    runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([] {
                                            ZTUtilities::playEffect("sound/bonus.mp3");
                                        })}));
    return true;
}

void UI_PrizeReward::onEnter() {
    Layer::onEnter();
    // The handler captures this layer, so its subscription is held only until exit. It clears the
    // pointer and nothing else: a claim still pays after the wheel has begun to close.
    keepUntilExit(EVENT_CLOSE_PRIZE_DIAL,
                  engine::NotificationCenter::getInstance()->subscribe(
                      EVENT_CLOSE_PRIZE_DIAL, [this](void*) { delegate_ = nullptr; }));
}

bool UI_PrizeReward::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_PrizeReward::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_PrizeReward::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_PrizeReward::onTouchCancelled(engine::Touch*, engine::Event*) {}

void UI_PrizeReward::onClaim(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !claimButton_->isEnabled()) {
        return;
    }
    // Disabled before anything is paid; together with the isEnabled check above, this keeps a
    // second press from paying the prize again.
    claimButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/button.mp3");
    // Payment comes before the flight and the closing animation, so it does not depend on either
    // of them finishing.
    prizewheel::payPrize(*GameDataService::getGameInstance(), *GameToolsMgr::getGameInstance(), type_, value_,
                         videoFlag_);
    if (type_ != kPropCoins) {
        shell_.close(this, nullptr, nullptr, [this] { endCall(); });
        return;
    }
    // Closing is started from the flight's callback, which keeps the layer and its icon in place
    // while the coins leave.
    ZTUtilities::flyRewardCoins(this, value_, coinAnimation_->getWorldPosition(), target_,
                                [this] { shell_.close(this, nullptr, nullptr, [this] { endCall(); }); });
}

void UI_PrizeReward::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent) {
    shell_.close(this, sender, "sound/close_button.mp3", [this] { endCall(); });
}

void UI_PrizeReward::endCall() {
    if (delegate_) {
        delegate_->ClaimPrizeCall();
    }
}
