/*
 * Shows a one-time bundle of coins and hints with its price and an older, higher one, and starts
 * the store purchase. init lays everything out and notes the time of showing. The buy button leads
 * to toBuyMenuItem, which locks the button, listens for the result and then calls the store; the
 * answer arrives in productPurchaseCall, which unlocks the button on an error. Closing goes
 * through the shared DialogShell, from the close button or from removeSp.
 */
#include "postgame/UI_SpecialBuyDialog.h"

#include <functional>
#include <map>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXIAP.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "shop/IapMgr.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kPurchaseListener = "purchase";
// The coins, the plus sign and the hint stand on this one height, measured in the inner panel.
constexpr float kContentY = 194.0f;
constexpr engine::Color4B kTitleGreen(102, 134, 42, 255);
// The store products whose prices stand for the bundle's.
constexpr const char* kPriceProduct = "kolibo.coin6";
constexpr const char* kOldPriceProduct = "kolibo.coin2";

// Looks the product up in the prices the store has given so far and returns the fallback when
// there is no entry, so an empty price list yields "$1.99" for getPrice. Each call fetches the
// list again, so nothing is remembered between calls.
std::string priceOf(const char* product, const std::string& fallback) {
    const std::map<std::string, std::string> prices = IapMgr::GetAllIapPrices();
    const auto found = prices.find(product);
    return found == prices.end() ? fallback : found->second;
}

// A picture on the parent at the position, at z; nothing when the picture is missing.
engine::Sprite* picture(const std::string& file, engine::Node* parent, const engine::Vec2& at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

}  // namespace

// These two texts are what init draws on the price labels, and also what getPrice and getOldPrice
// return when the store has no entry.
const std::string UI_SpecialBuyDialog::defaltPricestr = "$1.99";
const std::string UI_SpecialBuyDialog::defaltOldPricestr = "$5.99";

UI_SpecialBuyDialog* UI_SpecialBuyDialog::create(const engine::Vec2& target,
                                                 UI_SpecialBuyDelegate* delegate) {
    UI_SpecialBuyDialog* dialog = engine::createObject<UI_SpecialBuyDialog>(target);
    if (dialog) {
        // The delegate is stored after init, so code in init would find it unset.
        dialog->delegate_ = delegate;
    }
    return dialog;
}

