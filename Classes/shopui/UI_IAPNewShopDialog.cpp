/*
 * Shows the coin shop, with coin packs, a timed bundle and a no-ads offer on one background, and
 * starts the store purchase for the button tapped. refreshAll gets a layout from two facts,
 * whether the bundle offer runs and whether ads are already removed. The init methods build their
 * nodes on the first pass and only adjust them on later ones, with the background first because
 * the other parts hang on it. A buy button's tag holds its product number, which leads to the
 * store id, and a successful result comes back to refresh the layout. Closing leads on to the
 * free-coins dialog.
 */
#include "shopui/UI_IAPNewShopDialog.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXIAP.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "eventExSubscription.h"
#include "postgame/UITaskPromotionBuy.h"
#include "shop/IapMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kBackgroundOpacity = 160.0f;
// A paid button stays locked this long after a tap, so that a double tap buys once.
constexpr float kBuyLock = 1.0f;
// Seconds until a tapped restore button is enabled again. This runs on the clock and does not wait
// for the store's answer.
constexpr float kRestoreLock = 0.3f;
constexpr const char* kRestoreKey = "openRestoreButton";
// Passed through LocalizedMgr::getLocalizedFile before loading, unlike the ribbon and "OFF"
// pictures, whose paths are used as they stand.
constexpr const char* kAdsBadge = "UI/iapnewshop/ads.png";
constexpr const char* kRibbon = "UI/iapnewshop/hongdi.png";
constexpr const char* kOff = "UI/iapnewshop/OFF.png";

// A sprite at a point of its parent, or nothing when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                          int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& key, int size, const engine::Color4B& colour,
                        const engine::Vec2& at, int z = 0) {
    engine::Label* label = UIResMgr::creatLabel(key, size, colour, 0, 0);
    if (label) {
        label->setPosition(at);
        parent->addChild(label, z);
    }
    return label;
}

// The bonus ribbon with its text and the "OFF" under it.
void addRibbon(engine::Node* parent, const std::string& text, const engine::Vec2& at) {
    engine::Sprite* ribbon = addSprite(parent, kRibbon, at);
    if (!ribbon) {
        return;
    }
    // Both parts are children of the ribbon, so the fractions are of its size: on a ribbon 100
    // high the text sits at 65 and the "OFF" picture at 35. If the ribbon picture is missing, its
    // text is left out too.
    const engine::Size size = ribbon->getContentSize();
    addLabel(ribbon, text, 20, white_color, engine::Vec2(size.width / 2.0f, size.height * 0.65f), 1);
    addSprite(ribbon, kOff, engine::Vec2(size.width / 2.0f, size.height * 0.35f));
}

// A bar with its icon at the left and its text on it, anchored at its left end.
engine::Label* addBar(engine::Node* parent, const std::string& bar, const std::string& icon,
                      const std::string& text, int size, const engine::Vec2& at) {
    engine::Sprite* sprite = addSprite(parent, bar, at);
    if (!sprite) {
        return nullptr;
    }
    // With this anchor, the given point is the middle of the bar's left edge, so bars of different
    // widths line up when they share an x, as the two in the bundle do.
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    const engine::Size barSize = sprite->getContentSize();
    addSprite(sprite, icon, engine::Vec2(25.0f, barSize.height / 2.0f));
    // The text is centred right of the middle because the icon takes the left end: on a bar 200
    // wide the icon is at 25 and the text at 116.
    engine::Label* label = addLabel(sprite, text, size, white_color,
                                    engine::Vec2(barSize.width * 0.58f, barSize.height / 2.0f), 1);
    if (label) {
        label->setOutline(outline_color, 2);
    }
    return label;
}

}  // namespace

UI_IAPNewShopDialog* UI_IAPNewShopDialog::create(const engine::Vec2& position) {
    return engine::createObject<UI_IAPNewShopDialog>(position);
}

bool UI_IAPNewShopDialog::init(const engine::Vec2& position) {
    if (!VoDialog::init()) {
        return false;
    }
    // Does not place this dialog, whose frame is centred on the device size. It is kept for the
    // free-coins dialog that ExitFinishCall opens.
    position_ = position;
    setContentSize(kSizeDevice);
    // Its own pop sound, beside the one the dialog base plays as it enters.
    ZTUtilities::playEffect("sound/popDialog.mp3");
    subscribePurchase();
    DialogShell::Backdrop backdrop;
    backdrop.opacity = kBackgroundOpacity;
    DialogShell::open(this, backdrop);
    // The building pass, to be run once per dialog: a second call with false would add another
    // frame with its packs and panels on top of the first.
    refreshAll(false);
    DialogShell::popIn(this);
    scheduleUpdate();
    return true;
}

