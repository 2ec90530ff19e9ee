/*
 * Shows an offer that can be paid with coins or with a rewarded video, and reports the outcome to
 * a delegate. Whether a video is ready is asked once in init, and that answer shapes the whole
 * layout. The flags buyAllowed_ and videoAllowed_ act as a lock shared by the three button
 * handlers, so that one choice ends the offer. The coin path finishes inside OnBuy; the video path
 * waits for two ad events, where the reward event is only noted and the close event pays out and
 * closes the dialog.
 */
#include "ingame/BuyChangeCntDialog.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "ingame/BuyChangeCntDelegate.h"
#include "shop/AdMgr.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The dialog's listeners of one showing of its video.
constexpr const char* kRewardListener = "videoReward";
// Two names, because the two subscriptions end at different moments: the reward one at the reward
// event, this one when the ad closes. The same name has to be used to keep and to end a
// subscription.
constexpr const char* kCloseListener = "videoClose";

constexpr engine::Color4B kTipsColour(135, 69, 21, 255);
// The money-flow reason of a hint purchase.
constexpr int kBuyReason = 8;
constexpr int kBuySubReason = 99;

// With isKey the text goes through creatFontLabel as a text key such as "button_buy"; without it,
// it is shown through creatStringLabel, as the price digits are. The style is the same in both
// cases, so the pieces of one row match.
engine::Label* buttonText(const std::string& text, bool isKey) {
    return isKey ? UIResMgr::creatFontLabel(text, 40, 0, white_color, outline_color, 2, shadow_color,
                                            engine::Size(0, -1))
                 : UIResMgr::creatStringLabel(text, 40, 0, white_color, outline_color, 2, shadow_color,
                                              engine::Size(0, -1));
}

}  // namespace

BuyChangeCntDialog* BuyChangeCntDialog::create(int purchases) {
    return engine::createObject<BuyChangeCntDialog>(purchases);
}

