/*
 * Builds the pause screen and routes its taps, its delayed ad and its purchase results.
 * PauseMiddle chooses and runs what stands in the middle; the layer passes it taps, frame ticks
 * and purchase results and tells it when the screen is closing. Both ways out, the continue button
 * and a successful purchase, meet in toContinueMenuItem, where the shell's closing flag lets the
 * first one through and turns later ones away. The sound switch keeps its state in the key-value
 * store, not in the layer.
 */
#include "ingame/UI_PauseLayer.h"

#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "toolkit/ADType.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

UI_PauseLayer* UI_PauseLayer::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_PauseLayer::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_PauseLayer::instance = nullptr; });
}  // namespace

namespace {

// Heights are in design units and become window units through h / PauseMiddle::kDesignHeight; in a
// window twice the design height, 281 becomes 562.
constexpr float kHeadingAboveTitle = 281.0f;
constexpr float kContinueY = 312.0f;
constexpr const char* kSoundOn = "UI/common/sound_1.png";
constexpr const char* kSoundOff = "UI/common/sound_2.png";
const engine::Color4B kHeadingColour(255, 232, 38, 255);
// The big banner's and the interstitial's token ids.
constexpr int kBigBannerToken = 13;
constexpr int kInterstitialToken = 17;
// Only past this many finished games may continue play an interstitial.
constexpr int kInterstitialFromGames = 5;
constexpr unsigned kInterstitialPlatforms = 3;
constexpr float kAdDelay = 0.01f;
constexpr float kCloseAfterPurchase = 0.9f;

// A store without the key counts as sound on, so the first tap on a fresh install writes false.
bool soundOn() {
    return engine::KeyValueStore::getInstance()->getBool(ZTUtilities::kPlaySoundKey, true);
}

}  // namespace

UI_PauseLayer::UI_PauseLayer() : screen_(kSizeDevice) {
    instance = this;
}

UI_PauseLayer::~UI_PauseLayer() {
    // A layer built later has already taken the pointer over; the older one must then leave it
    // alone, or the live screen would become unreachable.
    if (instance == this) {
        instance = nullptr;
    }
    middle_.leave();
}

UI_PauseLayer* UI_PauseLayer::create(bool withInterstitial) {
    return engine::createObject<UI_PauseLayer>(withInterstitial);
}

void UI_PauseLayer::listenToPurchases() {
    middle_.listen(this, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(std::move(purchase), error);
    });
}

bool UI_PauseLayer::init(bool withInterstitial) {
    if (!VoDialog::init()) {
        return false;
    }
    withInterstitial_ = withInterstitial;
    const float w = screen_.width;
    const float h = screen_.height;
    setContentSize(screen_);
    // Its own background covers the window.
    DialogShell::open(this, {DialogShell::kNoBackground, false, -1});
    listenToPurchases();

    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        addChild(background, -1);
    }
    // The front layer carries the switch, the heading and continue; the other two stay empty.
    front_ = engine::Layer::create();
    addChild(front_);
    addChild(engine::Layer::create());
    addChild(engine::Layer::create());

    // One more is added for the token below, so 7 finished games give 8 here and 9 in the choice,
    // the same played + 2 that continue uses for its interstitial token.
    gamesPlayed_ = GameDataService::getGameInstance()->getPlayTimes() + 1;
    const bool on = soundOn();
    // The normal and the selected picture are the same, so the icon shows the stored state even
    // while it is held down.
    soundItem_ = engine::ImageMenuItem::create(on ? kSoundOn : kSoundOff, on ? kSoundOn : kSoundOff,
                                               [this](engine::Ref* sender) { toSoundMenuItem(sender); });
    if (soundItem_) {
        const engine::Size item = soundItem_->getContentSize();
        soundItem_->setPosition(engine::Vec2(w - 0.7f * item.width, h - 0.7f * item.height));
        engine::Menu* menu = engine::Menu::create();
        menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // With the menu at the origin, the switch's position counts from the corner of the front
        // layer.
        menu->setPosition(engine::Vec2());
        menu->addChild(soundItem_);
        front_->addChild(menu, 3);
    }

    titleY_ = PauseMiddle::kTitleY;
    const float titleAt = h * titleY_ / PauseMiddle::kDesignHeight;
    title_ = engine::Sprite::create("UI/common/biaoti.png");
    if (title_) {
        title_->setPosition(engine::Vec2(w / 2.0f, titleAt));
        addChild(title_);
    }

    // The ad callback can come after the layer has gone, so it holds a weak pointer and does
    // nothing once that is empty. The title goes in as well and may be null when its picture did
    // not load.
    middle_.choose(
        this, title_, PauseMiddle::Choice{kBigBannerToken, kAdDelay, gamesPlayed_ + 1},
        [layer = engine::WeakPtr<UI_PauseLayer>(this)] {
            if (UI_PauseLayer* open = layer.get()) {
                open->showADWithDelay();
            }
        },
        [this](engine::Ref* sender, engine::ControlEvent event) { buyItemMenuCallFunc(sender, event); });
    // Asked after choose, which settles whether there is an offer; without one no frame update
    // runs.
    if (middle_.hasOffer()) {
        scheduleUpdate();
    }

    heading_ = UIResMgr::creatFontLabel("exit_pause", 50, 0, kHeadingColour, outline_color, 0, shadow_color,
                                        engine::Size(0, -1));
    if (heading_) {
        heading_->removeAllEffects();
        // The offset runs from the title's centre to the lower edge of the heading; half the
        // label's height is added because the position is that of its centre.
        heading_->setPosition(engine::Vec2(w / 2.0f, titleAt +
                                                         h * kHeadingAboveTitle / PauseMiddle::kDesignHeight +
                                                         heading_->getContentSize().height / 2.0f));
        front_->addChild(heading_, 2);
    }

    continueButton_ = UIResMgr::createButton(
        "UI/exit/PAUSE.png",
        [this](engine::Ref* sender, engine::ControlEvent event) { toContinueMenuItem(sender, event); });
    if (continueButton_) {
        continueButton_->setPosition(engine::Vec2(w / 2.0f, h * kContinueY / PauseMiddle::kDesignHeight));
        front_->addChild(continueButton_, 2);
    }
    return true;
}