// The callback captures this dialog, so the listener must not outlive it. It is registered under
// one name, by which productPurchaseCall and toCloseMenuItem end it early. It is called again
// before a purchase or a restore because an earlier result has already ended it.
void UI_IAPNewShopDialog::subscribePurchase() {
    IapMgr::listenUntilExit(this, kPurchaseListener, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(purchase, error);
    });
}

// With refresh false the nodes are created; with true they are adapted to a new layout, for
// example after a purchase. The layout has to be computed before the init methods run, since they
// read their positions from it.
void UI_IAPNewShopDialog::refreshAll(bool refresh) {
    if (!refresh) {
        // Read from the task once, at the building pass; from then on update counts this copy
        // down, and a refresh leaves it alone.
        timeLeft_ = UITaskPromotionBuy::GetTaskLastTime();
    }
    // The bundle is on offer only while the task has time left and the bundle has not been bought.
    // Both are asked afresh at each pass, so a purchase or an expired task shows up at the next
    // refresh.
    const bool offerRunning = UITaskPromotionBuy::GetTaskLastTime() > 0.0 &&
                              !GameDataService::getGameInstance()->getSpecialIsBuyDone();
    layout_ = coinshop::layoutFor(offerRunning, QXIAP::isIAPNoAD());
    initScrollBg(refresh);
    // The packs and panels are children of the frame and take positions from it, so without a
    // frame there is nothing to put them on.
    if (!frame_) {
        return;
    }
    initGensList(refresh);
    initBundle(refresh);
    initNoAds(refresh);
}

// Sets up the background, whose picture depends on the layout. On a refresh the title and the
// close button are kept and merely moved to fit the new size.
void UI_IAPNewShopDialog::initScrollBg(bool refresh) {
    if (refresh) {
        // If the new picture cannot be set, the former background, its size and the places of
        // title and close button stay as they are. refreshAll still goes on to the packs and
        // panels, as the frame exists.
        if (!frame_ || !frame_->setTexture(layout_.background)) {
            return;
        }
        // The frame is brought to the new picture's own size, because the positions below and in
        // the panels are worked out from its content size.
        frame_->setPreferredSize(frame_->getTextureRect().size);
    } else {
        frame_ = engine::NineSliceSprite::create(layout_.background);
        if (!frame_) {
            return;
        }
        frame_->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
        addChild(frame_, 2);
        titleBacking_ = engine::Sprite::create(UI_RES_TITLE);
        if (titleBacking_) {
            // The backing picture is made transparent but still serves as the title's parent, and
            // its size gives the title's width and place.
            titleBacking_->setOpacity(0);
            frame_->addChild(titleBacking_, 1);
            const engine::Size backing = titleBacking_->getContentSize();
            engine::Label* title = UIResMgr::creatLabel("iapnewshop_shop", Title_FontSize, title_color_1,
                                                        static_cast<int>(backing.width * title_scale), 0);
            if (title) {
                title->setOutline(outline_color_b1, 2);
                title->setPosition(engine::Vec2(backing.width / 2.0f, backing.height * 0.6f));
                titleBacking_->addChild(title, 2);
            }
        }
        engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE);
        if (cross) {
            cross->setPreferredSize(cross->getContentSize());
            close_ = engine::ControlButton::create(cross);
            close_->addHandler(
                engine::ControlEvent::TouchUpInside,
                [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
            frame_->addChild(close_);
        }
    }
    // Reached by both the building and the refreshing pass. Title and close button are tied to the
    // top edge, and a background of another height moves that edge.
    const engine::Size size = frame_->getContentSize();
    if (titleBacking_) {
        titleBacking_->setPosition(engine::Vec2(size.width / 2.0f, size.height - UI_TITLE_POSY_DIFF));
    }
    if (close_) {
        close_->setPosition(engine::Vec2(size.width, size.height) + UI_POS_CLOSE_DIFF_B);
    }
}

// Packs are made on the first pass and looked up by index on a refresh. Their contents stay the
// same; only the height of the first row changes with the layout. A pack that is not there is
// skipped.
void UI_IAPNewShopDialog::initGensList(bool refresh) {
    for (int i = 0; i < coinshop::kPacks; ++i) {
        engine::Node* pack =
            refresh ? (i < static_cast<int>(packs_.size()) ? packs_.at(i) : nullptr) : itemInViewAtIndex(i);
        if (!pack) {
            continue;
        }
        const coinshop::Point at = coinshop::packPosition(i, layout_.firstRowY);
        pack->setPosition(engine::Vec2(at.x, at.y));
    }
}

// Makes the button shared by packs, bundle and no-ads panel, with the store's price on it. Returns
// null when the button cannot be made; the parent is then left as it was.
engine::ControlButton* UI_IAPNewShopDialog::buyButton(engine::Node* parent, const std::string& picture,
                                                      int product, const engine::Vec2& at) {
    ZTLockCtlButton* button = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(picture));
    if (!button) {
        return nullptr;
    }
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this](engine::Ref* sender, engine::ControlEvent event) {
                           selectStageItemMenuCallFunc(sender, event);
                       });
    // selectStageItemMenuCallFunc reads the product back from this tag, so it must remain a
    // product number that coinshop::productId knows.
    button->setTag(product);
    button->setPosition(at);
    parent->addChild(button);
    const engine::Size size = button->getContentSize();
    // The store's price text as the store gave it, never looked up as a key.
    engine::Label* price =
        UIResMgr::creatSystemLabel(ZTUtilities::getIapPrice(coinshop::productId(product)), 36, 0, white_color,
                                   outline_color, 2, shadow_color, engine::Size());
    if (price) {
        price->setDimensions(size.width * 0.8f, size.height * 0.5f);
        // Prices differ in length by currency, so the text shrinks to stay within 80% of the
        // button's width and half its height.
        price->setOverflow(engine::Label::Overflow::Shrink);
        price->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        price->setPosition(engine::Vec2(size.width / 2.0f, size.height * 0.6f));
        button->addChild(price);
    }
    return button;
}

