/*
 * Store results and interstitial moments both pass through the scene's own scheduler: a result is
 * stored and handed to a virtual method later, and a moment waits out its delay before its switch
 * and rate are checked. The two button builders wire a tap to a virtual method, so a derived scene
 * can change the response without rebuilding the button. Creating or entering a scene makes it the
 * current one, and its destructor clears the pointer only while it still names that scene.
 */
#include "toolkit/ZTIAPScene.h"

#include <cstdlib>

#include "bridge/QXSpread.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"
#include "sdk/config/AppConfig.h"

ZTIAPScene* ZTIAPScene::sCurrent = nullptr;

namespace {

// The initialiser runs with the other statics, so the reset that clears the current-scene pointer
// is registered before any scene is made. Nothing reads the constant itself.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("ZTIAPScene::sCurrent", engine::ProcessState::Stage::Managers,
                              [] { ZTIAPScene::setCurrentIAPScene(nullptr); });

// The app configuration's game-function settings of one moment, with their defaults.
struct MomentSettings {
    const char* delayKey;
    float delay;
    const char* showKey;
    bool show;
    const char* rateKey;
    float rate;
};

// The rows stand in the order of the Moment enumerators, whose value is the index: Display is 2
// and picks the third row, with a delay of 0.3 s, shown by default, rate 0. A new moment needs a
// row here and a key at the same place in keyOf.
const MomentSettings& settingsOf(ZTIAPScene::Moment moment) {
    static const MomentSettings kMoments[] = {
        {"APPCONFIG_S3_CB_TIP_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_TIP_SHOULD_SHOW", true,
         "APPCONFIG_S3_CB_TIP_RATE", 0.0f},
        {"APPCONFIG_S3_CB_START_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_START_SHOULD_SHOW", false,
         "APPCONFIG_S3_CB_START_RATE", 0.0f},
        {"APPCONFIG_S3_CB_FULL_DISPLAY_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_DISPLAY_SHOULD_SHOW", true,
         "APPCONFIG_S3_CB_DISPLAY_RATE", 0.0f},
        {"APPCONFIG_S3_CB_MAP_DELAY_TIME", 0.3f, "APPCONFIG_S3_CB_MAP_SHOULD_SHOW", false,
         "APPCONFIG_S3_CB_MAP_RATE", 0.0f},
    };
    return kMoments[static_cast<int>(moment)];
}

// Scheduler keys, one per moment, so that the four moments can be pending side by side.
const char* keyOf(ZTIAPScene::Moment moment) {
    static const char* const kKeys[] = {"loadTipLayerCB", "loadStartSceneCB", "loadDisplaySceneCB",
                                        "loadMapSceneCB"};
    return kKeys[static_cast<int>(moment)];
}

// A pulse every two seconds: up, back, down, back, a tenth of a second each.
engine::Action* pulse() {
    // The scale targets are absolute, so the item's starting scale matters only to the first step.
    // One full cycle lasts 4 × 0.1 + 2.0 = 2.4 s.
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::Delay::create(2.0f)}));
}

}  // namespace

ZTIAPScene* ZTIAPScene::create() {
    return engine::createObject<ZTIAPScene>();
}

ZTIAPScene::~ZTIAPScene() {
    // A newer scene may have become current before this one is destroyed; clearing without the
    // test would wipe out its pointer.
    if (sCurrent == this) {
        sCurrent = nullptr;
    }
}

bool ZTIAPScene::init() {
    if (!ZTKeyPadScence::init()) {
        return false;
    }
    sCurrent = this;
    return true;
}

void ZTIAPScene::onEnter() {
    ZTKeyPadScence::onEnter();
    // Claimed again on entry, because another scene may have been created since this one's init.
    sCurrent = this;
}

void ZTIAPScene::_productPurchaseSucceeded(const std::string& productId) {
    productId_ = productId;
    // The id travels through productId_, which both outcomes share, so the deferred call passes on
    // whatever id was stored last.
    scheduleOnce([this](float dt) { productPurchaseSucceeded_(dt); }, 0.0f, "productPurchaseSucceeded_");
}

void ZTIAPScene::_productPurchaseFailed(const std::string& productId) {
    productId_ = productId;
    scheduleOnce([this](float dt) { productPurchaseFailed_(dt); }, 0.0f, "productPurchaseFailed_");
}

