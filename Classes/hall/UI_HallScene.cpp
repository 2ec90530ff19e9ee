/*
 * Puts the hall on screen and keeps it up to date while notifications and taps arrive. scene()
 * pairs the hall layer with a sibling background, and init() stores the design size and opening
 * tab before building the top bar and the tab view, since both builders read them. The tab view
 * then gets its pages, sizes and tab bar back from this object through the data source callbacks.
 * Notifications registered in init() end in the Refresh methods or in the activity tips. The tips
 * are a small state machine around tipStep_, started shortly after each entry and restarted by
 * activity events.
 */
#include "hall/UI_HallScene.h"

#include <string>

#include <fmt/format.h>

#include "activities/UI_ActivityEndDialog.h"
#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "remote/VoGameConfig.h"
#include "shop/OcbMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/PageNode.h"
#include "toolkit/TabNode.h"
#include "toolkit/TabView.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

UI_HallScene* UI_HallScene::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_HallScene::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_HallScene::instance = nullptr; });
}  // namespace

namespace {

// The first two values order children of the engine scene, the other four order children of the
// hall layer. Within the hall the tab view (5) lies over the banner blocker (4), the top bar (6)
// over both, and the colour layer (10) above them all, so a new child needs a value that fits this
// stack.
constexpr int kHallZ = 2;
constexpr int kBackgroundZ = -1;
constexpr int kTopBarZ = 6;
constexpr int kBannerBlockerZ = 4;
constexpr int kTabViewZ = 5;
constexpr int kColorLayerZ = 10;
constexpr float kTabSlideSeconds = 0.25f;
constexpr float kCoinCountSeconds = 0.3f;
constexpr float kTipDelaySeconds = 0.4f;
// The top bar and the tab bar take this much of the height besides the insets and the banner.
constexpr float kBarsHeight = 278.0f;
constexpr int kHallBannerToken = 3;
constexpr int kHallInterstitialToken = 18;
constexpr int kFreeCoinsFromHall = 8;
constexpr int kCoinsSmallScaleFrom = 100000;

// Binds a member function to a button by capturing the hall as a raw pointer, so the button must
// not outlive the hall. The buttons wired here all go beneath the hall's own top bar.
void addTouchUpHandler(engine::ControlButton* button, UI_HallScene* hall,
                       void (UI_HallScene::*handler)(engine::Ref*, engine::ControlEvent)) {
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [hall, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (hall->*handler)(sender, event);
                       });
}

}  // namespace

// Set in the constructor, so code run from init() can already reach the hall through the pointer.
UI_HallScene::UI_HallScene() {
    instance = this;
}

// The comparison matters when a new hall is constructed before the old one is destroyed: instance
// then already points to the new hall, and the old one's destructor must leave it alone.
UI_HallScene::~UI_HallScene() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Still returns a scene when the hall or the background cannot be created, just without that
// child, so a non-null result does not prove that a hall exists.
engine::Scene* UI_HallScene::scene(int tab) {
    engine::Scene* scene = engine::Scene::create();
    UI_HallScene* hall = create(tab);
    if (hall) {
        scene->addChild(hall, kHallZ);
    }
    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        scene->addChild(background, kBackgroundZ);
        if (hall) {
            // The background is a child of the scene, not of the hall, so the hall keeps a plain
            // pointer to it for RefreshBg(). It stays null when a hall is made through create()
            // alone.
            hall->background_ = background;
        }
    }
    return scene;
}

UI_HallScene* UI_HallScene::create(int tab) {
    return engine::createObject<UI_HallScene>(tab);
}

