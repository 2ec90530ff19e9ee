#include "gamescene/GameScene.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "app/TextFormat.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/MoveAftermath.h"
#include "board/RoundRules.h"
#include "board/SavedGame.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/CustomListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScoreTargetTipLayer.h"
#include "gamescene/GameTestInfoLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "sdk/stats/Sta.h"
#include "shop/OcbMgr.h"
#include "toolkit/ADType.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kDialogZ = 99;
constexpr int kButtonZ = 20;
constexpr float kInputWatchdogSeconds = 3.0f;
// The score targets of the score-target stages and the rounds of the stage-target stages, by the
// stored target index.
constexpr int kStageScoreTargets[] = {30, 100};
constexpr int kStageRoundTargets[] = {2, 4};

constexpr engine::Color4B kBrown(135, 69, 21, 255);
constexpr engine::Color4B kDarkBrown(122, 60, 15, 255);
constexpr engine::Color4B kTimerColour(71, 48, 28, 255);
constexpr engine::Color4B kSignColour(156, 77, 18, 255);
constexpr engine::Color4B kSkipColour(36, 128, 254, 255);
constexpr engine::Color4B kCongratulationColour(135, 69, 21, 255);
constexpr engine::Color4B kBannerColour(89, 89, 89, 255);
constexpr engine::Color4B kMoveLabelOutline(0, 0, 0, 125);
constexpr engine::Size kShadowOffset(0.0f, -1.0f);

GameModel* model() {
    return GameModel::getInstance();
}

GameDataService* player() {
    return GameDataService::getGameInstance();
}

engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* gamePicture(const char* name) {
    return picture(std::string(kImagePrefix) + name);
}

// A button keeps its place and handlers when its picture is missing: it is then an empty picture.
engine::NineSliceSprite* buttonPicture(const char* name) {
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(std::string(kImagePrefix) + name);
    return background ? background : engine::createObject<engine::NineSliceSprite>();
}

engine::ControlButton* pictureButton(const char* name) {
    return engine::ControlButton::create(buttonPicture(name));
}

engine::Label* fontLabel(const std::string& key, int size, const engine::Color4B& colour) {
    return UIResMgr::creatFontLabel(key, size, 0, colour, white_color, 0, shadow_color, kShadowOffset);
}

// A label keeps its text settings and takes the current language's font.
void useLanguageFont(engine::Label* label) {
    if (!label) {
        return;
    }
    engine::FontConfig font = label->getFontConfig();
    font.fontFilePath = LocalizedMgr::getFont();
    label->setFontConfig(font);
}

std::string roundTitle(int round) {
    return fmt::format("{0} {1}", LocalizedMgr::getLocalizedString("round_title"), round);
}

int stageTarget(const int (&table)[2], int index) {
    return index >= 0 && index < 2 ? table[index] : 0;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// The badge of a prop button at that point of it, with its count (0 until the counts are shown).
engine::Label* addBadge(engine::ControlButton* button, const engine::Vec2& at, engine::Sprite*& badge) {
    badge = gamePicture("tishi.png");
    badge->setPosition(at);
    button->addChild(badge);
    engine::Label* count =
        UIResMgr::creatStringLabel("0", 30, 0, white_color, white_color, 0, shadow_color, kShadowOffset);
    count->setPosition(centreOf(badge));
    badge->addChild(count);
    return count;
}

}  // namespace

GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    GameModel* game = model();
    game->initGameData();
    window_ = engine::Director::getInstance()->getWinSize();
    tutorial_ = game->getShouldGuide();
    challenge_ = game->getIsChallenge();
    activityMode_ = game->getIsActivityMode();

    background_ = ZTBgLayer::layerWithFile(ZTUtilities::getBgName());
    if (background_) {
        refreshBg();
        addChild(background_, 0);
    }
    bars_ = GameUILayer::create();
    bars_->setVisible(!tutorial_);
    addChild(bars_, 20);

    initPropBtns();
    initTopStageLevel();
    initTopStageTimer();
    initTopScoreTarget();
    initCollectTargetBar();

    effects_ = GameAnimLayer::create();
    addChild(effects_, 30);

    // The board lies between the bars.
    const engine::Rect topRect = bars_->getTopUIRect();
    const engine::Rect bottomRect = bars_->getBottomRect();
    float top = topRect.getMinY();
    float bottom = bottomRect.getMaxY();
    if (tutorial_) {
        top -= 60.0f;
        bottom = addButton_->getPositionY() + addButton_->getContentSize().height + 10.0f + 310.0f + 20.0f;
    } else {
        top -= 113.0f;
        bottom += 10.0f;
    }
    const engine::Size cell = game->getNumberCubeSize();
    const float scale = window_.width * 0.96f / static_cast<float>(game->getColCfg()) / cell.width;
    if (!tutorial_ && cell.height > 0.0f) {
        game->setResizePageRow(static_cast<int>(std::floor((top - bottom) / (scale * cell.height))));
    }
    board_ = GameMapLayer::create();
    addChild(board_, 10);
    bars_->setGameMapLayer(board_);
    board_->setScale(scale);
    const engine::Size content = board_->getContentSize();
    board_->setPosition((window_.width - content.width) / 2.0f,
                        bottom + (top - bottom - content.height) / 2.0f);

    touchGuard_ = ZTUI::ZTPopLayer::create();
    touchGuard_->setIsSelfDismiss(false);
    touchGuard_->setVisible(false);
    addChild(touchGuard_, 40);

    initTopLeftStageProgress();
    dealOrRestore(topRect.getMinY());

    progressBar_->updateRound();
    updateTopLeftStageProgress();
    if (tutorial_) {
        addButton_->setPositionY(board_->getGuideBottomTipsMinY() - 60.0f);
    }
    if (ZTUtilities::IsTestMode(testswitch::kGameTest)) {
        testInfo_ = GameTestInfoLayer::create();
        addChild(testInfo_, 30);
        initTestButtons(bottomRect.getMaxY());
    }
    if (ZTUtilities::ShouldShowAD(ADType::Banner)) {
        QXAD::showBanner(false, QXAD::getToken(1, player()->getPlayTimes() + 2));
    } else {
        QXAD::hideBanner();
    }
    if (ZTUtilities::bShouldCacheMore()) {
        initMoreGame();
    }
    return true;
}

