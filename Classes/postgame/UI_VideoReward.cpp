#include "postgame/UI_VideoReward.h"

#include <string>

#include "app/BrProp.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "postgame/PostGameDialogParts.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kInnerFrameTag = 1000;

}  // namespace

UI_VideoReward* UI_VideoReward::create(int kind, int amount, const engine::Vec2& target,
                                       UI_VideoRewardDelegate* delegate) {
    return engine::createObject<UI_VideoReward>(kind, amount, target, delegate);
}

bool UI_VideoReward::init(int kind, int amount, const engine::Vec2& target,
                          UI_VideoRewardDelegate* delegate) {
    if (!VoDialog::init()) {
        return false;
    }
    coinIcon_ = nullptr;
    delegate_ = delegate;
    flyTarget_ = target;
    kind_ = kind;
    amount_ = amount;
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    // The order matters: initBg reads captionHeight_ from initPara, and initDailyInfo uses inner_
    // and light_ from initBg without a null check. An override of any of the three has to leave
    // these members set for the next step.
    initPara();
    initBg();
    initDailyInfo();
    runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([] {
                                            ZTUtilities::playEffect("sound/bonus.mp3");
                                        })}));
    return true;
}

void UI_VideoReward::initPara() {
    captionHeight_ = textInbuttonPty_B;
}

void UI_VideoReward::initBg() {
    engine::NineSliceSprite* frame = PostGameDialogParts::frame(this, 2);
    frame->setCapInsets(engine::Rect(200.0f, 130.0f, 250.0f, 500.0f));
    frame->setPreferredSize(engine::Size(frame->getContentSize().width, 898.0f));
    frame_ = frame;
    PostGameDialogParts::addTitle(frame, "freecoins_congratulations", title_scale);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setPreferredSize(engine::Size(546.0f, 432.0f));
    inner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    inner->setOpacity(255);
    // Read after the resize, so positions follow the new height: with 898, the panel's top edge
    // lies at 898 - 143 = 755 and its bottom at 755 - 432 = 323, which leaves the space below for
    // the claim button at 190.
    const engine::Size outer = frame->getContentSize();
    inner->setPosition(engine::Vec2(outer.width / 2.0f, outer.height - 143.0f));
    frame->addChild(inner, 0, kInnerFrameTag);
    inner_ = inner;
    const engine::Size panel = inner->getContentSize();

    engine::Label* thanks = UIResMgr::creatLabel("freecoin_thanksforvideo", 42, normalFont_color_B1,
                                                 static_cast<int>(0.9f * panel.width), 125);
    thanks->setPosition(engine::Vec2(panel.width / 2.0f, 0.7f * panel.height));
    inner->addChild(thanks);
    engine::Sprite* light = UIResMgr::createFXLight();
    light->setPosition(engine::Vec2(panel.width / 2.0f, 0.38f * panel.height));
    inner->addChild(light, 1);
    light_ = light;

    engine::ControlButton* claim = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    if (engine::Label* caption = UIResMgr::addButtonCaption(claim, "button_claim", 0)) {
        caption->setOutline(outline_color_b1, 2);
        caption->setPosition(engine::Vec2(claim->getContentSize().width / 2.0f,
                                          captionHeight_ * claim->getContentSize().height));
    }
    claim->setPosition(engine::Vec2(outer.width / 2.0f, 190.0f));
    frame->addChild(claim);
}

void UI_VideoReward::initDailyInfo() {
    engine::Node* icon = nullptr;
    if (kind_ == kCoins) {
        coinIcon_ = UI_Creator::createCoinSpine(0.8f, true, 0.0f);
        icon = coinIcon_;
        if (icon) {
            inner_->addChild(icon, 1);
        }
    } else if ((icon = engine::Sprite::create(ZTUtilities::getToolResouseStr(kind_)))) {
        inner_->addChild(icon, 3);
    }
    // Without a picture the amount label is left out as well, since it is placed from the icon.
    // The claim still grants the reward, because it reads kind_ and amount_ and not the nodes.
    if (!icon) {
        return;
    }
    icon->setPosition(light_->getPosition() + engine::Vec2(-90.0f, 0.0f));
    engine::Label* amount = UIResMgr::creatLabel("+" + std::to_string(amount_), 65, green_color_B2, 0, 0);
    amount->setOutline(outline_gray_color, 2);
    amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The label starts half a coin's width from the icon's position, scaled with the icon: at
    // scale 0.8 that is 0.4 of the coin width. A prop uses the same coin width, not the size of
    // its own image.
    amount->setPosition(icon->getPosition() +
                        engine::Vec2(0.5f * UIResMgr::SIZE_COIN_SPINE.width * icon->getScale(), 0.0f));
    inner_->addChild(amount, 2);
}

void UI_VideoReward::toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || claimed_) {
        return;
    }
    // Set before anything is granted, so a second press during the coin flight or the close can't
    // pay again.
    claimed_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    if (kind_ == kCoins) {
        GameDataService* data = GameDataService::getGameInstance();
        // The balance is raised before the flight starts, so the animation only shows a grant
        // already made: 500 coins and a reward of 20 give 520 at once. The reasons are read here,
        // so setCoinReason has an effect only before the claim.
        data->setCurrentCoins(data->getCurrentCoins() + amount_, true, reason_, subReason_);
    } else {
        GameToolsMgr::getGameInstance()->SaveLocalRewardProp(BrProp{kind_, amount_}, false, true);
    }
    UIResMgr::disableButton(sender);
    // True for a prop, and also for coins whose skeleton could not be created: there is no icon to
    // fly from, so the dialog closes without a flight.
    if (!coinIcon_) {
        removeSp(sender);
        return;
    }
    ZTUtilities::flyRewardCoins(this, amount_, coinIcon_->convertToWorldSpace(engine::Vec2()), flyTarget_,
                                [this] { removeSp(nullptr); });
}

void UI_VideoReward::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(); });
}

void UI_VideoReward::ExitFinishCall() {
    // Without a delegate the notification is not posted either. With one, the delegate runs first,
    // so whoever observes the notification finds its work done.
    if (!delegate_) {
        return;
    }
    delegate_->ClaimVideoRewardCall();
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_DAILYGOALSCOMPLETE);
}