// The tab is not range-checked here. It is stored before CreateTabView(), which passes it to the
// tab view.
bool UI_HallScene::init(int tab) {
    if (!Layer::init()) {
        return false;
    }
    currentTab_ = tab;
    QXAD::hideBBanner(true);
    ZTUtilities::showBannerOrHide(kHallBannerToken);
    // Both UI builders compute positions from design_, so it has to be filled before they run.
    design_ = kSizeDevice;
    setContentSize(design_);
    CreatTopUI();
    CreateTabView();

    // Registered after the UI is built, so the handlers find the counter and the tab view in
    // place. An activity's start and end share one handler, because either event means the tips
    // must be gone through again from the first step.
    observe(EVENT_CHANGE_BG, &UI_HallScene::RefreshBg);
    observe(gamenotifications::kCoinsChanged, &UI_HallScene::RefreshTopGem);
    observe(EVENT_CHANGE_LANGUAGE, &UI_HallScene::RefreshLanguageEventCall);
    observe(EVENT_ACTIVITY_END, &UI_HallScene::activityDialogTipClose);
    observe(EVENT_ACTIVITY_START, &UI_HallScene::activityDialogTipClose);
    // The cross-promotion banner is cached once the player has finished as many games as it asks.
    const int bannerFrom = VoGameConfig::GetBannerStartLevel();
    // A configured value below 1 turns the caching off. With a value of 3, a player with 2 games
    // gets no cached banner and one with 3 does.
    if (bannerFrom >= 1 && GameDataService::getGameInstance()->getPlayTimes() >= bannerFrom) {
        OcbMgr::cacheBanner();
    }
    return true;
}

// Adapts a member function without arguments to the notification callback and drops the payload,
// so handlers must fetch current values themselves. The lambda holds a raw this, which is why the
// subscription is handed to keepUntilExit() instead of being dropped here.
void UI_HallScene::observe(const char* name, void (UI_HallScene::*handler)()) {
    keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(
        name, [this, handler](void*) { (this->*handler)(); }));
}

void UI_HallScene::onEnter() {
    Layer::onEnter();
    // Also after a pushed scene (more games) is popped; the tip steps keep each tip to one showing.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kTipDelaySeconds), engine::Call::create([this] { checkTaskFinish(); })}));
}