void GameScene::dealOrRestore(float topMinY) {
    if (tutorial_) {
        engine::Label* skip = fontLabel("button_skip", 30, kSkipColour);
        skip->setOutline(white_color, 2);
        engine::LabelMenuItem* item =
            engine::LabelMenuItem::create(skip, [this](engine::Ref* sender) { createGuideSkipTips(sender); });
        item->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        item->setPosition(30.0f, topMinY + 45.0f);
        skipMenu_ = engine::Menu::create({item});
        skipMenu_->setPosition(0.0f, 0.0f);
        effects_->addChild(skipMenu_);
        guideTitle_ = fontLabel("guide_title1_0", 40, kDarkBrown);
        guideTitle_->setPosition(window_.width / 2.0f, topMinY);
        effects_->addChild(guideTitle_);
        board_->initMap(1);
        return;
    }
    if (challenge_) {
        board_->initMap(2);
        return;
    }
    if (activityMode_ && ActivityManager::instance()->getType() == 0) {
        board_->initMap(0);
        return;
    }
    // A normal or ranking-match game goes on from its saved game: a stored JSON object. Anything else
    // stored there is not a saved game; a fresh board is dealt and the text stays until the first save.
    rapidjson::Document document;
    SavedGame::parse(SavedGame::storedText(), document);
    if (document.IsObject()) {
        restored_ = true;
        restoreGame(document);
        checkGameOver();
        return;
    }
    board_->initMap(0);
}

void GameScene::initPropBtns() {
    GameModel* game = model();
    const engine::Rect bottomRect = bars_->getBottomRect();

    addButton_ = pictureButton("daoju_jia.png");
    addButton_->setPosition(bottomRect.size.width / 2.0f,
                            ZTUtilities::GetBannerAndSafeHeight(false) + bottomRect.size.height / 2.0f);
    addButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnAddNumberClick(sender, event); });
    addButton_->setVisible(!tutorial_ && (!game->isCollectMode() || game->isCollectTargetScore()));
    addChild(addButton_, kButtonZ);
    const engine::Size addSize = addButton_->getContentSize();
    addCount_ = addBadge(addButton_, engine::Vec2(addSize.width - 13.0f, addSize.height - 13.0f), addBadge_);

    tipsButton_ = pictureButton("daoju_dengpao.png");
    tipsButton_->setPosition(bars_->getBottomLeftWorldPos() + engine::Vec2(25.0f, 25.0f));
    tipsButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnTipsClick(sender, event); });
    tipsButton_->setVisible(!tutorial_);
    addChild(tipsButton_, kButtonZ + 1);
    const engine::Size tipsSize = tipsButton_->getContentSize();
    tipsCount_ =
        addBadge(tipsButton_, engine::Vec2(tipsSize.width - 48.0f, tipsSize.height - 30.0f), tipsBadge_);
    tipsPlus_ = pictureButton("addProp.png");
    tipsPlus_->setPosition(tipsBadge_->getPosition());
    tipsPlus_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnTipsClick(sender, event); });
    tipsButton_->addChild(tipsPlus_, 1);

    addTipSign_ = gamePicture("paizi.png");
    addTipSign_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    const engine::Size sign = addTipSign_->getContentSize();
    const engine::Size addPicture = addButton_->getContentSize();
    addTipSign_->setPosition(addButton_->getPosition() +
                             engine::Vec2(0.0f, addPicture.height / 2.0f + 10.0f));
    addTipSign_->setVisible(false);
    addChild(addTipSign_, 41);
    addTipText_ = UIResMgr::creatFontLabel("help_tips", 30, static_cast<int>(sign.width * 0.91f), kSignColour,
                                           white_color, 0, shadow_color, kShadowOffset);
    addTipText_->setPosition(sign.width / 2.0f, sign.height - 90.0f);
    ZTUtilities::ScaleNodeHV(addTipText_, sign.width * 0.91f, 160.0f);
    addTipSign_->addChild(addTipText_);
}

void GameScene::initTopStageLevel() {
    GameModel* game = model();
    progressBar_ = ScoreProgressBar::create();
    const float height = progressBar_->getContentSize().height;
    progressBar_->setPosition(window_.width / 2.0f, bars_->getTopUIRect().getMinY() - height / 2.0f - 30.0f);
    progressBar_->setVisible(!tutorial_ && !game->isCollectLeafOrBubble() && !game->isCollectTargetScore());
    addChild(progressBar_, kButtonZ);
}

void GameScene::initTopStageTimer() {
    timerPanel_ = engine::Node::create();
    timerPanel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    timerPanel_->setContentSize(engine::Size(150.0f, 80.0f));
    timerPanel_->setPosition(window_.width - 150.0f, progressBar_->getPositionY() - 40.0f);
    timerPanel_->setVisible(false);
    addChild(timerPanel_, kButtonZ);
    timerTitle_ = UIResMgr::creatFontLabel("stat_time_title", 30, 0, kTimerColour, black_color, 1,
                                           shadow_color, kShadowOffset);
    timerTitle_->setPosition(75.0f, 60.0f);
    ZTUtils::ScaleLabel(timerTitle_, 150.0f);
    timerPanel_->addChild(timerTitle_);
    timerText_ =
        UIResMgr::creatStringLabel("00:00", 30, 0, kTimerColour, black_color, 1, shadow_color, kShadowOffset);
    timerText_->setPosition(75.0f, 20.0f);
    timerPanel_->addChild(timerText_);
}