bool UI_SpecialBuyDialog::init(const engine::Vec2& target) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // Stamped as the dialog is built, so a showing counts even when the player closes it without
    // buying.
    GameDataService::getGameInstance()->setLastSpecialBuyTipTime(nimbo::Sta::getTimeSinceEpoch());
    target_ = target;
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);

    engine::NineSliceSprite* frame = engine::NineSliceSprite::create("UI/common/gongyongbar.png");
    frame->setCapInsets(engine::Rect(0.0f, 0.0f, 128.0f, 132.0f));
    frame->setPreferredSize(engine::Size(540.0f, 678.0f));
    frame->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    addChild(frame, 1);
    const engine::Size fs = frame->getContentSize();

    engine::Node* title = nullptr;
    if (ZTUtilities::checkUsePic()) {
        title = engine::Sprite::create(LocalizedMgr::getLocalizedFile("UI/specialBuy/SO.png"));
    }
    // Reached both when pictures are switched off and when the localized picture can't be loaded,
    // so title is set by one way or the other before it is placed.
    if (!title) {
        title = UIResMgr::creatLabel("specialBuy_SO", 50, kTitleGreen,
                                     static_cast<int>(fs.width * title_scale), 0);
    }
    title->setPosition(fs.width * 0.5f, fs.height - 50.0f);
    frame->addChild(title, 2);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setPreferredSize(engine::Size(492.0f, 458.0f));
    inner->setPosition(fs.width * 0.5f, 355.0f);
    frame->addChild(inner, 2);
    const float iw = inner->getContentSize().width;

    engine::Sprite* light = picture("UI/specialBuy/guang.png", inner, engine::Vec2(iw * 0.5f, 368.0f), 0);
    if (light) {
        // 15 degrees each 0.2 s makes a full turn in 4.8 s, repeated for as long as the sprite is
        // there.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    }
    const engine::Vec2 priceAt(iw * 0.5f, 368.0f);
    if (OVImageLabelSpriteFormated* price = font_big_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0)) {
        price->setTextWithSpace(defaltPricestr.c_str(), -4.0f, kOVImageLabelFiles, kOVImageLabelCenter);
        price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        price->setPosition(priceAt);
        inner->addChild(price);
    }
    // The tag is anchored at its right edge and the old price at its left, so they meet near the
    // middle: with a panel width of 492 the tag ends at x = 241 and the price begins at 246, both
    // at y = 307.
    const engine::Vec2 tagAt(iw * 0.5f - 5.0f, priceAt.y - 61.0f);
    if (engine::Sprite* tag = picture("UI/specialBuy/s_pp.png", inner, tagAt, 1)) {
        tag->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    }
    picture("UI/specialBuy/s_gang.png", inner, engine::Vec2(tagAt.x + 12.0f, tagAt.y), 2);
    if (OVImageLabelSpriteFormated* old = font_small_number(kOVImageLabelFiles, kOVImageLabelLeft, 0, 0)) {
        old->setTextWithSpace(defaltOldPricestr.c_str(), -2.0f, kOVImageLabelFiles, kOVImageLabelLeft);
        old->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        old->setPosition(iw * 0.5f, tagAt.y);
        inner->addChild(old);
    }

    engine::Sprite* coins = engine::Sprite::create("UI/iapshop/baoshi4.png");
    // The coin picture's width sets the distance of both goods from the plus sign. At a width of
    // 100 in the 492 wide panel the coins centre at 246 - 50 - 20 = 176 and the hint at 246 + 50 +
    // 20 = 316; with no coin picture the width counts as 0 and the hint moves in to 266.
    const float coinWidth = coins ? coins->getContentSize().width : 0.0f;
    if (coins) {
        coins->setPosition(iw * 0.5f - coinWidth * 0.5f - 20.0f, kContentY);
        inner->addChild(coins, 1);
        // Hung on the coins' bottom edge as a child, so it moves with them and is left out when
        // they are missing. The hint's amount below is done the same way.
        picture("UI/specialBuy/+2650.png", coins, engine::Vec2(coinWidth * 0.5f, 0.0f), 1);
    }
    picture("UI/specialBuy/+.png", inner, engine::Vec2(iw * 0.5f, kContentY), 1);
    if (engine::Sprite* prop = picture(ZTUtilities::getToolResouseStr(kPropHints), inner,
                                       engine::Vec2(iw * 0.5f + coinWidth * 0.5f + 20.0f, kContentY), 3)) {
        picture("UI/specialBuy/+2.png", prop, engine::Vec2(prop->getContentSize().width * 0.5f, 0.0f), 1);
    }
    picture(LocalizedMgr::getLocalizedFile("UI/specialBuy/ONLY ONCE_.png"), inner,
            engine::Vec2(iw * 0.5f, 69.0f), 2);

    closeButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    closeButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    closeButton_->setPosition(fs.width - 48.0f, fs.height - 50.0f);
    frame->addChild(closeButton_, 3);

    engine::NineSliceSprite* buy =
        engine::NineSliceSprite::create(LocalizedMgr::getLocalizedFile("UI/specialBuy/buyanniu.png"));
    // The background and the button around it are given the same size; change both together.
    buy->setPreferredSize(engine::Size(329.0f, 88.0f));
    buyButton_ = engine::ControlButton::create(buy);
    buyButton_->setPreferredSize(engine::Size(329.0f, 88.0f));
    buyButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toBuyMenuItem(sender, event); });
    buyButton_->setPosition(fs.width * 0.5f, 68.0f);
    frame->addChild(buyButton_, 3);

    DialogShell::popIn(this);
    return true;
}

OVImageLabelSpriteFormated* UI_SpecialBuyDialog::font_big_number(OVImageLabelSpriteFileType fileType,
                                                                 OVImageLabelSpriteTextAlignment alignment,
                                                                 unsigned a, unsigned b) {
    return imagefonts::create(ImageFont::BigNumber, fileType, alignment, a, b);
}

OVImageLabelSpriteFormated* UI_SpecialBuyDialog::font_small_number(OVImageLabelSpriteFileType fileType,
                                                                   OVImageLabelSpriteTextAlignment alignment,
                                                                   unsigned a, unsigned b) {
    return imagefonts::create(ImageFont::SmallNumber, fileType, alignment, a, b);
}

std::string UI_SpecialBuyDialog::getPrice() {
    return priceOf(kPriceProduct, defaltPricestr);
}

std::string UI_SpecialBuyDialog::getOldPrice() {
    return priceOf(kOldPriceProduct, defaltOldPricestr);
}

void UI_SpecialBuyDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The sender and the sound go to the shell here, unlike in removeSp, which closes without a
    // tapped button.
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_SpecialBuyDialog::toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // Locked before the store is called, so a second tap can't start another purchase while one is
    // pending. Only productPurchaseCall unlocks it, and only for an error.
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    // The listener is in place before startPurchase, so a quick answer is not missed. It captures
    // this and so must end with the dialog.
    IapMgr::listenUntilExit(this, kPurchaseListener, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(purchase, error);
    });
    QXIAP::startPurchase(kProduct);
}

void UI_SpecialBuyDialog::productPurchaseCall(OVPurchase, const char* errorText) {
    // Ended on success and failure alike, since the next tap registers a new listener. A null
    // errorText means no error: the button then stays locked and the dialog stays open until it is
    // closed.
    endSubscription(kPurchaseListener);
    if (errorText) {
        buyButton_->setEnabled(true);
    }
}

void UI_SpecialBuyDialog::removeSp(engine::Ref*) {
    // Runs the same closing step as the close button, ExitFinishCall included, but silently and
    // without a button to disable.
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}