// Builds from the outside in and gives up early when a carrying picture is missing: without the
// bar nothing is made, and without the coin bar the coin icon, counter, plus and settings buttons
// are left out. The members involved then stay null, so later users must test them.
void UI_HallScene::CreatTopUI() {
    const float w = design_.width;
    const float h = design_.height;
    const float top = ZTUtilities::GetSafeHeightTop();
    topBar_ = engine::NineSliceSprite::create("UI/hall/dingbar.png");
    if (!topBar_) {
        return;
    }
    topBar_->setInsetTop(56.0f);
    topBar_->setInsetBottom(56.0f);
    topBar_->setInsetLeft(150.0f);
    topBar_->setInsetRight(80.0f);
    topBar_->setPreferredSize(engine::Size(w, topBar_->getContentSize().height));
    topBar_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    topBar_->setPosition(engine::Vec2(0.5f * w, h - top));
    addChild(topBar_, kTopBarZ);
    // Read after setPreferredSize(), so it is the stretched width that the coin bar and the
    // settings button are placed by.
    const float barWidth = topBar_->getContentSize().width;

    // Experience gathered since the last game becomes levels first.
    ZTUtilities::aotuoLevelUp();
    // Level and experience are read only after the level-up above. Read earlier, the badge, the
    // level label and the fill would show the state before it.
    GameDataService* data = GameDataService::getGameInstance();
    const int level = data->getPlayerLevel();
    engine::Sprite* badge = UIResMgr::createBadge(level, 0.3f);
    if (badge) {
        badge->setPosition(engine::Vec2(78.0f, 86.0f));
        topBar_->addChild(badge, 3);
    }
    engine::NineSliceSprite* badgeArea = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (engine::ControlButton* badgeButton = engine::ControlButton::create(badgeArea)) {
        badgeButton->setPreferredSize(engine::Size(320.0f, 100.0f));
        // The button is fully transparent and serves as a touch area: 320 by 100 from (32, 40), so
        // x 32 to 352 and y 40 to 140, which takes in the badge's position at (78, 86). Its z of 4
        // puts it over the badge at 3.
        badgeButton->setOpacity(0);
        badgeButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        badgeButton->setPosition(engine::Vec2(32.0f, 40.0f));
        addTouchUpHandler(badgeButton, this, &UI_HallScene::toStageMenuItem);
        topBar_->addChild(badgeButton, 4);
    }
    if (engine::Sprite* frame = engine::Sprite::create("UI/start/dt_hz_jindut2.png")) {
        frame->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // The point (350, 32) is in the badge's own coordinates, so going through world space
        // makes the frame follow the badge's position and scale. This needs the badge to be a
        // child of the top bar already. Without a badge the same numbers are taken as top bar
        // coordinates.
        const engine::Vec2 at =
            badge ? topBar_->convertToNodeSpace(badge->convertToWorldSpace(engine::Vec2(350.0f, 32.0f)))
                  : engine::Vec2(350.0f, 32.0f);
        frame->setPosition(at);
        topBar_->addChild(frame);
        const engine::Size frameSize = frame->getContentSize();
        if (engine::Sprite* fill = engine::Sprite::create("UI/start/dt_hz_jindut1.png")) {
            experienceFill_ = engine::ProgressTimer::create(fill);
            experienceFill_->setType(engine::ProgressTimer::Type::Bar);
            // Midpoint x 0 with a change rate along x only makes the bar fill from left to right
            // at full height.
            experienceFill_->setMidpoint(engine::Vec2(0.0f, 1.0f));
            experienceFill_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
            const int need = ZTUtilities::getUpgradeNeedEx(-1);
            // The test on need avoids a division by zero and shows an empty bar instead.
            // Multiplying by 100.0f first keeps the arithmetic in floats: 30 of 120 gives 25,
            // where whole-number division would give 0.
            experienceFill_->setPercentage(need > 0 ? data->getExperUpdateNum() * 100.0f / need : 0.0f);
            experienceFill_->setPosition(engine::Vec2(frameSize.width * 0.5f, frameSize.height * 0.5f));
            frame->addChild(experienceFill_, 2);
        }
        engine::Label* player = UIResMgr::creatLabel("start_player", 24, normalFont_color_B, 0, 0);
        player->setHorizontalAlignment(engine::TextHAlignment::Left);
        player->setVerticalAlignment(engine::TextVAlignment::Bottom);
        player->setDimensions(170.0f, 32.0f);
        player->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // Both labels start at the frame's left edge and stack above its top. Measured from there,
        // the level label is 45 high and centred at 24, so it spans 1.5 to 46.5, while this one
        // stands on 40 and reaches 72. The boxes overlap a little, which their alignments allow
        // for.
        player->setPosition(engine::Vec2(at.x, at.y + frameSize.height * 0.5f + 40.0f));
        topBar_->addChild(player);
        engine::Label* levelLabel =
            UIResMgr::creatLabel(LocalizedMgr::getLocalizedString("start_lv") + std::to_string(level), 24,
                                 normalFont_color_B, 0, 0);
        levelLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
        levelLabel->setVerticalAlignment(engine::TextVAlignment::Center);
        levelLabel->setDimensions(170.0f, 45.0f);
        levelLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        levelLabel->setPosition(engine::Vec2(at.x, at.y + frameSize.height * 0.5f + 24.0f));
        topBar_->addChild(levelLabel, 1);
    }

    engine::NineSliceSprite* coinBar = engine::NineSliceSprite::create("UI/start/jb_ditiao.png");
    if (!coinBar) {
        return;
    }
    coinBar->setInsetLeft(40.0f);
    coinBar->setInsetRight(40.0f);
    coinBar->setPreferredSize(engine::Size(244.0f, coinBar->getContentSize().height));
    coinBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    coinBar->setPosition(engine::Vec2(barWidth * 0.62f, 86.0f));
    topBar_->addChild(coinBar);
    const engine::Size coinBarSize = coinBar->getContentSize();
    const float iconY = coinBarSize.height * 0.5f;
    coinIcon_ = engine::Sprite::create("UI/start/jinbi.png");
    if (coinIcon_) {
        coinIcon_->setPosition(engine::Vec2(25.0f, iconY));
        coinBar->addChild(coinIcon_);
    }
    coinCounter_ = ZTUtilities::font_game_gems_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0);
    if (coinCounter_) {
        const std::string coins = fmt::format("{}", data->getCurrentCoins());
        coinCounter_->setTextWithSpace(coins.c_str(), -2.0f, kOVImageLabelFiles, kOVImageLabelCenter, false);
        // Called for its scale as well as its text, so the first display follows the same size
        // rule as later coin changes.
        RefreshTopGem();
        coinCounter_->setPosition(engine::Vec2(coinBarSize.width * 0.5f, iconY));
        coinBar->addChild(coinCounter_, 1);
    }
    if (engine::ControlButton* plus =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/start/home_btn_jiahao.png"))) {
        plus->setPosition(engine::Vec2(coinBarSize.width - 15.0f, iconY + 1.0f));
        addTouchUpHandler(plus, this, &UI_HallScene::toAddGemsMenuItem);
        coinBar->addChild(plus);
    }
    if (engine::ControlButton* settings =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/newgame/shezhi.png"))) {
        // Takes its height from the coin bar, so moving that bar moves the settings button with
        // it.
        settings->setPosition(engine::Vec2(barWidth - 70.0f, coinBar->getPositionY()));
        addTouchUpHandler(settings, this, &UI_HallScene::toSettingMenuItem);
        topBar_->addChild(settings);
    }
}