void GameScene::initTopScoreTarget() {
    GameModel* game = model();
    if (!game->isCollectTargetScore() && !game->getIsScoreTargetStage()) {
        return;
    }
    const std::string frameName = std::string(kImagePrefix) + "dikuang.png";
    engine::ClippingNode* clip = engine::ClippingNode::create(picture(frameName));
    scoreTargetClip_ = clip;
    scoreTargetFrame_ = picture(frameName);
    const engine::Size frame = scoreTargetFrame_->getContentSize();
    clip->setPosition(window_.width / 2.0f, bars_->getTopUIRect().getMinY() - frame.height / 2.0f - 20.0f);
    clip->addChild(scoreTargetFrame_);
    addChild(clip, kButtonZ);

    // Below the frame's centre until the start tip has flown its number in.
    scoreTargetPanel_ = engine::Node::create();
    scoreTargetPanel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scoreTargetPanel_->setContentSize(frame);
    scoreTargetPanel_->setPosition(0.0f, -frame.height / 2.0f);
    clip->addChild(scoreTargetPanel_, 1);
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = 24.0f;
    scoreTargetTitle_ =
        engine::Label::createWithFont(font, LocalizedMgr::getLocalizedString("finish_targetscore"));
    scoreTargetTitle_->setTextColor(kBrown);
    scoreTargetTitle_->setOutline(black_color, 1);
    ZTUtils::ScaleLabel(scoreTargetTitle_, frame.width * 0.9f);
    scoreTargetTitle_->setPosition(frame.width / 2.0f, frame.height * 0.74f);
    scoreTargetPanel_->addChild(scoreTargetTitle_);
    const int target = game->getIsScoreTargetStage()
                           ? stageTarget(kStageScoreTargets, player()->getScoreTargetIndex())
                           : game->getChallengeTarget();
    engine::Label* number = UIResMgr::creatStringLabel(std::to_string(target), 36, 0, kDarkBrown, white_color,
                                                       0, engine::Color4B(0, 0, 0, 200), kShadowOffset);
    number->setShadow(engine::Color4B(0, 0, 0, 200), kShadowOffset, 0);
    number->setPosition(frame.width / 2.0f, frame.height * 0.27f);
    scoreTargetPanel_->addChild(number);

    scoreTargetEffect_ =
        engine::SkeletonNode::create("spines/kolibo/xx.json", "spines/kolibo/xx.atlas", 1.0f);
    scoreTargetEffect_->setPosition(clip->getPosition());
    scoreTargetEffect_->setVisible(false);
    addChild(scoreTargetEffect_, kButtonZ + 1);
}

void GameScene::initCollectTargetBar() {
    GameModel* game = model();
    if (!game->isCollectLeafOrBubble()) {
        return;
    }
    collectBar_ = gamePicture("dikuang.png");
    const engine::Size bar = collectBar_->getContentSize();
    collectBar_->setPosition(window_.width / 2.0f,
                             bars_->getTopUIRect().getMinY() - bar.height / 2.0f - 20.0f);
    addChild(collectBar_, kButtonZ);
    collectIcon_ = game->getChallengeIconAni(0);
    if (!collectIcon_) {
        collectIcon_ = engine::SkeletonNode::create(nullptr);
    }
    collectIcon_->setPosition(bar.width / 2.0f, bar.height * 0.67f);
    collectIcon_->setScale(0.5f);
    collectBar_->addChild(collectIcon_);
    collectCount_ = UIResMgr::creatStringLabel(fmt::format("0/{}", game->getChallengeTarget()), 26, 0, kBrown,
                                               white_color, 0, shadow_color, kShadowOffset);
    collectCount_->setPosition(bar.width / 2.0f, bar.height * 0.22f);
    collectBar_->addChild(collectCount_);
}

void GameScene::initTopLeftStageProgress() {
    // Only stage-target games have it; it shows once their opening tip has closed.
    if (!model()->getIsStageTargetStage()) {
        return;
    }
    stageProgress_ = fontLabel("", 30, kBrown);
    stageProgress_->setPosition(progressBar_->getPosition());
    stageProgress_->setVisible(false);
    addChild(stageProgress_, kButtonZ);
}

void GameScene::initTestButtons(float bottomTop) {
    const struct {
        const char* text;
        float x;
        void (GameScene::*handler)(engine::Ref*, engine::ControlEvent);
    } buttons[] = {{"FastPass", 50.0f, &GameScene::onFastPassBtnClick},
                   {"NextLevel", 150.0f, &GameScene::onBtnNextLevel},
                   {"AllSet1", 250.0f, &GameScene::onBtnAllSetOne}};
    for (const auto& spec : buttons) {
        engine::Label* title = engine::Label::createWithSystemFont(spec.text, UIResMgr::kSystemFont, 18.0f);
        engine::ControlButton* button = engine::ControlButton::create(title, buttonPicture("blueBar.png"));
        button->setPosition(spec.x, bottomTop + 30.0f);
        auto handler = spec.handler;
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                               (this->*handler)(sender, event);
                           });
        addChild(button, kButtonZ);
        if (handler == &GameScene::onFastPassBtnClick) {
            fastPassButton_ = button;
        } else if (handler == &GameScene::onBtnNextLevel) {
            nextLevelButton_ = button;
        }
    }
}

// --- Entering and leaving ------------------------------------------------------------------------------

void GameScene::onEnter() {
    engine::Scene::onEnter();
    installObservers();
    scheduleUpdate();
    GameInterface::GetInstance()->setDelegate(this);
    if (!model()->getIsGameStart()) {
        gameStart();
    }
}