engine::Node* UI_IAPNewShopDialog::itemInViewAtIndex(int index) {
    // Indexes start at 0 and pack products at 1, so index 0 sells product 1. The same number finds
    // the offer, the coin text and the store id.
    const int product = index + 1;
    const coinshop::Offer* offer = coinshop::offer(product);
    engine::NineSliceSprite* pack = engine::NineSliceSprite::create("UI/iapnewshop/cao2.png");
    if (!offer || !pack) {
        return nullptr;
    }
    pack->setTag(product);
    frame_->addChild(pack);
    packs_.pushBack(pack);
    const engine::Size size = pack->getContentSize();
    addSprite(pack, offer->picture, engine::Vec2(size.width / 2.0f, size.height * 0.74f));
    if (offer->adsBadge) {
        if (engine::Sprite* badge = addSprite(pack, LocalizedMgr::getLocalizedFile(kAdsBadge),
                                              engine::Vec2(size.width * 0.25f, size.height * 0.7f))) {
            badge->setScale(0.6f);
        }
    }
    // Tests the first character, so an empty text means no mark; the pointer itself must not be
    // null. The ribbon below follows the same rule.
    if (*offer->mark) {
        if (engine::Sprite* mark = addSprite(pack, LocalizedMgr::getLocalizedFile(offer->mark),
                                             engine::Vec2(size.width * 0.1f + 15.0f, size.height * 0.95f))) {
            mark->setScale(0.7f);
            // Pulses between 0.7 and 0.9 of full size, 1.8 seconds a round. As the mark starts at
            // 0.7, the first step of the first round is a pause.
            mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(0.9f, 0.7f), engine::ScaleTo::create(0.9f, 0.9f)})));
        }
    }
    if (*offer->ribbon) {
        addRibbon(pack, offer->ribbon, engine::Vec2(size.width * 0.83f, size.height * 0.87f));
    }
    if (engine::Sprite* bar =
            addSprite(pack, "UI/iapnewshop/tiao3.png", engine::Vec2(size.width / 2.0f, size.height / 2.0f))) {
        const engine::Size barSize = bar->getContentSize();
        if (engine::Sprite* coin = engine::Sprite::create("UI/iapnewshop/jinbi_xiao.png")) {
            coin->setPosition(
                engine::Vec2(coin->getContentSize().width * 0.35f + 6.0f, barSize.height / 2.0f));
            bar->addChild(coin);
        }
        engine::Label* coins = addLabel(bar, coinshop::coinsShown(product), 34, white_color,
                                        engine::Vec2(barSize.width - 10.0f, barSize.height / 2.0f), 1);
        if (coins) {
            coins->setOutline(outline_color, 1);
            coins->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        }
    }
    buyButton(pack, "UI/iapnewshop/anniu1.png", product,
              engine::Vec2(size.width / 2.0f, size.height * 0.2f + 5.0f));
    return pack;
}