// Must run before the tab view is created, because the view is built from these values and the
// data source callbacks return them.
void UI_HallScene::initData() {
    topInset_ = ZTUtilities::GetSafeHeightTop();
    bottomHeight_ = ZTUtilities::GetBannerAndSafeHeight(false);
    pageCount_ = 3;
    pageWidth_ = design_.width;
    tabHeight_ = 155.0f;
    // The pages get what the bars, the top inset and the banner strip leave over. For a design
    // height of 1280, no top inset and a bottom height of 100, that is 1280 - 278 - 0 - 100 = 902.
    pageHeight_ = design_.height - kBarsHeight - topInset_ - bottomHeight_;
}

void UI_HallScene::CreateTabView() {
    initData();
    // The banner strip takes no touches meant for the pages.
    ZTUI::ZTPopLayer* blocker = ZTUI::ZTPopLayer::create();
    // The blocker has to stay for as long as the hall does, so a touch on it must not dismiss it.
    // Its height equals the y at which the tab view starts, so the strip ends where the view
    // begins.
    blocker->setIsSelfDismiss(false);
    blocker->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    blocker->setPosition(engine::Vec2(0.0f, 0.0f));
    blocker->setContentSize(engine::Size(design_.width, bottomHeight_));
    addChild(blocker, kBannerBlockerZ);
    tabView_ = TabView::create(this, currentTab_, pageWidth_, tabHeight_, pageHeight_);
    if (tabView_) {
        tabView_->setPosition(engine::Vec2(0.0f, bottomHeight_));
        addChild(tabView_, kTabViewZ);
    }
}

long UI_HallScene::numberOfPageInTabView(TabView*) {
    return pageCount_;
}

TabNode* UI_HallScene::createTabNode(TabView*) {
    return UI_Creator::createHallTabNode(pageCount_, currentTab_);
}

engine::Size UI_HallScene::pageSizeForTab(TabView*) {
    return engine::Size(pageWidth_, pageHeight_);
}

PageNode* UI_HallScene::createPageNode(TabView*, long index, const engine::Size& size) {
    return UI_Creator::createHallPage(index, size);
}

// The tab is remembered even when there is no tab view, since RefreshLanguageEventCall() reopens
// the hall on it.
void UI_HallScene::chooseTab(int tab) {
    currentTab_ = tab;
    if (tabView_) {
        tabView_->chooseTab(tab, kTabSlideSeconds);
    }
}

void UI_HallScene::playInterAd() {
    ZTUtilities::playStartInterAd(kHallInterstitialToken);
}

// A second call while the layer is up does nothing, and calls are not counted: one
// hideColorLayer() ends the block however many times it was shown.
void UI_HallScene::showColorLayer() {
    if (!colorLayer_) {
        colorLayer_ = ZTUtilities::addColorPopLayer(this, 0.0f, engine::Vec2(0.0f, 0.0f), kColorLayerZ);
    }
}

void UI_HallScene::hideColorLayer() {
    if (colorLayer_) {
        colorLayer_->removeFromParentAndCleanup(true);
        // Without this reset the pointer would dangle and showColorLayer() would never make a new
        // layer.
        colorLayer_ = nullptr;
    }
}

void UI_HallScene::showEndDialog() {
    ZTUtilities::addToRunningScene(UI_ActivityEndDialog::create(ActivityManager::instance()->getType() != 0));
}