void GameScene::onExit() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::CustomListener* listener : customListeners_) {
        dispatcher->removeListener(listener);
    }
    customListeners_.clear();
    unscheduleUpdate();
    GameInterface* game = GameInterface::GetInstance();
    if (game->getDelegate() == static_cast<GameDelegate*>(this)) {
        game->setDelegate(nullptr);
    }
    // The observers go with the subscriptions kept until this exit.
    engine::Scene::onExit();
}

void GameScene::installObservers() {
    using Handler = void (GameScene::*)(void*);
    const struct {
        const char* name;
        Handler handler;
    } observers[] = {
        {EVENT_DIALOG_POP, &GameScene::onDialogPopEvent},
        {EVENT_DIALOG_CLOSE, &GameScene::onDialogCloseEvent},
        {EVENT_CHANGE_BG, &GameScene::onChangeBgEvent},
        {NOTIFICATION_ALLTASKEND_CHANGE, &GameScene::allTaskDisplayFinish},
        {EVENT_CHANGE_LANGUAGE, &GameScene::onRefreshLanguageEvent},
        {boardnotifications::kMergeStart, &GameScene::onMergeNumberStart},
        {boardnotifications::kMergeEnd, &GameScene::onMergeNumberEnd},
        {boardnotifications::kInitMap, &GameScene::onInitMapNotice},
        {GAME_SCORE_FACTOR_RISE_NEW_CLOSE, &GameScene::onScoreFactorsRiseClosed},
        {GameScoreTargetTipLayer::kClosedNotification, &GameScene::onGameScoreTargetLayerColsed},
        {boardnotifications::kShakeAdd, &GameScene::onNoticeGameShakeAdd},
        {NOTICE_GAME_GUIDE_SKIP, &GameScene::onNoticeSkipGameGuide},
        {boardnotifications::kShakeTips, &GameScene::onNoticeGameTipsShake},
    };
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const auto& observer : observers) {
        const Handler handler = observer.handler;
        keepUntilExit(
            centre->subscribe(observer.name, [this, handler](void* object) { (this->*handler)(object); }));
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    customListeners_.push_back(dispatcher->addCustomListener(
        GAME_SHOW_BONUS_LAYER, [this](engine::CustomEvent*) { onShowBonusEvent(); }));
    customListeners_.push_back(dispatcher->addCustomListener(
        GAME_GIFT_CD_BOX_END, [this](engine::CustomEvent*) { onGiftCDBoxEndEvent(); }));
}

void GameScene::update(float dt) {
    GameModel* game = model();
    secondAccumulator_ += dt;
    if (game->getIsOperateStart() && !game->getIsGameOver() && openDialogs_ <= 0) {
        game->setPlayTime(game->getPlayTime() + dt);
    }
    if (secondAccumulator_ >= 1.0f && !game->getIsGameOver()) {
        const double now = nimbo::Sta::getTimeSinceEpoch();
        const double stamped = game->getBreakTouchTimer();
        if (stamped > 0.0 && now - stamped > kInputWatchdogSeconds) {
            game->setBreakTouchCount(0);
            game->setBreakTouchTimer(0.0);
        }
    }
    if (secondAccumulator_ >= 1.0f) {
        secondAccumulator_ = 0.0f;
    }
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ -= dt;
        if (addTipCountdown_ < 0.0f) {
            addTipCountdown_ = -1.0f;
            showAddNumberTips();
        }
    }
}

// --- The start ---------------------------------------------------------------------------------------

void GameScene::gameStart() {
    model()->gameStart();
    board_->onGameStart();
    updateLeftPropCnt();
    if (tutorial_ || bars_->getIsGiftCDBox()) {
        return;
    }
    scheduleOnce([this](float) { showGameStartAnim(); }, 0.3f, "_ShowGameStartAnim");
}

void GameScene::showGameStartAnim() {
    GameModel* game = model();
    if (tutorial_) {
        showCellsIn(0.0f);
    } else if (game->getIsScoreTargetStage() || game->isCollectTargetScore() ||
               game->getIsStageTargetStage()) {
        showGameScoreTagetTip(true);
    } else {
        showMapStartAni();
    }
}

void GameScene::showMapStartAni() {
    if (challenge_ || !restored_) {
        showCellsIn(0.0f);
    }
}

void GameScene::onGameStartAniEnd() {
    showCellsIn(0.0f);
}

void GameScene::showCellsIn(float delay) {
    board_->showInitAni(board_->getAllCubes(1), delay);
}

void GameScene::refreshBg() {}

void GameScene::initMoreGame() {}

void GameScene::onChangeBgEvent(void*) {
    refreshBg();
    board_->onRefreshBg();
}

void GameScene::onInitMapNotice(void*) {
    progressBar_->updateProgress();
}

// --- A move's aftermath -----------------------------------------------------------------------------

void GameScene::onMergeNumberStart(void*) {
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ = -1.0f;
    }
}

