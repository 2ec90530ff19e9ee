/*
 * Sells the bundle while its offer period runs and tells the opener how the dialog ended. init may
 * open a new period, subscribes to purchase results, builds the frame and starts a countdown that
 * update moves on once a second. A tap on buy subscribes again and starts the store purchase; the
 * result arrives in productPurchaseCall, which either frees the button for another try or records
 * the purchase and closes after a pause. Both ways of closing go through shell_ and finish in
 * ExitFinishCall, where the delegate is called.
 */
#include "shopui/UI_PromotionBuyDialog.h"

#include <cstring>
#include <functional>
#include <map>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/OfferPeriod.h"
#include "app/StoreProducts.h"
#include "bridge/QXIAP.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shop/IapMgr.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Names the subscription: listen opens it under this key, and endSubscription has to be given the
// same one to end it.
constexpr const char* kPurchaseListener = "purchase";
constexpr float kCloseAfterPurchase = 0.9f;
constexpr engine::Color4B kPriceColour(73, 223, 84, 255);

// Walks the product table and compares the characters of the ids, since comparing the pointers
// would miss an equal id stored elsewhere. An id that is not listed gives null, which each caller
// checks before use.
const storeproducts::Product* product(const char* id) {
    for (const storeproducts::Product& known : storeproducts::kProducts) {
        if (std::strcmp(known.id, id) == 0) {
            return &known;
        }
    }
    return nullptr;
}

// Tries three sources in order: the price the store has sent, the default price in the product
// table, and an empty string for an id known to neither. The map is held in a local so that the
// iterator stays valid until the price has been returned.
std::string priceOr(const char* id) {
    const std::map<std::string, std::string> prices = IapMgr::GetAllIapPrices();
    const auto found = prices.find(id);
    if (found != prices.end()) {
        return found->second;
    }
    const storeproducts::Product* known = product(id);
    return known ? known->defaultPrice : "";
}

engine::Label* systemLabel(const std::string& text, int size, const engine::Color4B& colour,
                           const engine::Color4B& outline, int outlineWidth) {
    return UIResMgr::creatSystemLabel(text, size, 0, colour, outline, outlineWidth, shadow_color,
                                      engine::Size());
}

}  // namespace

UI_PromotionBuyDialog* UI_PromotionBuyDialog::create(const engine::Vec2& flyTarget, bool start,
                                                     UI_PromotionBuyDelegate* delegate) {
    return engine::createObject<UI_PromotionBuyDialog>(flyTarget, start, delegate);
}