// The argument is left unnamed because nothing here depends on it.
bool BuyChangeCntDialog::init(int) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    // Kept in a member so that the frame's height, the buttons' places and the free button's
    // visibility all follow one answer. A video that becomes ready later does not appear in a
    // dialog that is already open.
    videoReady_ = AdMgr::hasRewardedVideoOnly(true);
    price_ = kPrice;
    DialogShell::open(this);

    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID);
    // The width stays that of the picture; just the height changes, by the 130 that the second
    // button's row takes.
    frame_->setPreferredSize(engine::Size(frame_->getContentSize().width, videoReady_ ? 990.0f : 860.0f));
    frame_->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(frame_);
    // Has to be read after the resize: the title, the close button and the inner frame are placed
    // down from this height, so 990 puts the title at 930 and 860 puts it at 800.
    const engine::Size frame = frame_->getContentSize();

    engine::Sprite* ribbon = engine::Sprite::create("UI/common/biaotikuang.png");
    ribbon->setPosition(frame.width / 2.0f, frame.height - 139.0f);
    // The ribbon and the "+3" label further down are built but hidden, so neither shows in the
    // dialog.
    ribbon->setVisible(false);
    frame_->addChild(ribbon, 1);
    engine::Label* title = UIResMgr::creatLabel("hint_title", 48, white_color, 366, 60);
    title->setOutline(outline_color, 2);
    title->setPosition(frame.width / 2.0f, frame.height - 60.0f);
    frame_->addChild(title, 2);

    closeButton_ = makeButton(UI_RES_CLOSE, &BuyChangeCntDialog::OnClose);
    closeButton_->setPosition(frame.width - 30.0f, frame.height - 20.0f);
    frame_->addChild(closeButton_);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setPreferredSize(engine::Size(580.0f, 454.0f));
    inner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    inner->setPosition(frame.width / 2.0f, frame.height - 152.0f);
    frame_->addChild(inner);
    const engine::Size panel = inner->getContentSize();
    engine::Sprite* prop = engine::Sprite::create(std::string(kImagePrefix) + "daoju+3.png");
    prop->setPosition(panel.width / 2.0f, panel.height / 2.0f + 40.0f);
    inner->addChild(prop);
    engine::Label* plus = UIResMgr::creatStringLabel("+3", 60, 0, green_color_1, outline_color, 0,
                                                     shadow_color, engine::Size(0, -1));
    plus->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    plus->setPosition(panel.width / 2.0f + 20.0f, prop->getPositionY());
    plus->setVisible(false);
    inner->addChild(plus);
    engine::Label* tips = UIResMgr::creatFontLabel("hint_tips", 40, 0, kTipsColour, outline_color, 0,
                                                   shadow_color, engine::Size(0, -1));
    tips->removeAllEffects();
    tips->setPosition(panel.width / 2.0f, panel.height / 2.0f - 140.0f);
    ZTUtils::ScaleLabel(tips, 520.0f);
    inner->addChild(tips);

    buyButton_ = makeButton(UI_SETTING_BUTTON_BLUE, &BuyChangeCntDialog::OnBuy);
    // Without a video the buy button moves down into the space the free button would have used;
    // with one it stands at 285, above the free button at 132.
    buyButton_->setPosition(frame.width / 2.0f, videoReady_ ? 285.0f : 145.0f);
    buildBuyRow(buyButton_);
    frame_->addChild(buyButton_);

    freeButton_ = makeButton(UI_SETTING_BUTTON_GREEN, &BuyChangeCntDialog::OnVideo);
    freeButton_->setPosition(frame.width / 2.0f, videoReady_ ? 132.0f : 120.0f);
    // The button is built in both cases and merely hidden, so freeButton_ is set whenever init
    // succeeds.
    freeButton_->setVisible(videoReady_);
    const engine::Size free = freeButton_->getContentSize();
    engine::Label* freeText = buttonText("button_free", true);
    freeText->setPosition(free.width / 2.0f, free.height * 0.53f + 10.0f);
    ZTUtils::ScaleLabel(freeText, 360.0f);
    freeButton_->addChild(freeText, 2);
    UI_CommonSpineIcon* video = UI_Creator::createVideoSpine(0.6f, 0.0f);
    video->setPosition(free.width - 30.0f, free.height - 30.0f);
    freeButton_->addChild(video);
    frame_->addChild(freeButton_);

    DialogShell::popIn(this);
    return true;
}

// Makes a button whose tap calls the given member on this dialog. It neither places the button nor
// adds it to a parent; the caller does both.
engine::ControlButton* BuyChangeCntDialog::makeButton(
    const char* picture, void (BuyChangeCntDialog::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (this->*handler)(sender, event);
                       });
    return button;
}

// "Buy", the coin and the price, one row centred on the button.
void BuyChangeCntDialog::buildBuyRow(engine::ControlButton* button) {
    constexpr float kGap = 10.0f;
    constexpr float kCoinScale = 0.7f;
    // The three pieces are anchored at their left edge and laid out from a running x. On a button
    // 400 wide, with text 100, coin 50 and price 60, the row is 100 + 10 + 50 + 10 + 60 = 230
    // wide, so it starts at 85, the coin at 195 and the price at 255, which leaves 85 on the
    // right.
    const engine::Size size = button->getContentSize();
    const float y = size.height * 0.53f + 10.0f;
    engine::Label* text = buttonText("button_buy", true);
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    ZTUtils::ScaleLabel(text, 220.0f);
    engine::Sprite* coin = engine::Sprite::create("UI/start/jinbi.png");
    coin->setScale(kCoinScale);
    coin->setAnchorPoint(engine::Vec2(0.0f, 0.6060606f));
    engine::Label* price = buttonText(std::to_string(price_), false);
    price->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Measured after ScaleLabel and multiplied by the scale, since a width without the scale would
    // push the row off centre.
    const float textWidth = text->getContentSize().width * text->getScale();
    const float coinWidth = coin->getContentSize().width * kCoinScale;
    const float priceWidth = price->getContentSize().width * price->getScale();
    float x = (size.width - (textWidth + kGap + coinWidth + kGap + priceWidth)) / 2.0f;
    text->setPosition(x, y);
    x += textWidth + kGap;
    coin->setPosition(x, y + 3.0f);
    x += coinWidth + kGap;
    price->setPosition(x, y);
    button->addChild(text, 2);
    button->addChild(coin, 2);
    button->addChild(price, 2);
}