void UI_PauseLayer::showADWithDelay() {
    ShowAD(0.0f);
}

// The closing state goes along because the delayed call may arrive when the player has already
// tapped continue.
void UI_PauseLayer::ShowAD(float) {
    middle_.showAd(this, shell_.isClosing());
}

void UI_PauseLayer::toSoundMenuItem(engine::Ref*) {
    const bool on = !soundOn();
    if (soundItem_) {
        soundItem_->setNormalImageFile(on ? kSoundOn : kSoundOff);
        soundItem_->setSelectedImageFile(on ? kSoundOn : kSoundOff);
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // Stored and flushed at once, so the choice outlasts a process that is killed while the pause
    // screen is up. soundOn reads this same key on the next tap.
    store->setBool(ZTUtilities::kPlaySoundKey, on);
    (void)store->flush();
    TAData::getInstance()->common.sound.setValue(on);
}

// Listening stops and the shell is marked as closing before any ad is touched, so a late purchase
// result or a second tap cannot start the close again.
void UI_PauseLayer::toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    if (sender) {
        ZTUtilities::playEffect("sound/button.mp3");
    }
    middle_.stopListening();
    shell_.beginClose();
    middle_.hideAskedAd();

    const int played = GameDataService::getGameInstance()->getPlayTimes();
    // The comparison is strict: 5 finished games play nothing, 6 are the first that may, with 8 as
    // the number in the token.
    if (played > kInterstitialFromGames && withInterstitial_ &&
        ZTUtilities::ShouldShowAD(ADType::Interstitial)) {
        const std::string token = QXAD::getToken(kInterstitialToken, played + 2);
        if (QXAD::hasAdWithPlatforms(AdMgr::kInterstitialPlacement, kInterstitialPlatforms)) {
            AdMgr::showInterstitialOnly(token, kInterstitialPlatforms, 0.0f);
        } else {
            // With no ad ready the missed showing is still reported, with false, under the same
            // token. The screen closes either way.
            nimbo::OrvaneSta::getInstance()->onAdPresent(token, nimbo::OrvaneSta::Interstitial, false,
                                                         nullptr);
            QXAD::enablePlacementSubs(AdMgr::kInterstitialPlacement);
        }
    }
    // Posted before the removal, while the layer still exists and `instance` still points to it,
    // since the destructor is what clears it.
    engine::NotificationCenter::getInstance()->postNotification(kClosedNotification);
    // Stays last: the removal may destroy the layer, so no member may be used after it.
    removeFromParent();
}

void UI_PauseLayer::removeSp(engine::Ref*) {
    toContinueMenuItem(nullptr, engine::ControlEvent::TouchUpInside);
}

void UI_PauseLayer::buyItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    middle_.buy(sender);
}

void UI_PauseLayer::productPurchaseCall(OVPurchase purchase, const char* error) {
    if (!middle_.takePurchase(purchase, error)) {
        return;
    }
    // The delay runs as an action of this layer. If the player taps continue within the 0.9 s, the
    // closing check makes a later removeSp do nothing.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kCloseAfterPurchase), engine::Call::create([this] { removeSp(nullptr); })}));
}

void UI_PauseLayer::update(float dt) {
    middle_.countDown(dt);
}

void UI_PauseLayer::refreshTimeLabel() {
    middle_.refreshTimeLabel();
}