bool UI_PromotionBuyDialog::init(const engine::Vec2& flyTarget, bool start,
                                 UI_PromotionBuyDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // Only a start writes the period; reopening a running offer leaves its end time and bought
    // flag alone. The end is the present plus the configured length, both in seconds: a start at
    // 1000 with a length of 3600 ends at 4600. It has to be written before the time left is read
    // further down.
    if (start) {
        GameDataService* player = GameDataService::getGameInstance();
        const double now = nimbo::Sta::getTimeSinceEpoch();
        player->setLastSpecialBuyTipTime(now);
        player->setSpecialBuyTipEndTime(now + VoGameConfig::GetBundleTime());
        player->setSpecialIsBuyDone(false);
    }
    // Subscribed from the start and not just on a tap, so a bundle purchase that completes while
    // the dialog is open is noticed as well.
    listen();
    delegate_ = delegate;
    flyTarget_ = flyTarget;
    accumulator_ = 0.0f;
    bought_ = false;
    setContentSize(kSizeDevice);
    DialogShell::Backdrop backdrop;
    backdrop.opacity = kBackdropOpacity;
    DialogShell::open(this, backdrop);

    // The frame carries all the other parts, so without it init gives up, whereas a missing
    // picture further down only leaves its own part out.
    engine::NineSliceSprite* frame = engine::NineSliceSprite::create(UI_RES_DIALOG);
    if (!frame) {
        return false;
    }
    frame->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    addChild(frame, 1);
    const engine::Size size = frame->getContentSize();

    if (engine::Sprite* plate = engine::Sprite::create("UI/common/biaotikuang.png")) {
        plate->setPosition(engine::Vec2(size.width * 0.5f, size.height - UI_TITLE_POSY_DIFF));
        frame->addChild(plate, 0);
        const engine::Size plateSize = plate->getContentSize();
        engine::Label* title = UIResMgr::creatLabel("specialBuy_SO", Title_FontSize, title_color_1,
                                                    static_cast<int>(plateSize.width * title_scale), 0);
        title->setOutline(outline_color_b1, 2);
        title->setPosition(engine::Vec2(plateSize.width * 0.5f, plateSize.height * 0.6f));
        plate->addChild(title, 2);
    }

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (inner) {
        inner->setPreferredSize(engine::Size(558.0f, 530.0f));
        inner->setPosition(engine::Vec2(size.width * 0.5f, 490.0f));
        frame->addChild(inner, 0);
        const engine::Size box = inner->getContentSize();
        engine::Label* price =
            systemLabel(ZTUtilities::getIapPrice(kBundle), 70, kPriceColour, outline_gray_color, 2);
        price->setPosition(engine::Vec2(box.width * 0.5f, box.height - 75.0f));
        inner->addChild(price, 0);
        const engine::Vec2 strikeAt(box.width * 0.5f, price->getPosition().y - 60.0f);
        // The line has z 2 and the old price z 0 at the same point, so the line is drawn across
        // the text.
        if (engine::Sprite* strike = engine::Sprite::create("UI/specialBuy/xian.png")) {
            strike->setPosition(strikeAt);
            inner->addChild(strike, 2);
        }
        engine::Label* old = systemLabel(
            LocalizedMgr::getLocalizedString("onsale_price") + ZTUtilities::getIapPrice(kComparedProduct), 30,
            normalFont_color_B, outline_color, 0);
        // A price's length depends on the currency and the language, so the text is shrunk to fit
        // 171 by 30, which keeps it under the line.
        old->setDimensions(171.0f, 30.0f);
        old->setOverflow(engine::Label::Overflow::Shrink);
        old->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        old->setPosition(strikeAt);
        inner->addChild(old, 0);

        const float middleY = box.height * 0.5f;
        if (engine::Sprite* coin = engine::Sprite::create("UI/specialBuy/jinbi.png")) {
            coin->setPosition(engine::Vec2(box.width * 0.5f - 120.0f, middleY));
            inner->addChild(coin, 1);
            if (OVImageLabelSpriteFormated* amount =
                    ZTUtilities::font_promotion_gens_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0)) {
                // The coins shown come from the product table and not from a number kept here; a
                // bundle missing from the table would read "+0".
                const storeproducts::Product* bundle = product(kBundle);
                const std::string text = "+" + std::to_string(bundle ? bundle->coins : 0);
                amount->setTextWithSpace(text.c_str(), -4.0f, kOVImageLabelFiles, kOVImageLabelCenter);
                amount->setPosition(engine::Vec2(coin->getContentSize().width * 0.45f, 20.0f));
                coin->addChild(amount, 1);
            }
        }
        if (engine::Sprite* plus = engine::Sprite::create("UI/specialBuy/jiahao.png")) {
            plus->setPosition(engine::Vec2(box.width * 0.5f, middleY));
            inner->addChild(plus, 2);
        }
        if (engine::Sprite* noAds = engine::Sprite::create("UI/specialBuy/ads.png")) {
            noAds->setPosition(engine::Vec2(box.width * 0.5f + 120.0f, middleY));
            inner->addChild(noAds, 3);
        }
    }

    closeButton_ = UIResMgr::createButton(
        UI_RES_CLOSE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(size.width, size.height) + UI_POS_CLOSE_DIFF_B);
        frame->addChild(closeButton_, 0);
    }

    // Read once; from here on update counts this copy down and does not ask for the period again.
    secondsLeft_ = static_cast<int>(offerperiod::secondsLeft());
    timerPlate_ = engine::Sprite::create("UI/specialBuy/biao.png");
    if (timerPlate_) {
        timerPlate_->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.32f));
        frame->addChild(timerPlate_, 2);
        const engine::Size plate = timerPlate_->getContentSize();
        if (engine::Sprite* clock = engine::Sprite::create("UI/specialBuy/clock.png")) {
            clock->setPosition(engine::Vec2(plate.width - 30.0f, plate.height * 0.55f));
            timerPlate_->addChild(clock, 0);
        }
        timeLabel_ = UIResMgr::creatLabel(ZTUtilities::GetTimeString(secondsLeft_, false), 36,
                                          normalFont_color_B, 0, 0);
        timeLabel_->setPosition(engine::Vec2(plate.width * 0.4f, plate.height * 0.5f));
        timerPlate_->addChild(timeLabel_, 1);
        // The label was made from the raw count. This call sets the text again with a negative
        // count, from a period already over, shown as zero.
        refreshTimeLabel();
    }

    buyButton_ = UIResMgr::createButton(
        UI_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toBuyMenuItem(sender, event); });
    if (buyButton_) {
        buyButton_->setPosition(engine::Vec2(size.width * 0.5f, 130.0f));
        frame->addChild(buyButton_, 0);
        UIResMgr::addButtonCaption(buyButton_, "button_buy", 2);
    }

    DialogShell::popIn(this);
    scheduleUpdate();
    return true;
}