void GameScene::onMergeNumberEnd(void* payload) {
    if (!payload) {
        return;
    }
    const MapMergeEndData move = *static_cast<const MapMergeEndData*>(payload);
    GameModel* game = model();
    game->addOperateTimes();
    if (!tutorial_) {
        player()->addTodayMergeNumberCount(2);
    }
    const bool leafOrBubble = game->isCollectLeafOrBubble();
    const bool targetScore = game->isCollectTargetScore();
    const bool scoreTargetStage = game->getIsScoreTargetStage();
    const bool stageTargetStage = game->getIsStageTargetStage();
    if (tutorial_) {
        onGuideNext();
        return;
    }
    const engine::Vec2 second(move.secondX, move.secondY);
    if (leafOrBubble) {
        const std::vector<engine::Vec2> starts = aftermath::collectFlightStarts(move);
        if (!starts.empty()) {
            const engine::Vec2 target = collectIcon_->convertToWorldSpace(engine::Vec2());
            engine::WeakPtr<GameScene> self(this);
            effects_->showCollectChallenge(starts, target, [self] {
                if (GameScene* scene = self.get()) {
                    scene->updateChallengeTargetBar();
                }
            });
        }
    } else {
        if (!targetScore) {
            progressBar_->updateProgress();
        }
        effects_->flyScore(second, static_cast<int>(move.points), 0.0f, nullptr);
        game->addScore(move.points);
        bars_->updateScore(aftermath::scoreCountUpSeconds(move.points));
    }
    const bool newRound = checkStageLevelUp(false);
    SaveGameData();

    const bool noRowsDeleted = move.deletedRows < 1;
    if (game->getCollectType() != kCollectNone) {
        if (!game->getIsGameWin() && newRound) {
            progressBar_->updateRound();
            showCellsIn(0.5f);
        }
        checkGameOver();
        if (newRound) {
            return;
        }
    } else {
        const engine::Vec2 at = aftermath::labelPosition(second, window_.width, board_->getPositionY());
        if (scoreTargetStage) {
            const bool best = checkBreakBestScore(at, noRowsDeleted);
            if (checkScoreTargetComplete()) {
                return;
            }
            if (newRound) {
                progressBar_->updateRound();
                showCellsIn(0.5f);
            }
            if (!best && checkCombo(at, move.comboKind, noRowsDeleted)) {
                SaveGameData();
            }
            checkGameOver();
            if (newRound) {
                return;
            }
        } else {
            if (stageTargetStage) {
                if (newRound) {
                    updateTopLeftStageProgress();
                }
                if (game->getIsGameWin()) {
                    showGameScoreTagetTip(false);
                    return;
                }
            }
            // The round flow makes these tests once its banner has shown.
            if (newRound) {
                return;
            }
            const bool best = checkBreakBestScore(at, noRowsDeleted);
            if (!best && checkCombo(at, move.comboKind, noRowsDeleted)) {
                SaveGameData();
            }
            checkGameOver();
        }
    }
    if (aftermath::prizeButtonDue(*game) && ZTUtilities::shouldShowBouns(true)) {
        game->setBoxStatus(2);
        prizeCloseCall(false, 0);
    }
}

bool GameScene::checkBreakBestScore(const engine::Vec2& at, bool noRowsDeleted) {
    GameModel* game = model();
    const bool broken = game->updateBestScore();
    if (broken) {
        player()->addBreakBestByType(game->getBreakBestScoreType());
        showMoveLabel(at, game->getBreakBestImgPath(), game->getBreakBestShowString(), false, noRowsDeleted);
    }
    bars_->updateScore(0.0f);
    return broken;
}

bool GameScene::checkCombo(const engine::Vec2& at, int kind, bool noRowsDeleted) {
    const std::string text = board_->getMergeComboStr(kind);
    if (text.empty() || !aftermath::claimCombo(*model(), kind)) {
        return false;
    }
    showMoveLabel(at, std::string(kImagePrefix) + "bestScore/2.png", LocalizedMgr::getLocalizedString(text),
                  true, noRowsDeleted);
    return true;
}

void GameScene::showMoveLabel(const engine::Vec2& at, const std::string& pictureName, const std::string& text,
                              bool fast, bool withSound) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(effects_->convertToNodeSpace(at));
    effects_->addChild(holder);
    engine::SkeletonNode* glow = engine::SkeletonNode::create("spines/tfbg.json", "spines/tfbg.atlas", 1.0f);
    glow->playAnimation(0, "animation", true);
    holder->addChild(glow, 2);
    engine::Sprite* plate = picture(pictureName);
    holder->addChild(plate, 1);
    const engine::Size size = plate->getContentSize();
    engine::Label* label = UIResMgr::creatStringLabel(text, 34, 0, white_color, kMoveLabelOutline, 2,
                                                      shadow_color, kShadowOffset);
    label->setPosition(size.width / 2.0f, size.height / 2.0f + 5.0f);
    ZTUtils::ScaleLabel(label, size.width * 0.7f);
    plate->addChild(label);

    // The best-score label's timings, and the combo label's faster ones.
    const float grow = fast ? 0.15f : 0.2f;
    const float settle = fast ? 0.08f : 0.1f;
    const float rise = fast ? 0.2f : 0.3f;
    const float drop = fast ? 0.05f : 0.15f;
    const float hold = fast ? 0.4f : 0.6f;
    const float swell = fast ? 0.08f : 0.1f;
    const float vanish = fast ? 0.15f : 0.2f;
    holder->runAction(
        engine::Sequence::create({engine::ScaleTo::create(grow, 1.1f), engine::ScaleTo::create(settle, 1.0f),
                                  engine::MoveBy::create(rise, engine::Vec2(0.0f, 60.0f)),
                                  engine::MoveBy::create(drop, engine::Vec2(0.0f, -10.0f)),
                                  engine::Delay::create(hold), engine::ScaleTo::create(swell, 1.2f),
                                  engine::ScaleTo::create(vanish, 0.0f), engine::RemoveSelf::create()}));
    if (withSound) {
        ZTUtilities::playEffect("sound/cmbo.wav");
    }
}

void GameScene::updateChallengeTargetBar() {
    if (!collectCount_) {
        return;
    }
    useLanguageFont(collectCount_);
    collectCount_->setText(
        fmt::format("{}/{}", model()->getCollectedChallenge(), model()->getChallengeTarget()));
}

// --- Rounds -------------------------------------------------------------------------------------------

bool GameScene::checkStageLevelUp(bool quiet) {
    GameModel* game = model();
    if (!board_->checkMapEmpty()) {
        return false;
    }
    const bool wonNow = rounds::advanceRound(*game);
    board_->initMap(challenge_ ? 2 : 0);
    game->setLeftAddCnt(rounds::roundAdditions(*game));
    updateLeftPropCnt();
    if (rounds::roundGreets(*game, wonNow, quiet)) {
        lockInput();
        scheduleOnce(
            [this](float) {
                showLevelStageDone();
                unlockInput();
            },
            1.3f, "_ShowScoreFactorRiseNew");
    }
    rounds::rearmCombos(*game);
    if (testInfo_) {
        testInfo_->updateMapLib();
    }
    return true;
}