void ZTIAPScene::productPurchaseSucceeded_(float /*dt*/) {
    productPurchaseSucceeded(productId_);
}

void ZTIAPScene::productPurchaseFailed_(float /*dt*/) {
    productPurchaseFailed(productId_);
}

void ZTIAPScene::showPurchaseAlert(engine::Node* /*node*/, const std::string& /*text*/) {}

void ZTIAPScene::showPrivacyPolicy() {
    QXSpread::showPrivacyPolicy();
}

engine::MenuItem* ZTIAPScene::addPrivacyPolicyButton(engine::Node* node) {
    engine::ImageMenuItem* item = engine::ImageMenuItem::create(
        "UI/PRIVACY.png", "UI/PRIVACY.png", [this](engine::Ref*) { showPrivacyPolicy(); });
    // Without a node the item is returned with no menu around it, and a failed picture load
    // returns null, so callers check the result. The item's own position is left for the caller to
    // set.
    if (item == nullptr || node == nullptr) {
        return item;
    }
    engine::Menu* menu = engine::Menu::create({item});
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    node->addChild(menu, 0);
    return item;
}

// The base scene ignores both results; a derived scene overrides these to react to a purchase.
void ZTIAPScene::productPurchaseSucceeded(const std::string& /*productId*/) {}

void ZTIAPScene::productPurchaseFailed(const std::string& /*productId*/) {}

engine::MenuItem* ZTIAPScene::addBatteryButton(engine::Layer* layer) {
    engine::ImageMenuItem* item =
        engine::ImageMenuItem::create("ui_battery_icon.png", "ui_battery_icon.png",
                                      [this](engine::Ref* sender) { showBatteryAlert(sender); });
    if (item == nullptr || layer == nullptr) {
        return item;
    }
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(engine::Vec2(0.0f, 0.0f));
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    layer->addChild(menu);
    // The first pulse step grows the button from a tenth of its size to 1.2 in 0.1 s, so it pops
    // in; from then on it moves between 0.8 and 1.2.
    item->setScale(0.1f);
    item->runAction(pulse());
    return item;
}

void ZTIAPScene::showBatteryAlert(engine::Ref* /*sender*/) {
    QXSpread::showAmpwellAlert();
}

void ZTIAPScene::scheduleTipLayerCB() {
    scheduleMoment(Moment::Tip);
}

void ZTIAPScene::scheduleStartSceneCB() {
    scheduleMoment(Moment::Start);
}

void ZTIAPScene::scheduleDisplaySceneCB() {
    scheduleMoment(Moment::Display);
}

void ZTIAPScene::scheduleMapSceneCB() {
    scheduleMoment(Moment::Map);
}

void ZTIAPScene::loadTipLayerCB(float /*dt*/) {
    loadMoment(Moment::Tip);
}

void ZTIAPScene::loadStartSceneCB(float /*dt*/) {
    loadMoment(Moment::Start);
}

void ZTIAPScene::loadDisplaySceneCB(float /*dt*/) {
    loadMoment(Moment::Display);
}

void ZTIAPScene::loadMapSceneCB(float /*dt*/) {
    loadMoment(Moment::Map);
}

void ZTIAPScene::scheduleMoment(Moment moment) {
    const MomentSettings& settings = settingsOf(moment);
    // Only the delay is read now. The switch and the rate are read in loadMoment when the timer
    // fires, so a configuration that changes during the wait still counts for them.
    const float delay =
        AppConfig::getInstance()->getGameFunctionSettingFloat(settings.delayKey, settings.delay);
    scheduleOnce([this, moment](float) { loadMoment(moment); }, delay, keyOf(moment));
}

void ZTIAPScene::loadMoment(Moment moment) {
    const MomentSettings& settings = settingsOf(moment);
    const AppConfig* config = AppConfig::getInstance();
    if (!config->getGameFunctionSettingBool(settings.showKey, settings.show)) {
        return;
    }
    // The comparison is strict, so the default rate of 0 passes no draw and nothing is loaded
    // until a rate is configured, even with the switch on. A rate of 0.25 passes draws below 0.25,
    // about one in four.
    const float rate = config->getGameFunctionSettingFloat(settings.rateKey, settings.rate);
    // rand() × 2^-31, a draw in [0, 1).
    if (rate > static_cast<float>(std::rand()) * 4.656612873077393e-10f) {
        QXSpread::loadChartBoost(false);
    }
}
