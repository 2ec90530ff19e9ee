/*
 * Fills the middle of a layer with a large ad, a timed purchase offer, or nothing. choose()
 * records the outcome in the two shown flags, which showAd(), hideAskedAd() and leave() read
 * later, so it has to run before them. With no ad to show it pauses the large ads, and leave()
 * resumes them. The offer's panel is what countDown() works on, while a purchase goes from
 * listen() through buy() to takePurchase(), which ends the listening.
 */
#include "ingame/PauseMiddle.h"

#include <utility>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "postgame/UITaskPromotionBuy.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "toolkit/ADType.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kNativeToken = 20;
constexpr const char* kCoinsText = "+5500";

}  // namespace

void PauseMiddle::choose(engine::Node* layer, engine::Node* title, const Choice& choice,
                         std::function<void()> showLater, const engine::ControlHandler& onBuy) {
    screen_ = kSizeDevice;
    choice_ = choice;
    const int type = ZTUtilities::getBigBannerType();
    // The type picks the ad: 1 to 3 a big banner, 0 a native one. The two flags can therefore
    // never both be set, and a type such as 4 sets neither and goes on to the offer check.
    bigBannerShown_ = ZTUtilities::ShouldShowAD(ADType::BigBanner) && type >= 1 && type <= 3;
    nativeShown_ = ZTUtilities::ShouldShowAD(ADType::Native) && type == 0;
    if (bigBannerShown_ || nativeShown_) {
        if (title) {
            title->setVisible(false);
        }
        // Both kinds are hidden first, and the new ad is left to the delayed callback. Nothing is
        // paused on this path, which is why leave() resumes only when both flags are false.
        AdMgr::hideBBanner(true);
        AdMgr::hideNative(true);
        AdMgr::showBBNativewithDelay(std::move(showLater), choice_.adDelay);
        return;
    }
    const std::string token = QXAD::getToken(choice_.bigBannerToken, choice_.tokenLevel);
    nimbo::OrvaneSta::getInstance()->onAdPresent(token, nimbo::OrvaneSta::BBanner, false, nullptr);
    // Whatever large ad is on screen steps aside until the layer goes.
    AdMgr::pauseNative("");
    AdMgr::pauseBBanner("");
    // With no time left on the offer the title is left alone and no panel is built, so countDown()
    // returns at once.
    if (UITaskPromotionBuy::GetTaskLastTime() > 0.0) {
        if (title) {
            title->setVisible(false);
        }
        buildOffer(layer, onBuy);
    }
}

void PauseMiddle::showAd(engine::Node* layer, bool closing) {
    // With closing true nothing is hidden or shown: the delay in choose() leaves room for the
    // layer to begin closing first.
    if (closing) {
        return;
    }
    AdMgr::hideBBanner(true);
    AdMgr::hideNative(true);
    engine::NineSliceSprite* placeholder = engine::NineSliceSprite::create("UI/common/dk.png");
    if (!placeholder) {
        return;
    }
    placeholder->setPreferredSize(engine::Size(600.0f, 500.0f));
    placeholder->setAnchorPoint(engine::Vec2());
    // With the anchor at the lower left this places the corner. On a screen 720 wide x is 60,
    // which centres the 600. Taking off 250, half the height, puts the middle 20 design units
    // below kTitleY, scaled to the screen.
    placeholder->setPosition(engine::Vec2((screen_.width - 600.0f) / 2.0f,
                                          screen_.height * (kTitleY - 20.0f) / kDesignHeight - 250.0f));
    // Transparent because it is only there to be measured: getBBannerRect() turns it into the
    // rectangle the ad is given. It joins the layer first, since its place on screen depends on
    // its parent.
    placeholder->setOpacity(0);
    layer->addChild(placeholder);
    const engine::Rect rect = AdMgr::getBBannerRect(placeholder);
    if (nativeShown_) {
        const std::string token = QXAD::getToken(kNativeToken, choice_.tokenLevel);
        AdMgr::showNative(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                          AdMgr::kNativeStyle, token.c_str());
    } else {
        AdMgr::showBBanner(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                           QXAD::getToken(choice_.bigBannerToken, choice_.tokenLevel));
    }
}