// Runs the requested step only if it is the due one and moves tipStep_ on before showing anything,
// so a repeated request for that step returns at once. With no end tip it falls through to the
// start tip in the same call: 0 becomes 1, then 2, and finally 3 if there is no start tip either.
// When a tip is shown it returns early and leaves the step at 1 or 2.
void UI_HallScene::checkTask(int step) {
    if (tipStep_ != step) {
        return;
    }
    ActivityManager* activity = ActivityManager::instance();
    if (step == kEndTipNext) {
        tipStep_ = kEndDialogShown;
        if (activity->getEndTips()) {
            showEndDialog();
            return;
        }
        step = kEndDialogShown;
    }
    if (step == kEndDialogShown) {
        tipStep_ = kStartTipDone;
        if (activity->getStartTips()) {
            activity->startActivity();
            return;
        }
    }
    tipStep_ = kNothingLeft;
}

// An unfinished activity goes through the ordinary steps. For a finished one the end dialog is
// shown once per activity id, remembered in the game data rather than in this hall, so a newly
// built hall does not repeat it.
void UI_HallScene::checkTaskFinish() {
    ActivityManager* activity = ActivityManager::instance();
    if (!activity->isComplete()) {
        checkTask(kEndTipNext);
        return;
    }
    GameDataService* data = GameDataService::getGameInstance();
    const int id = activity->getID();
    if (!data->getPostcardFinish(id)) {
        data->setPostcardFinish(id, true);
        tipStep_ = kEndDialogShown;
        showEndDialog();
    }
}

void UI_HallScene::RefreshBg() {
    if (background_) {
        ZTUtilities::getInstance()->RefreshBg(background_, true);
    }
}

void UI_HallScene::RefreshTopGem() {
    if (!coinCounter_) {
        return;
    }
    const int coins = GameDataService::getGameInstance()->getCurrentCoins();
    coinCounter_->setText(fmt::format("{}", coins).c_str(), kCoinCountSeconds);
    // The counter shrinks at six digits to fit its bar: 99999 is drawn at 0.8, 100000 at 0.7.
    coinCounter_->setScale(coins < kCoinsSmallScaleFrom ? 0.8f : 0.7f);
}

void UI_HallScene::RefreshTopGemWithDelay(float) {
    RefreshTopGem();
}

void UI_HallScene::RefreshLanguageEventCall() {
    // Texts are set while the UI is being built, so a language change asks for a whole new hall on
    // the same tab instead of updating labels one by one.
    UI_Creator::createHallScene(currentTab_);
}

// Rewinding to the first step is what lets checkTask() pass its guard again after the tips have
// already run in this hall.
void UI_HallScene::activityDialogTipClose() {
    tipStep_ = kEndTipNext;
    checkTask(kEndTipNext);
}

void UI_HallScene::activityEndTip() {
    tipStep_ = kEndDialogShown;
    showEndDialog();
}

void UI_HallScene::activityStartTip() {
    tipStep_ = kStartTipDone;
    ActivityManager::instance()->startActivity();
}

// Repeats the tip that the current step stands for without moving the step. In the states
// kEndTipNext and kNothingLeft there is nothing to repeat.
void UI_HallScene::onLevelTaskEvent() {
    if (tipStep_ == kStartTipDone) {
        ActivityManager::instance()->startActivity();
    } else if (tipStep_ == kEndDialogShown) {
        showEndDialog();
    }
}

void UI_HallScene::activityDialogTipFinish() {
    tipStep_ = kEndTipNext;
    checkTask(kEndTipNext);
}

void UI_HallScene::toStageMenuItem(engine::Ref*, engine::ControlEvent event) {
    // The handlers are public and can be called with another event, so each one checks the event
    // itself.
    if (event == engine::ControlEvent::TouchUpInside) {
        ZTUtilities::addToRunningScene(UI_Creator::createBadgeTableViewScene());
    }
}

void UI_HallScene::toAddGemsMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event == engine::ControlEvent::TouchUpInside) {
        ZTUtilities::addToRunningScene(
            UI_Creator::createFreeCoinsDialog(kFreeCoinsFromHall, -1, engine::Vec2(0.0f, 0.0f)));
    }
}

void UI_HallScene::toSettingMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event == engine::ControlEvent::TouchUpInside) {
        ZTUtilities::addToRunningScene(UI_Creator::createSettingDialog(false, 0.0f));
    }
}