// Builds the bundle panel only if the first layout has a place for it. A refresh can move, hide or
// show that panel but does not create one.
void UI_IAPNewShopDialog::initBundle(bool refresh) {
    if (refresh) {
        if (bundle_) {
            // kNone is a marker and not a coordinate, so it decides visibility and must be kept
            // out of setPosition.
            bundle_->setVisible(layout_.bundleY != coinshop::kNone);
            if (layout_.bundleY != coinshop::kNone) {
                bundle_->setPosition(
                    engine::Vec2(frame_->getContentSize().width / 2.0f, static_cast<float>(layout_.bundleY)));
            }
        }
        return;
    }
    if (layout_.bundleY == coinshop::kNone) {
        return;
    }
    engine::NineSliceSprite* panel = engine::NineSliceSprite::create("UI/iapnewshop/cao1.png");
    if (!panel) {
        return;
    }
    bundle_ = panel;
    panel->setPosition(
        engine::Vec2(frame_->getContentSize().width / 2.0f, static_cast<float>(layout_.bundleY)));
    frame_->addChild(panel);
    // Added after the coin packs, because initGensList finds those by index from 0. Putting the
    // bundle in front would shift them all by one.
    packs_.pushBack(panel);
    const engine::Size size = panel->getContentSize();
    const int titleSize = LocalizedMgr::getLanguageCode() == "ja" ? 24 : 28;
    addLabel(panel, "iapnewshop_fun", titleSize, normalFont_color_B,
             engine::Vec2(size.width / 2.0f, size.height - 24.0f));
    timeLabel_ = addBar(panel, "UI/iapnewshop/tiao1.png", "UI/iapnewshop/clock.png", "", 38,
                        engine::Vec2(size.width * 0.05f, 50.0f));
    // The label was created empty, and update first writes to it after a full second, so the
    // starting time is filled in here.
    refreshTimeLabel();
    addBar(panel, "UI/iapnewshop/tiao2.png", "UI/iapnewshop/jinbi.png",
           coinshop::coinsShown(coinshop::kBundle), 45, engine::Vec2(size.width * 0.05f, 120.0f));
    const coinshop::Offer* offer = coinshop::offer(coinshop::kBundle);
    addSprite(panel, offer->picture, engine::Vec2(size.width * 0.85f, size.height * 0.6f));
    if (engine::Sprite* badge = addSprite(panel, LocalizedMgr::getLocalizedFile(kAdsBadge),
                                          engine::Vec2(size.width * 0.72f, size.height * 0.55f))) {
        badge->setScale(0.6f);
    }
    addRibbon(panel, offer->ribbon, engine::Vec2(size.width * 0.95f, size.height * 0.9f));
    buyButton(panel, "UI/iapnewshop/anniu.png", coinshop::kBundle,
              engine::Vec2(size.width * 0.83f, size.height * 0.2f + 10.0f));
}

// Follows the same scheme as initBundle: the panel is built on the first pass if the layout has a
// place for it, and later passes only move, show or hide it.
void UI_IAPNewShopDialog::initNoAds(bool refresh) {
    if (refresh) {
        if (noAds_) {
            noAds_->setVisible(layout_.noAdsY != coinshop::kNone);
            if (layout_.noAdsY != coinshop::kNone) {
                noAds_->setPosition(
                    engine::Vec2(frame_->getContentSize().width / 2.0f, static_cast<float>(layout_.noAdsY)));
            }
        }
        return;
    }
    if (layout_.noAdsY == coinshop::kNone) {
        return;
    }
    engine::NineSliceSprite* panel = engine::NineSliceSprite::create("UI/iapnewshop/cao3.png");
    if (!panel) {
        return;
    }
    noAds_ = panel;
    panel->setPosition(
        engine::Vec2(frame_->getContentSize().width / 2.0f, static_cast<float>(layout_.noAdsY)));
    frame_->addChild(panel);
    const engine::Size size = panel->getContentSize();
    addSprite(panel, LocalizedMgr::getLocalizedFile(kAdsBadge),
              engine::Vec2(size.width * 0.07f, size.height / 2.0f));
    engine::Label* label = UIResMgr::creatLabel("iapnewshop_removeads", 48, normalFont_color_B, 280, 0);
    if (label) {
        label->setPosition(engine::Vec2(size.width * 0.42f, size.height / 2.0f));
        panel->addChild(label);
    }
    buyButton(panel, "UI/iapnewshop/anniu1.png", coinshop::kNoAds,
              engine::Vec2(size.width * 0.84f, size.height * 0.48f));
}