void PauseMiddle::hideAskedAd() const {
    if (bigBannerShown_) {
        AdMgr::hideBBanner(true);
    }
    if (nativeShown_) {
        AdMgr::hideNative(true);
    }
}

void PauseMiddle::leave() const {
    hideAskedAd();
    // Pairs with the pause calls in choose(), which are made only when no ad was chosen.
    if (!bigBannerShown_ && !nativeShown_) {
        AdMgr::resumeNative("");
        AdMgr::resumeBBanner("");
    }
}

void PauseMiddle::buildOffer(engine::Node* layer, const engine::ControlHandler& onBuy) {
    panel_ = engine::NineSliceSprite::create(UI_RES_DIALOG);
    if (!panel_) {
        return;
    }
    // The insets keep 196 at the top and 230 at the bottom unstretched, so the height of 690
    // leaves 264 for the stretched middle.
    panel_->setInsetTop(196.0f);
    panel_->setInsetBottom(230.0f);
    panel_->setPreferredSize(engine::Size(panel_->getContentSize().width, 690.0f));
    panel_->setPosition(engine::Vec2(screen_.width / 2.0f, screen_.height * 0.55f));
    layer->addChild(panel_, 1);
    // Read after the resize, because the positions below are worked out from it. With a height of
    // 690 the inner frame hangs from 550 down to 200, and the icons sit at about 435, inside it.
    const engine::Size panel = panel_->getContentSize();

    header_ = engine::Sprite::create(UI_RES_TITLE);
    if (header_) {
        header_->setOpacity(0);
        header_->setPosition(engine::Vec2(panel.width / 2.0f, panel.height - UI_TITLE_POSY_DIFF));
        panel_->addChild(header_);
        const engine::Size header = header_->getContentSize();
        headerText_ = UIResMgr::creatLabel("specialBuy_SO", 50, title_color_1,
                                           static_cast<int>(header.width * title_scale), 0);
        if (headerText_) {
            headerText_->setOutline(outline_color_b1, 2);
            headerText_->setPosition(engine::Vec2(header.width / 2.0f, header.height * 0.6f));
            header_->addChild(headerText_, 2);
        }
    }

    innerFrame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (innerFrame_) {
        innerFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        innerFrame_->setPreferredSize(engine::Size(innerFrame_->getContentSize().width, 350.0f));
        innerFrame_->setPosition(engine::Vec2(panel.width / 2.0f, panel.height - 140.0f));
        panel_->addChild(innerFrame_);
    }

    const float iconsY = panel.height * 0.63f;
    if (engine::Sprite* coins = engine::Sprite::create("UI/specialBuy/jinbi.png")) {
        coins->setPosition(engine::Vec2(panel.width / 2.0f - 120.0f, iconsY));
        panel_->addChild(coins, 1);
        if (OVImageLabelSpriteFormated* amount =
                ZTUtilities::font_promotion_gens_number(kOVImageLabelFiles, 1, 0, 0)) {
            amount->setSpace(-4.0f);
            amount->setText(kCoinsText);
            amount->setPosition(engine::Vec2(coins->getContentSize().width * 0.45f, 20.0f));
            coins->addChild(amount, 1);
        }
    }
    if (engine::Sprite* plus = engine::Sprite::create("UI/specialBuy/jiahao.png")) {
        plus->setPosition(engine::Vec2(panel.width / 2.0f, iconsY));
        panel_->addChild(plus, 2);
    }
    if (engine::Sprite* noAds = engine::Sprite::create("UI/specialBuy/ads.png")) {
        noAds->setPosition(engine::Vec2(panel.width / 2.0f + 120.0f, iconsY));
        panel_->addChild(noAds, 3);
    }

    // The time left is sampled once, in whole seconds; from here on countDown() lowers this copy.
    remaining_ = safenumbers::toInt(UITaskPromotionBuy::GetTaskLastTime());
    if (engine::Sprite* plaque = engine::Sprite::create("UI/specialBuy/biao.png")) {
        plaque->setPosition(engine::Vec2(panel.width / 2.0f, panel.height * 0.38f));
        panel_->addChild(plaque, 2);
        const engine::Size size = plaque->getContentSize();
        if (engine::Sprite* clock = engine::Sprite::create("UI/specialBuy/clock.png")) {
            clock->setPosition(engine::Vec2(size.width - 30.0f, size.height * 0.55f));
            plaque->addChild(clock);
        }
        timeLabel_ =
            UIResMgr::creatLabel(ZTUtilities::GetTimeString(remaining_, false), 36, normalFont_color_B, 0, 0);
        if (timeLabel_) {
            timeLabel_->setPosition(engine::Vec2(size.width * 0.4f, size.height / 2.0f));
            plaque->addChild(timeLabel_, 1);
        }
    }

    buyButton_ = UIResMgr::createButton("UI/common/anniuGreen.png", onBuy);
    if (buyButton_) {
        buyButton_->setPosition(engine::Vec2(panel.width / 2.0f, 125.0f));
        panel_->addChild(buyButton_);
        const engine::Size button = buyButton_->getContentSize();
        // The store's price text as the store gave it, never looked up as a key.
        priceLabel_ = UIResMgr::creatSystemLabel(ZTUtilities::getIapPrice(kOfferProduct), 50, 0, white_color,
                                                 outline_color_b1, 2, shadow_color, engine::Size(2, -2));
        if (priceLabel_) {
            // A fixed box of 80% by 50% of the button, with text that shrinks to fit, keeps a long
            // price inside the button.
            priceLabel_->setDimensions(button.width * 0.8f, button.height * 0.5f);
            priceLabel_->setOverflow(engine::Label::Overflow::Shrink);
            priceLabel_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
            priceLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            priceLabel_->setPosition(engine::Vec2(button.width / 2.0f, button.height * 0.6f));
            buyButton_->addChild(priceLabel_);
        }
    }
}

