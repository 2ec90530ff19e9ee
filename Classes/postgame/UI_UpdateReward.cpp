/*
 * Shows the thank-you reward for updating the game and pays it out on the claim button. init fixes
 * the kind and amount, then builds the frame, the text and the icon. The claim records the app
 * version and saves the reward first, and only then plays the coin flight. The end of the flight
 * closes the dialog, and the end of the closing tells the delegate.
 */
#include "postgame/UI_UpdateReward.h"

#include <string>

#include "app/BrProp.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "bridge/QXSpread.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "postgame/PostGameDialogParts.h"
#include "remote/VoGameConfig.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Korean needs the narrower line.
float thanksLineWidth() {
    return LocalizedMgr::getLanguageCode() == "ko" ? 460.0f : 480.0f;
}

}  // namespace

UI_UpdateReward* UI_UpdateReward::create(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate) {
    return engine::createObject<UI_UpdateReward>(target, delegate);
}

// kind_, amount_, frame_ and inner_ have to be set before initRewardInfo, which reads all four.
bool UI_UpdateReward::init(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    flyTarget_ = target;
    kind_ = kPropCoins;
    amount_ = VoGameConfig::GetRewardNumUpdateToCurVersion();
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    setTouchEnabled(true);

    engine::NineSliceSprite* frame = PostGameDialogParts::titledFrame(this, 1, "update_us", 0.8f);
    frame_ = frame;
    engine::NineSliceSprite* inner =
        PostGameDialogParts::innerFrame(frame, engine::Size(542.0f, 400.0f), 150.0f);
    inner_ = inner;
    const engine::Size panel = inner->getContentSize();

    engine::Label* thanks = engine::Label::createWithFontFile(
        LocalizedMgr::getLocalizedString("update_thanksfor"), LocalizedMgr::getFont(), 32.0f, engine::Size(),
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    thanks->setMaxLineWidth(thanksLineWidth());
    thanks->setTextColor(normalFont_color_B1);
    thanks->setPosition(engine::Vec2(panel.width / 2.0f, -70.0f));
    inner->addChild(thanks, 1);

    engine::Sprite* glow = engine::Sprite::create("UI/common/daguang.png");
    glow->setScale(0.45f);
    glow->setPosition(engine::Vec2(panel.width / 2.0f, panel.height / 2.0f));
    // 15 degrees every 0.2 seconds gives a full turn in 4.8 seconds.
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    inner->addChild(glow, 2);

    initRewardInfo();
    // The icon hangs on the frame and the glow on the inner panel, so the position goes through
    // world coordinates to put the glow behind the icon. Without an icon the glow stays at the
    // panel's centre.
    if (rewardIcon_) {
        const engine::Vec2 world = rewardIcon_->getParent()->convertToWorldSpace(rewardIcon_->getPosition());
        glow->setPosition(inner->convertToNodeSpace(world));
    }
    PostGameDialogParts::greenButton(
        frame, 125.0f, "button_claim",
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([] {
                                            ZTUtilities::playEffect("sound/bonus.mp3");
                                        })}));
    DialogShell::popIn(this);
    return true;
}

// Coins get an animated icon, which is also remembered in flyingIcon_; other kinds get a still
// picture and leave it null. That pointer later decides whether the claim plays a flight. When no
// icon can be made, the amount label is left out as well.
void UI_UpdateReward::initRewardInfo() {
    engine::Node* icon = nullptr;
    if (kind_ == kPropCoins) {
        icon = UI_Creator::createCoinSpine(1.0f, true, 0.0f);
        flyingIcon_ = icon;
    } else {
        icon = engine::Sprite::create(ZTUtilities::getToolResouseStr(kind_));
    }
    if (!icon) {
        return;
    }
    rewardIcon_ = icon;
    frame_->addChild(icon, 3);
    const engine::Size panel = inner_->getContentSize();
    // In a 542 by 400 panel the icon goes to x 271 - 80 = 191 and the amount 140 further right, to
    // 331, which places the pair around the middle. Both are children of the frame, hence the
    // conversion.
    const engine::Vec2 world =
        inner_->convertToWorldSpace(engine::Vec2(panel.width / 2.0f - 80.0f, panel.height / 2.0f));
    icon->setPosition(frame_->convertToNodeSpace(world));

    engine::Label* amount = UIResMgr::creatLabel("+" + std::to_string(amount_), 60, green_color_B2, 0, 0);
    amount->setOutline(outline_gray_color, 2);
    amount->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    amount->setPosition(icon->getPosition() + engine::Vec2(140.0f, 0.0f));
    frame_->addChild(amount, 3);
}

// Returning true claims the touch for this layer.
bool UI_UpdateReward::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_UpdateReward::toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // claimed_ stays set for good, so a second press during the coin flight can't pay the reward
    // twice.
    if (event != engine::ControlEvent::TouchUpInside || claimed_) {
        return;
    }
    claimed_ = true;
    UIResMgr::disableButton(sender);
    GameDataService::getGameInstance()->SetLastVersion(QXSpread::getAppVersion());
    ZTUtilities::playEffect("sound/button.mp3");
    // Saved before the flight starts, so the reward doesn't depend on the animation reaching its
    // end.
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp(BrProp{kind_, amount_}, false, true);
    // With no coin icon there is nothing to fly from, so the dialog closes straight away.
    if (!flyingIcon_) {
        removeSp(sender);
        return;
    }
    // The coins start at the icon's own origin, converted to world coordinates. The dialog has to
    // stay open until the callback, since the flight runs on it.
    ZTUtilities::flyRewardCoins(this, amount_, flyingIcon_->convertToWorldSpace(engine::Vec2()), flyTarget_,
                                [this] { removeSp(nullptr); });
}

void UI_UpdateReward::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(); });
}

// Runs when the closing has finished, so the delegate hears of the claim after the dialog's exit
// animation and not at the press. A null delegate is allowed.
void UI_UpdateReward::ExitFinishCall() {
    if (delegate_) {
        delegate_->ClaimRewardCall();
    }
}
