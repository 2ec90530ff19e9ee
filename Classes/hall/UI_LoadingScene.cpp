/*
 * Builds the launch screen and drives its bar through two fills with a bounded wait for the server
 * time between them. init lays out the pictures and leads, at once or after a delay, to the
 * consent step, which hands over to continueLoading. The first fill ends in startToGetTime, and
 * either that method or update ends the wait through stopWaiting. waitingForTime_ and mayContinue_
 * fall once and are not raised again, so the last fill starts at most once; FinishLoading then
 * picks the next scene.
 */
#include "hall/UI_LoadingScene.h"

#include "activity/ActivityManager.h"
#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "postgame/UITaskExperMove.h"
#include "postgame/UITaskFinish.h"
#include "postgame/UITaskHighestScore.h"
#include "postgame/UITaskSpecialBuy.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kFirstFillSeconds = 1.0f;
// The bar rests here until the server time is known or the wait runs out; the last tenth belongs
// to continueProgress.
constexpr float kFirstFillPercent = 90.0f;
// Seconds the last fill takes for the whole bar; it covers only what is left.
constexpr float kLastFillSeconds = 1.2f;
constexpr float kPreloadDelay = 0.3f;
// Without a country yet the consent waits a little for the location lookup; longer on a first start.
constexpr float kConsentDelayNewPlayer = 1.5f;
constexpr float kConsentDelay = 0.4f;
constexpr int kLoadingBannerToken = 2;
const engine::Color4B kLoadingColour(177, 75, 42, 255);

}  // namespace