void GameScene::showLevelStageDone() {
    GameModel* game = model();
    engine::Node* container = engine::Node::create();
    container->setPosition(window_.width / 2.0f, window_.height / 2.0f);
    addChild(container, 10);
    ZTUtilities::playEffect("sound/congratulate.mp3");

    engine::SkeletonNode* burst =
        engine::SkeletonNode::create("spines/jibai.json", "spines/jibai.atlas", 1.0f);
    burst->playAnimation(0, "animation", false);
    container->addChild(burst);
    auto fadeIn = [](engine::Node* node) {
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(0);
        node->runAction(
            engine::Sequence::create({engine::Delay::create(0.3f), engine::FadeIn::create(0.5f)}));
    };
    engine::Label* congratulation = UIResMgr::creatFontLabel("target_congtrats", 45, 0, kCongratulationColour,
                                                             white_color, 0, shadow_color, kShadowOffset);
    congratulation->removeOutline();
    congratulation->setPositionY(240.0f);
    container->addChild(congratulation);
    fadeIn(congratulation);
    const int newRound = game->getStageLevel();
    engine::Label* roundDone = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("target_round_tips"), newRound - 1), 45, 0,
        kCongratulationColour, white_color, 0, shadow_color, kShadowOffset);
    roundDone->removeOutline();
    ZTUtils::ScaleLabel(roundDone, 360.0f);
    container->addChild(roundDone);
    fadeIn(roundDone);

    const int coins = rounds::roundCoins(newRound);
    player()->setCurrentCoins(player()->getCurrentCoins() + coins, false, rounds::kRoundCoinReason,
                              rounds::roundCoinSubReason(*game));
    engine::Node* coinRow = engine::Node::create();
    coinRow->setPositionY(-200.0f);
    container->addChild(coinRow);
    engine::Sprite* coin = picture("UI/start/jinbi.png");
    coin->setPositionX(-50.0f);
    coinRow->addChild(coin);
    engine::Label* amount = UIResMgr::creatStringLabel(fmt::format("+{}", coins), 65, 0, white_color,
                                                       kMoveLabelOutline, 2, shadow_color, kShadowOffset);
    amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    amount->setPositionX(5.0f);
    coinRow->addChild(amount);
    fadeIn(coinRow);

    const engine::Vec2 from = container->convertToWorldSpace(coinRow->getPosition());
    const engine::Vec2 to = GameInterface::GetInstance()->GetTopGemIconPos();
    lockInput();
    engine::WeakPtr<GameScene> self(this);
    engine::Node* containerRef = container;
    container->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Delay::create(1.5f), engine::ScaleTo::create(0.5f, 0.8f)}),
         engine::Call::create([self, containerRef, coins, from, to] {
             ZTUtilities::DoCloseDialogAnim(
                 containerRef,
                 [self, coins, from, to] {
                     ZTUtilities::flyGemsToTop(coins, from, to, "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, true,
                                               15, 50.0f, 30.0f);
                     GameScene* scene = self.get();
                     if (!scene) {
                         return;
                     }
                     scene->runAction(engine::Sequence::create(
                         {engine::Delay::create(2.0f), engine::Call::create([self] {
                              if (GameScene* live = self.get()) {
                                  engine::NotificationCenter::getInstance()->postNotification(
                                      GAME_SCORE_FACTOR_RISE_NEW_CLOSE);
                                  live->unlockInput();
                              }
                          })}));
                 },
                 0.3f, false);
         })}));
}

void GameScene::onScoreFactorsRiseClosed(void*) {
    const float boardTop = board_->getWorldPosition().y;
    const engine::Vec2 anchor(window_.width / 2.0f,
                              boardTop + board_->getContentSize().height * board_->getScale() * 0.55f);
    engine::SkeletonNode* ribbon =
        engine::SkeletonNode::create("spines/caitiao.json", "spines/caitiao.atlas", 1.0f);
    ribbon->setPosition(effects_->convertToNodeSpace(anchor));
    effects_->addChild(ribbon);
    engine::WeakPtr<engine::SkeletonNode> ribbonRef(ribbon);
    ribbon->setCompletionListener([ribbonRef](int, const std::string&) {
        if (engine::SkeletonNode* node = ribbonRef.get()) {
            node->runAction(
                engine::Sequence::create({engine::Delay::create(0.01f), engine::RemoveSelf::create()}));
        }
    });
    ribbon->playAnimation(0, "caidai", false);

    engine::Label* banner =
        UIResMgr::creatStringLabel(roundTitle(model()->getStageLevel()), 22, 0, kBannerColour, white_color, 0,
                                   shadow_color, kShadowOffset);
    banner->setScale(0.0f);
    banner->setPosition(effects_->convertToNodeSpace(anchor + engine::Vec2(0.0f, 80.0f)));
    effects_->addChild(banner);
    lockInput();
    const engine::Vec2 target = effects_->convertToNodeSpace(progressBar_->getWorldPosition());
    engine::WeakPtr<GameScene> self(this);
    banner->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 2.0f), engine::Delay::create(0.5f),
         engine::Spawn::create({engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.3f, 1.0f)}),
         engine::Call::create([self] {
             GameScene* scene = self.get();
             if (!scene) {
                 return;
             }
             scene->progressBar_->updateRound();
             scene->showCellsIn(0.0f);
             scene->unlockInput();
             scene->checkBreakBestScore(
                 engine::Vec2(scene->window_.width / 2.0f, scene->window_.height / 2.0f), true);
             if (!scene->checkScoreTargetComplete()) {
                 scene->checkGameOver();
             }
         }),
         engine::RemoveSelf::create()}));
    ZTUtilities::playEffect("sound/new_level.mp3");
}