// The quiet way out, with no button and no sound passed on; OnClose passes both.
void BuyChangeCntDialog::close() {
    shell_.close(this, nullptr, nullptr);
}

void BuyChangeCntDialog::OnBuy(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !buyAllowed_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Both flags drop before any coins move or the delegate is called, so another tap on either
    // button during the closing is refused.
    buyAllowed_ = false;
    videoAllowed_ = false;
    GameDataService* player = GameDataService::getGameInstance();
    const int coins = player->getCurrentCoins();
    // Exactly 120 coins are enough and leave 0; with 119 nothing is taken and the delegate hears
    // false.
    const bool bought = coins >= price_;
    if (bought) {
        player->setCurrentCoins(coins - price_, true, kBuyReason, kBuySubReason);
    }
    if (delegate_) {
        // Called after the balance has changed, so a delegate that reads the coins sees the new
        // amount.
        delegate_->onBuyChangeCntEnd(bought);
    }
    buyButton_->setEnabled(false);
    close();
}

void BuyChangeCntDialog::OnVideo(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !videoAllowed_) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The lock is taken before the video is requested, so the coins cannot be spent while the ad
    // is on its way.
    buyAllowed_ = false;
    videoAllowed_ = false;
    freeButton_->setEnabled(false);
    // The play count moved up by 2: a count of 5 gives level 7 for the token.
    const int level = GameDataService::getGameInstance()->getPlayTimes() + 2;
    // When the video cannot be shown, the player gets a tip and the dialog closes. No listener has
    // been added by then, and the delegate is not told.
    if (!AdMgr::showRewardedVideoOnly(QXAD::getToken(kVideoTokenId, level))) {
        ZTUtilities::ShowTipDialog(0);
        close();
        return;
    }
    // Subscribed once the video has been accepted. The lambda holds this, so the subscription is
    // handed to keepUntilExit rather than left to live on its own.
    keepUntilExit(kRewardListener,
                  eventExSubscription<AdMgr::AdEvent::Listener>(
                      AdMgr::sEventAdDidReward, [this](AdTypes kind, std::string first, std::string second) {
                          OnVideoDidReward(kind, first, second);
                      }));
    keepUntilExit(kCloseListener,
                  eventExSubscription<AdMgr::AdEvent::Listener>(
                      AdMgr::sEventAdDidClose, [this](AdTypes kind, std::string first, std::string second) {
                          OnVideoDidClose(kind, first, second);
                      }));
}

// Any kind of ad: only one full-screen ad runs at a time, and only a video rewards.
void BuyChangeCntDialog::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    // Just a note that the reward was earned; the delegate is told at the close event, when the ad
    // is over.
    rewarded_ = true;
    endSubscription(kRewardListener);
}

void BuyChangeCntDialog::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    // Ended first, so that a further close event cannot pay or close a second time.
    endSubscription(kCloseListener);
    // Three things must hold for a payout: the closed ad was a rewarded video, the reward event
    // came before, and a delegate is set. A video broken off early fails the second test, and the
    // dialog then closes without a word to the delegate.
    if (kind == AdTypes::RewardedVideo && rewarded_ && delegate_) {
        delegate_->onRewardChangeCntVByVideo();
        GameDataService* player = GameDataService::getGameInstance();
        // The daily goal counts a video on the paid path alone, one for each.
        player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
    }
    rewarded_ = false;
    close();
}

void BuyChangeCntDialog::OnClose(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // Closing: neither offer may start while the dialog fades.
    buyAllowed_ = false;
    videoAllowed_ = false;
    // Hands over closeButton_ itself instead of the sender, so the result does not depend on what
    // the caller passed.
    shell_.close(this, closeButton_, "sound/close_button.mp3");
}