// Opens the subscription tied to this dialog. It is called on opening and again before each
// purchase, because productPurchaseCall ends it with every result.
void UI_PromotionBuyDialog::listen() {
    IapMgr::listenUntilExit(this, kPurchaseListener, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(purchase, error);
    });
}

// Gathers frame times until a full second is reached, then takes one off the count and gathers
// from zero again. With frames of 0.4 seconds the third one, at 1.2, makes the step. Once the
// count drops below zero the label is left at its last text, and the dialog stays open.
void UI_PromotionBuyDialog::update(float dt) {
    accumulator_ += dt;
    if (accumulator_ < 1.0f) {
        return;
    }
    accumulator_ = 0.0f;
    --secondsLeft_;
    if (secondsLeft_ >= 0) {
        refreshTimeLabel();
    }
}

// Does nothing when the timer plate's picture was missing, since the label is only made together
// with the plate.
void UI_PromotionBuyDialog::refreshTimeLabel() {
    if (timeLabel_) {
        timeLabel_->setText(ZTUtilities::GetTimeString(secondsLeft_ < 0 ? 0 : secondsLeft_, false));
    }
}

void UI_PromotionBuyDialog::toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // A tap during the close animation is dropped, so no purchase starts from a dialog that is on
    // its way out.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // Keeps a second tap from starting another purchase while this one is pending; a failed result
    // enables the button again.
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    // An earlier failed try has ended the subscription, so it has to be opened again before the
    // store is asked, or the result would not reach this dialog.
    listen();
    QXIAP::startPurchase(kBundle);
}

// Takes one result per subscription: it is ended first, whatever the outcome. A non-null error
// means the purchase failed, and then the purchase itself is not looked at.
void UI_PromotionBuyDialog::productPurchaseCall(const OVPurchase& purchase, const char* error) {
    endSubscription(kPurchaseListener);
    if (error) {
        if (buyButton_) {
            buyButton_->setEnabled(true);
        }
        return;
    }
    if (purchase.productId != kBundle) {
        return;
    }
    // The stored flag outlives the dialog, while bought_ only serves this instance and has to be
    // set before ExitFinishCall reads it.
    GameDataService::getGameInstance()->setSpecialIsBuyDone(true);
    bought_ = true;
    // Waits 0.9 seconds before closing, so the dialog does not vanish in the same moment the
    // purchase completes.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kCloseAfterPurchase), engine::Call::create([this] { removeSp(this); })}));
}

void UI_PromotionBuyDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // Ended before the animation starts, so a late result cannot record a purchase or queue a
    // second close on a dialog that is fading.
    endSubscription(kPurchaseListener);
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

// The close after a purchase: no button was tapped and no sound is wanted, so both are null. It
// shares shell_ and the final call with the close button.
void UI_PromotionBuyDialog::removeSp(engine::Node*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_PromotionBuyDialog::ExitFinishCall(int, const std::string&) {
    if (!delegate_) {
        return;
    }
    // The plate's position is relative to its parent, so the parent converts it to world space for
    // the opener, which lies outside this dialog. Without a plate the point given to create is
    // used.
    const engine::Vec2 plate = timerPlate_ && timerPlate_->getParent()
                                   ? timerPlate_->getParent()->convertToWorldSpace(timerPlate_->getPosition())
                                   : flyTarget_;
    delegate_->PromotionBuyCloseCall(plate, !bought_);
}

OVImageLabelSpriteFormated* UI_PromotionBuyDialog::font_big_number(int fileType, int alignment,
                                                                   unsigned maxLength, unsigned remainder) {
    return imagefonts::create(ImageFont::BigNumber, fileType, alignment, maxLength, remainder);
}

OVImageLabelSpriteFormated* UI_PromotionBuyDialog::font_small_number(int fileType, int alignment,
                                                                     unsigned maxLength, unsigned remainder) {
    return imagefonts::create(ImageFont::SmallNumber, fileType, alignment, maxLength, remainder);
}

// Usable without an open dialog. The labels built in init take their prices from
// ZTUtilities::getIapPrice and not from here.
std::string UI_PromotionBuyDialog::getPrice() {
    return priceOr(kBundle);
}

std::string UI_PromotionBuyDialog::getOldPrice() {
    return priceOr(kComparedProduct);
}