void PauseMiddle::countDown(float dt) {
    if (!panel_) {
        return;
    }
    // Gathers frame time until a second is reached: calls of 0.4 s act on the third, at 1.2, and
    // take 90 to 89. One call takes off one second at most. Below zero the label is no longer
    // touched, so it stays at the text for 0.
    accumulator_ += dt;
    if (accumulator_ < 1.0f) {
        return;
    }
    accumulator_ = 0.0f;
    --remaining_;
    if (remaining_ >= 0) {
        refreshTimeLabel();
    }
}

void PauseMiddle::refreshTimeLabel() {
    if (timeLabel_) {
        timeLabel_->setText(ZTUtilities::GetTimeString(remaining_, false));
    }
}

namespace {

constexpr const char* kPurchaseListener = "purchase";

}  // namespace

void PauseMiddle::listen(engine::Node* layer, PurchaseListener listener) {
    layer_ = layer;
    listener_ = std::move(listener);
    hear();
}

void PauseMiddle::hear() {
    // The layer keeps the subscription under a fixed key, by which stopListening() and
    // isListening() find it. listener_ is not moved out, so buy() can have it subscribed again.
    layer_->keepUntilExit(kPurchaseListener,
                          eventExSubscription<PurchaseListener>(IapMgr::sEventPurchase, listener_));
}

void PauseMiddle::stopListening() {
    if (layer_) {
        layer_->endSubscription(kPurchaseListener);
    }
}

bool PauseMiddle::isListening() const {
    return layer_ && layer_->keepsSubscription(kPurchaseListener);
}

void PauseMiddle::buy(engine::Ref* sender) {
    // Disabled before the purchase starts, so that a second tap cannot start another;
    // takePurchase() enables the button again on an error.
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    // takePurchase() ends the subscription whatever the result, so a second try would go unheard
    // without this. It comes before startPurchase() so that the listener is in place when the
    // result arrives.
    if (!isListening() && listener_) {
        hear();
    }
    QXIAP::startPurchase(kOfferProduct);
}

// Returns true only for the offer's own product bought without an error, and only then marks the
// offer as bought. An error enables the buy button for another try. The listening ends in every
// case, before the result is looked at.
bool PauseMiddle::takePurchase(const OVPurchase& purchase, const char* error) {
    stopListening();
    if (error) {
        if (buyButton_) {
            buyButton_->setEnabled(true);
        }
        return false;
    }
    if (purchase.productId != kOfferProduct) {
        return false;
    }
    GameDataService::getGameInstance()->setSpecialIsBuyDone(true);
    return true;
}