engine::Scene* UI_LoadingScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        scene->addChild(background);
    }
    if (UI_LoadingScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

UI_LoadingScene* UI_LoadingScene::create() {
    return engine::createObject<UI_LoadingScene>();
}

bool UI_LoadingScene::init() {
    if (!Layer::init()) {
        return false;
    }
    // The launch, as the player's data and analytics count it.
    TAData::getInstance()->Launch();
    progress::recordLaunch(nimbo::Sta::getTimeSinceEpoch());
    ZTUtilities::SetResourcePath();
    QXAD::hideBanner();
    // Both flags are static and outlive the scene, so a restart within the same process has to
    // clear them here.
    UITaskSpecialBuy::toDayHasTip = false;
    UITaskFinish::bHaveFinish = false;
    // Used here only to choose the consent delay; FinishLoading asks again before it picks the
    // next scene.
    const bool guide = GameDataService::getGameInstance()->ShouldGuide();
    // The preload starts 0.3 s later instead of inside init, so the screen is built and returned
    // before that work begins.
    runAction(engine::Sequence::create({engine::Delay::create(kPreloadDelay),
                                        engine::Call::create([] { ZTUtilities::PreloadResources(); })}));
    pollClock_ = 0.0;
    designSize_ = engine::Director::getInstance()->getWinSize();
    const float w = designSize_.width;
    const float h = designSize_.height;

    if (engine::Sprite* title = engine::Sprite::create("UI/common/biaoti.png")) {
        title->setPosition(engine::Vec2(0.5f * w, 0.68f * h));
        addChild(title);
    }
    if (engine::Sprite* age = engine::Sprite::create("UI/common/age.png")) {
        age->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        // The cut-out's inset moves the badge sideways only.
        age->setPosition(engine::Vec2(w - 80.0f - ZTUtilities::GetSafeHeightTop(), h - 80.0f));
        addChild(age);
    }
    engine::Label* loading = UIResMgr::creatLabel("loading_loading", 24, kLoadingColour, 0, 0);
    // The text stands 20.39 % of the height above the banner and the safe area: with a height of
    // 1280 that is about 261 on top of them.
    const float y0 = ZTUtilities::GetBannerAndSafeHeight(false) + 0.2039f * h;
    loading->setPosition(engine::Vec2(0.5f * w, y0));
    addChild(loading);
    if (engine::Sprite* frame = engine::Sprite::create("UI/loading/tiao5.png")) {
        const engine::Size frameSize = frame->getContentSize();
        // Half of both heights plus a gap of 10 puts the frame just under the text: a text 30 high
        // and a frame 40 high give 45 below y0.
        frame->setPosition(engine::Vec2(
            0.5f * w, y0 - (loading->getContentSize().height + frameSize.height) * 0.5f - 10.0f));
        addChild(frame);
        if (engine::Sprite* fill = engine::Sprite::create("UI/loading/tiao4.png")) {
            // Set only when both pictures load, and owned by the frame as its child. The other
            // methods test bar_ for null and go on without it.
            bar_ = engine::ProgressTimer::create(fill);
            bar_->setType(engine::ProgressTimer::Type::Bar);
            // The midpoint's x of 0 and the change rate's x of 1 make the bar grow from its left
            // edge to the right; its height stays whole.
            bar_->setMidpoint(engine::Vec2(0.0f, 1.0f));
            bar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
            bar_->setPercentage(0.0f);
            bar_->setPosition(engine::Vec2(frameSize.width * 0.5f, frameSize.height * 0.5f + 2.5f));
            frame->addChild(bar_, 2);
        }
    }
    // With a known country continueLoading can run before init returns, so the bar has to be built
    // above this point.
    if (!nimbo::IPServer::getInstance()->get("country").empty()) {
        ShowConsentDlg();
    } else {
        runAction(
            engine::Sequence::create({engine::Delay::create(guide ? kConsentDelayNewPlayer : kConsentDelay),
                                      engine::Call::create([this] { ShowConsentDlg(); })}));
    }
    return true;
}

// Nothing moves the bar before this has led to continueLoading: directly when no consent is
// needed, otherwise from the dialog's callback.
void UI_LoadingScene::ShowConsentDlg() {
    if (!AdMgr::needConsent()) {
        continueLoading();
        return;
    }
    // Loading goes on whatever the player answers.
    AdMgr::showConsent([this](bool) { continueLoading(); });
}

void UI_LoadingScene::onEnter() {
    Layer::onEnter();
    QXPlugin::sendGameState("launch");
    ActivityManager::instance()->initData();
}

void UI_LoadingScene::continueLoading() {
    ZTUtilities::showBannerOrHide(kLoadingBannerToken);
    if (bar_) {
        bar_->runAction(
            engine::Sequence::create({engine::ProgressTo::create(kFirstFillSeconds, kFirstFillPercent),
                                      engine::Call::create([this] { startToGetTime(); })}));
    } else {
        // Without its pictures the bar is not there to wait for.
        scheduleOnce([this](float) { startToGetTime(); }, kFirstFillSeconds, "startToGetTime");
    }
    // Updates begin together with the first fill, but update returns early until startToGetTime
    // sets polling_, so the fill does not use up the time budget.
    scheduleUpdate();
    progress::initDailyLevelSwitch();
}

// A time of 0 counts as not known yet; anything above 0.1 is taken as a real reading.
bool UI_LoadingScene::serverTimeKnown() {
    return ZTUtilities::getServerTime() > 0.1;
}

// An unknown time only arms the polling, and update does the rest. The poll clock starts from 0,
// so the next reading comes a full interval later.
void UI_LoadingScene::startToGetTime() {
    if (!serverTimeKnown()) {
        polling_ = true;
        pollClock_ = 0.0;
        return;
    }
    stopWaiting();
}

// With frames of 0.25 s the time is read after 0.25, 0.5 and 0.75 s. The fourth frame brings the
// budget to 0 and ends the wait without another reading.
void UI_LoadingScene::update(float dt) {
    if (!polling_) {
        return;
    }
    timeBudget_ -= dt;
    pollClock_ += dt;
    if (timeBudget_ > 0.0f) {
        // The tiny tolerance lets a sum of frame times that falls just short of the interval by
        // rounding still count as full, instead of costing one more frame.
        if (pollClock_ < kPollInterval - 1e-6) {
            return;
        }
        pollClock_ = 0.0;
        if (!serverTimeKnown()) {
            return;
        }
    }
    // The time is known, or the wait is over: the game goes on with the local clock.
    stopWaiting();
}

void UI_LoadingScene::stopWaiting() {
    // The flag falls before the last fill starts, so a later call, from update or resumeProgress,
    // does nothing.
    if (waitingForTime_) {
        waitingForTime_ = false;
        polling_ = false;
        continueProgress();
    }
}

void UI_LoadingScene::resumeProgress() {
    stopWaiting();
}

float UI_LoadingScene::getPercentage() const {
    return bar_ ? bar_->getPercentage() : 0.0f;
}

void UI_LoadingScene::continueProgress() {
    if (!mayContinue_) {
        return;
    }
    mayContinue_ = false;
    if (!bar_) {
        FinishLoading();
        return;
    }
    // resumeProgress can come while the first fill still runs. Stopping it keeps two fills from
    // moving the bar at once and drops its pending call to startToGetTime.
    bar_->stopAllActions();
    const float percent = bar_->getPercentage();
    // The time shrinks with what is left: from 90 % it is 10 * 1.2 / 100 = 0.12 s, from an empty
    // bar the full 1.2 s.
    bar_->runAction(engine::Sequence::create(
        {engine::ProgressTo::create((100.0f - percent) * kLastFillSeconds / 100.0f, 100.0f),
         engine::Call::create([this] { FinishLoading(); })}));
}

void UI_LoadingScene::FinishLoading() {
    GameDataService* data = GameDataService::getGameInstance();
    data->setEnterAppTime(nimbo::Sta::getTimeSinceEpoch());
    ZTUtilities::ClearDailyData();
    if (data->ShouldGuide()) {
        // A new player plays the tutorial, a saved game or not.
        UITaskHighestScore::bHaveTip = false;
        UITaskFinish::bHaveFinish = false;
        UITaskExperMove::collectExperNum = 0;
        GameInterface::GetInstance()->GotoGame();
        return;
    }
    ZTUtilities::sendGiftPreGoGame();
    UI_Creator::createHallScene(1);
}