// Starts the purchase for the tapped button. The tap is dropped while the button is still locked
// from an earlier one or the dialog is closing.
void UI_IAPNewShopDialog::selectStageItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    auto* button = dynamic_cast<ZTLockCtlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !button || !button->isActive || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    button->setDisableWithReset(true, kBuyLock);
    selected_ = button->getTag();
    // productPurchaseCall ends the listener with each result, so a further purchase in the same
    // dialog needs a new one. It is set up before the purchase starts so that an immediate answer
    // is not missed.
    subscribePurchase();
    QXIAP::startPurchase(coinshop::productId(selected_));
}

int UI_IAPNewShopDialog::getPurchaseToIndex(const OVPurchase& purchase) {
    return coinshop::getPurchaseToIndex(purchase.productId);
}

// Takes the result of one purchase. An error ends the listener and leaves the shop as it is; the
// next tap on a buy button subscribes again.
void UI_IAPNewShopDialog::productPurchaseCall(OVPurchase purchase, const char* error) {
    endSubscription(kPurchaseListener);
    if (error) {
        return;
    }
    // The flag has to be set before refreshAll, which reads it to decide whether the offer still
    // runs; in the other order the bundle just bought would stay on show.
    if (getPurchaseToIndex(purchase) == coinshop::kBundle) {
        GameDataService::getGameInstance()->setSpecialIsBuyDone(true);
    }
    refreshAll(true);
    selected_ = 0;
}

// Gathers frame times into steps of about one second, so the label is rewritten once a second and
// not on each frame.
void UI_IAPNewShopDialog::update(float dt) {
    tick_ += dt;
    if (tick_ < 1.0f) {
        return;
    }
    tick_ = 0.0f;
    timeLeft_ -= 1.0;
    // Stops the display before it turns negative: from 2.5 the steps are 1.5, 0.5 and -0.5, and
    // the last text written is that for 0 seconds. Whether the bundle is shown is decided in
    // refreshAll, not here.
    if (timeLeft_ >= 0.0) {
        refreshTimeLabel();
    }
}

void UI_IAPNewShopDialog::refreshTimeLabel() {
    if (timeLabel_) {
        timeLabel_->setText(setTimeToString(static_cast<int>(timeLeft_)));
    }
}

std::string UI_IAPNewShopDialog::setTimeToString(int seconds) {
    return coinshop::setTimeToString(seconds);
}

void UI_IAPNewShopDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // A second tap during the closing animation must not start another close, which would open the
    // free-coins dialog twice.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // Ended before the animation starts, so that a late purchase result does not rearrange a
    // dialog on its way out.
    endSubscription(kPurchaseListener);
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

// Runs as the callback of the close and ignores both arguments. The free-coins dialog goes to the
// running scene, not to this dialog, which is going away.
void UI_IAPNewShopDialog::ExitFinishCall(int, const std::string&) {
    ZTUtilities::addToRunningScene(UI_Creator::createFreeCoinsDialog(kFreeCoinsSource, -1, position_),
                                   kFreeCoinsZ);
}

// Locks the tapped button briefly, sets up both listeners and then asks the store to restore. The
// sender is remembered because the timer callback gets no sender of its own.
void UI_IAPNewShopDialog::toRestore(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    UIResMgr::disableButton(sender);
    restoreButton_ = sender;
    scheduleOnce([this](float) { openRestoreButton(); }, kRestoreLock, kRestoreKey);
    ZTUtilities::playEffect("sound/button.mp3");
    subscribePurchase();
    // A second tap can come before the store has answered, since the button reopens after 0.3
    // seconds. The check keeps a single listener, so that one event does not call restoreCall
    // twice.
    if (!keepsSubscription(kRestoreListener)) {
        keepUntilExit(kRestoreListener,
                      eventExSubscription<std::function<void(OVPurchase)>>(
                          IapMgr::sEventRestore, [this](OVPurchase purchase) { restoreCall(purchase); }));
    }
    QXIAP::restoreAll();
}

// The first restore event ends the listener. The purchase is not looked at, because refreshAll
// asks for the current state of the offer and of the ads itself.
void UI_IAPNewShopDialog::restoreCall(OVPurchase) {
    endSubscription(kRestoreListener);
    refreshAll(true);
}

void UI_IAPNewShopDialog::openRestoreButton() {
    // The cast yields null for an empty pointer or a sender of another type, and the call then
    // does nothing.
    if (auto* button = dynamic_cast<engine::ControlButton*>(restoreButton_.get())) {
        button->setEnabled(true);
    }
}