void GameScene::updateTopStageLevel() {
    model()->setMergeCount(0);
    model()->setCreateCubeCount(0);
}

void GameScene::lockInput() {
    model()->addBreakTouchCount();
}

void GameScene::unlockInput() {
    model()->subBreakTouchCount();
}

// --- Targets, the tutorial and the language ----------------------------------------------------------------

void GameScene::showGameScoreTagetTip(bool start) {
    GameModel* game = model();
    engine::Vec2 point = scoreTargetFrame_ ? scoreTargetFrame_->getWorldPosition()
                                           : engine::Vec2(window_.width / 2.0f, window_.height / 2.0f);
    int target = 0;
    if (game->getIsScoreTargetStage()) {
        target = stageTarget(kStageScoreTargets, player()->getScoreTargetIndex());
    } else if (game->isCollectTargetScore()) {
        target = game->getChallengeTarget();
    } else if (game->getIsStageTargetStage()) {
        target = stageTarget(kStageRoundTargets, player()->getStageTargetIndex());
        if (stageProgress_) {
            point = stageProgress_->getWorldPosition();
        }
    } else {
        target = static_cast<int>(player()->getGameBestScoreByType(kBestScoreAllTime));
        player()->setShowCommonStageTarget(true);
    }
    if (GameScoreTargetTipLayer* tip = GameScoreTargetTipLayer::create(target, start, point)) {
        addChild(tip, kDialogZ);
    }
}

void GameScene::onGameScoreTargetLayerColsed(void* object) {
    if (!object) {
        return;
    }
    if (!*static_cast<bool*>(object)) {
        DoGameOver();
        return;
    }
    if (model()->getIsStageTargetStage()) {
        if (stageProgress_) {
            stageProgress_->setVisible(true);
            stageProgress_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.1f),
                                                                engine::ScaleTo::create(0.05f, 0.9f),
                                                                engine::ScaleTo::create(0.05f, 1.0f)}));
        }
    } else {
        if (scoreTargetPanel_) {
            scoreTargetPanel_->stopAllActions();
            scoreTargetPanel_->runAction(engine::MoveTo::create(0.3f, engine::Vec2()));
        }
        if (scoreTargetEffect_) {
            scoreTargetEffect_->setVisible(true);
            scoreTargetEffect_->playAnimation(0, "1", false);
        }
    }
    showMapStartAni();
}

bool GameScene::checkScoreTargetComplete() {
    GameModel* game = model();
    if (!game->getIsScoreTargetStage()) {
        return false;
    }
    if (game->getScore() <
        static_cast<float>(stageTarget(kStageScoreTargets, player()->getScoreTargetIndex()))) {
        return false;
    }
    game->setIsGameWin(true);
    game->setIsGameOver(true);
    showGameScoreTagetTip(false);
    return true;
}

void GameScene::updateTopLeftStageProgress() {
    if (!stageProgress_) {
        return;
    }
    stageProgress_->setText(fmt::format("{} {}/{}", LocalizedMgr::getLocalizedString("round_title"),
                                        model()->getStageLevel() - 1, model()->getGameStageTargetNum()));
}

void GameScene::onGuideNext() {
    GameModel* game = model();
    const int index = game->getGuideIndex();
    int step = game->getGuideStep();
    if (index == 0) {
        step += 1;
    }
    game->setGuideStep(step);
    board_->onGuideNext(index, step);
    if (index == 0 && step == 6) {
        addButton_->setScale(0.0f);
        addButton_->setOpacity(0);
        addButton_->setVisible(true);
        addButton_->setPositionX(bars_->getBottomRect().size.width / 2.0f);
        addButton_->runAction(engine::Spawn::create(
            {engine::FadeIn::create(0.4f), engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.2f),
                                                                     engine::ScaleTo::create(0.1f, 0.8f),
                                                                     engine::ScaleTo::create(0.1f, 1.0f)})}));
        effects_->showFingerClickAnim(addButton_->getWorldPosition(), 1.0f);
    }
    game->TaEventGuide(2);
}

void GameScene::refreshLanguage() {
    bars_->refreshLanguage();
    board_->refreshLanguage();
    progressBar_->updateRound();
    if (scoreTargetTitle_) {
        useLanguageFont(scoreTargetTitle_);
        scoreTargetTitle_->setText(LocalizedMgr::getLocalizedString("finish_targetscore"));
        ZTUtils::ScaleLabel(scoreTargetTitle_, scoreTargetFrame_->getContentSize().width * 0.9f);
    }
    const engine::Size sign = addTipSign_->getContentSize();
    useLanguageFont(addTipText_);
    addTipText_->setText(LocalizedMgr::getLocalizedString("help_tips"));
    ZTUtilities::ScaleNodeHV(addTipText_, sign.width * 0.91f, 160.0f);
    useLanguageFont(timerTitle_);
    timerTitle_->setText(LocalizedMgr::getLocalizedString("stat_time_title"));
    ZTUtils::ScaleLabel(timerTitle_, timerPanel_->getContentSize().width);
    useLanguageFont(stageProgress_);
    updateTopLeftStageProgress();
    if (guideTitle_) {
        useLanguageFont(guideTitle_);
        guideTitle_->setText(LocalizedMgr::getLocalizedString("guide_title1_0"));
    }
}

// --- Props, the saved game and the end --------------------------------------------------------------

void GameScene::updateLeftPropCnt() {
    addCount_->setText(std::to_string(model()->getLeftAddCnt()));
    tipsCount_->setText(std::to_string(player()->getGamePropTipsNum()));
}

void GameScene::showAddNumberTips() {}

void GameScene::restoreGame(const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return;
    }
    SavedGame::readModel(document, *model());
    board_->restoreGame(document);
    bars_->updateScore(0.0f);
    progressBar_->updateRound();
}

void GameScene::checkGameOver() {
    GameModel* game = model();
    const bool won = game->getIsGameWin();
    const bool pair = board_->isMapCanMerge();
    if (won || (game->getLeftAddCnt() < 1 && !pair)) {
        game->setIsGameOver(true);
        lockInput();
        scheduleOnce(
            [this](float) {
                GameModel* over = model();
                if (!over->getIsGameWin()) {
                    over->setIsGameOver(true);
                }
                DoGameOver();
                unlockInput();
            },
            0.5f, "_processGameOver");
        return;
    }
    if (!pair) {
        if (addTipCountdown_ < 0.0f) {
            showAddNumberTips();
        }
        return;
    }
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ = -1.0f;
    }
}

void GameScene::ClearGameData(bool force) {
    GameInterface::GetInstance()->ClearGameData(force);
}

void GameScene::SaveGameData() {}

void GameScene::DoReborn() {}

void GameScene::DoGameOver() {
    touchGuard_->setVisible(true);
}

engine::Vec2 GameScene::GetTopGemIconPos() {
    return bars_->getCoinIconWorldPos();
}

engine::Vec2 GameScene::GetBonusIconPos() {
    return bars_->getBonusBtnWorldPos();
}

engine::Vec2 GameScene::getBagWorldPos() {
    return bars_->getBagWorldPos();
}

void GameScene::onGuidePraiseClosed() {
    model()->gameOver();
    UI_Creator::createHallScene(1);
}

void GameScene::CloseCall(bool, bool showInterstitial) {
    interstitialAfterChest_ = showInterstitial;
}

void GameScene::FinishStartPlay(bool) {}

void GameScene::starGetFinishCall(const engine::Vec2&) {}

void GameScene::LevelUpSuccess() {}

void GameScene::RewardEndShow() {}

void GameScene::FinishChallengeCloseCall(int) {}

void GameScene::onUIBestLayerClosed() {}

void GameScene::onBestScroeCupLayerClose() {
    checkGameOver();
}

void GameScene::onBuyChangeCntEnd(bool) {}

void GameScene::onRewardChangeCntVByVideo() {}

void GameScene::prizeCloseCall(bool, int) {}

// --- Observers of the props, the tutorial's skip and the end ----------------------------------------------

void GameScene::allTaskDisplayFinish(void*) {}

void GameScene::onShowBonusEvent() {}

void GameScene::onNoticeGameShakeAdd(void* object) {
    if (model()->getLeftAddCnt() < 1 || addTipShowing_) {
        return;
    }
    addButton_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.15f, 0.8f),
                                  engine::ScaleTo::create(0.1f, 1.0f)}));
    if (!object || *static_cast<bool*>(object)) {
        ZTUtilities::playEffect("sound/btnAdd.wav");
    }
}

void GameScene::onNoticeGameTipsShake(void* object) {
    constexpr int kShakeTag = 1000;
    tipsButton_->stopActionByTag(kShakeTag);
    tipsButton_->setScale(1.0f);
    if (!object || !*static_cast<bool*>(object) || addTipShowing_) {
        return;
    }
    engine::Action* shake = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.15f, 0.8f),
                                  engine::ScaleTo::create(0.1f, 1.0f), engine::Delay::create(2.0f)}));
    shake->setTag(kShakeTag);
    tipsButton_->runAction(shake);
    player()->setBtnTipsShakeTimes(player()->getBtnTipsShakeTimes() + 1);
}

void GameScene::onNoticeSkipGameGuide(void*) {
    if (guideSkipped_) {
        return;
    }
    guideSkipped_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    player()->setBestScore(45);
    player()->setDailyBestScore(45, false);
    model()->setGuideIndex(2);
    onGuidePraiseClosed();
}

void GameScene::createGuideSkipTips(engine::Ref*) {}

void GameScene::onBtnAddNumberClick(engine::Ref*, engine::ControlEvent) {}

void GameScene::onBtnTipsClick(engine::Ref*, engine::ControlEvent) {}

void GameScene::onFastPassBtnClick(engine::Ref*, engine::ControlEvent) {
    GameModel* game = model();
    if (!game->canOperator()) {
        return;
    }
    if (game->isCollectMode()) {
        game->setIsGameWin(true);
        game->setCollectedChallenge(game->getChallengeTarget());
    }
    if (game->getIsScoreTargetStage()) {
        game->setScore(static_cast<float>(stageTarget(kStageScoreTargets, player()->getScoreTargetIndex())));
        checkScoreTargetComplete();
        return;
    }
    game->setLeftAddCnt(0);
    updateLeftPropCnt();
    if (!game->getIsGameWin()) {
        game->setIsGameOver(true);
    }
    DoGameOver();
}

void GameScene::onBtnNextLevel(engine::Ref*, engine::ControlEvent) {
    GameModel* game = model();
    if (!game->canOperator()) {
        return;
    }
    engine::ControlButton* button = nextLevelButton_;
    button->setEnabled(false);
    button->runAction(engine::Sequence::create(
        {engine::Delay::create(2.0f), engine::Call::create([button] { button->setEnabled(true); })}));
    board_->clearAllCubes();
    const int points = game->getStageLevel() * 300;
    if (game->isCollectTargetScore()) {
        game->setCollectedChallenge(game->getCollectedChallenge() + points);
    }
    game->setScore(game->getScore() + static_cast<float>(points));
    game->setMergeCount(0);
    game->setCreateCubeCount(0);
    checkStageLevelUp(true);
    bars_->updateScore(0.6f);
    showCellsIn(0.5f);
    progressBar_->updateRound();
}

void GameScene::onBtnAllSetOne(engine::Ref*, engine::ControlEvent) {
    if (model()->canOperator()) {
        board_->testAllSetOne();
    }
}
