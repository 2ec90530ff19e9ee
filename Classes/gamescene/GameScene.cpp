#include "gamescene/GameScene.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityManager.h"
#include "analytics/TAData.h"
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
#include "daily/UI_DailyChallengeScene.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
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
#include "gamescene/SmallBoardCard.h"
#include "hall/UI_ExitLayer.h"
#include "ingame/BuyChangeCntDialog.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameGuideSkipTipsDialog.h"
#include "ingame/GameUILayer.h"
#include "ingame/GuideFinishLayer.h"
#include "ingame/GuidePraiseLayer.h"
#include "ingame/ReviveGameDialog.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UITaskExperMove.h"
#include "postgame/UITaskFinishInterPlay.h"
#include "postgame/UITaskMgr.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_BestLayer.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_FinishLayer.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kDialogZ = 99;
constexpr int kTopDialogZ = 198;
// The statistics token of the bottom banner under a game.
constexpr int kGameBannerToken = 1;
constexpr int kButtonZ = 20;
constexpr int kPrizeDrawTag = 101;
constexpr int kPostcardActivity = 0;
constexpr int kHighestLevel = 800;
// Every ended game earns this much experience.
constexpr int kGameExperience = 10;
constexpr int kHintPack = 3;
// The coins of the end-of-game chest's video, already credited by the chest: only their flight.
constexpr int kChestCoins = 180;
// How long a daily challenge's result layer stays before it closes by itself.
constexpr float kResultSeconds = 1.5f;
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
constexpr engine::Color4B kCongratsColour(179, 64, 62, 255);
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

// A skeleton animation played once on the layer, gone right after it completes.
void playOnce(engine::Node* layer, const engine::Vec2& at, const char* json, const char* atlas,
              const char* animation) {
    engine::SkeletonNode* skeleton = engine::SkeletonNode::create(json, atlas, 1.0f);
    skeleton->setPosition(at);
    layer->addChild(skeleton);
    engine::WeakPtr<engine::SkeletonNode> played(skeleton);
    skeleton->setCompletionListener([played](int, const std::string&) {
        if (engine::SkeletonNode* node = played.get()) {
            node->runAction(
                engine::Sequence::create({engine::Delay::create(0.01f), engine::RemoveSelf::create()}));
        }
    });
    skeleton->playAnimation(0, animation, false);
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
    ZTUtilities::showBannerOrHide(kGameBannerToken);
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
    // A normal or ranking-match game goes on from its saved game when there is one the rules allow; a
    // damaged one is dropped and a fresh board dealt.
    rapidjson::Document document;
    if (SavedGame::load(document)) {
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
        showMoveLabel(at, game->getBreakBestImgPath(),
                      LocalizedMgr::getLocalizedString(game->getBreakBestShowString()), false, noRowsDeleted);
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
    playOnce(effects_, effects_->convertToNodeSpace(anchor), "spines/caitiao.json", "spines/caitiao.atlas",
             "caidai");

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
        showTopTargeParticletAni();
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
        if (step > 8) {
            if (GuideFinishLayer* finish = GuideFinishLayer::create()) {
                addChild(finish, kDialogZ);
            }
        }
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
    const int left = model()->getLeftAddCnt();
    const int hints = player()->getGamePropTipsNum();
    const bool grey = left < 1;
    if (engine::NineSliceSprite* background = addButton_->getBackground(engine::ControlState::Normal)) {
        background->setState(grey ? engine::NineSliceSprite::State::Grey
                                  : engine::NineSliceSprite::State::Normal);
    }
    addBadge_->setGreyScale(grey);
    addCount_->setText(std::to_string(left));
    tipsCount_->setText(std::to_string(hints));
    ZTUtils::ScaleLabel(addCount_, addBadge_->getContentSize().width * 0.85f);
    ZTUtils::ScaleLabel(tipsCount_, tipsBadge_->getContentSize().width * 0.85f);
    tipsBadge_->setVisible(hints >= 1);
    tipsPlus_->setVisible(hints < 1);
}

void GameScene::showAddNumberTips() {
    GameModel* game = model();
    if (tutorial_ || (challenge_ && (game->isCollectLeafOrBubble() || game->isCollectFlower())) ||
        player()->getShowAddNumberTimes() > 1 || addTipShowing_) {
        return;
    }
    addTipShowing_ = true;
    board_->resetBtnTipShake();
    const engine::Size button = addButton_->getContentSize();
    ZTUtilities::addfingerTip(addButton_,
                              engine::Vec2(button.width / 2.0f - 5.0f, button.height / 2.0f + 15.0f), 0.7f);
    addTipSign_->setScale(1.0f);
    addTipSign_->setOpacity(255);
    addTipText_->setOpacity(255);
    addTipSign_->setVisible(true);
    ZTUtilities::DoAppearAnim(addTipSign_, 0.0f, 0.3f, 0.0f);
    touchGuard_->setVisible(true);
    touchGuard_->setColor(engine::Color3B(0, 0, 0));
    touchGuard_->setOpacity(178);
    addButton_->setLocalZOrder(41);
}

void GameScene::onBtnAddNumberClick(engine::Ref*, engine::ControlEvent event) {
    GameModel* game = model();
    if (event != engine::ControlEvent::TouchUpInside || !game->canOperator()) {
        return;
    }
    ZTUtilities::playEffect("sound/btnAdd.wav");
    board_->clearMapSelect();
    board_->resetBtnTipShake();
    if (tutorial_) {
        effects_->removeFingerClickAnim();
        addButton_->setEnabled(false);
        addButton_->setScale(0.3f);
        addButton_->runAction(engine::FadeOut::create(0.3f));
        board_->addNewNumbers();
        progressBar_->updateProgress();
        onGuideNext();
        return;
    }
    if (addTipShowing_) {
        addTipShowing_ = false;
        player()->setShowAddNumberTimes(player()->getShowAddNumberTimes() + 1);
        if (engine::Node* finger = addButton_->getChildByTag(100)) {
            ZTUtilities::DoVanishAnim(finger, 0.0f, 0.3f, 0.0f, true);
        }
        if (addTipSign_->isVisible()) {
            ZTUtilities::DoVanishAnim(addTipSign_, 0.0f, 0.3f, 0.0f, false);
        }
        touchGuard_->setVisible(false);
        touchGuard_->setColor(engine::Color3B(0, 0, 0));
        touchGuard_->setOpacity(0);
        addButton_->setLocalZOrder(kButtonZ);
        addTipCountdown_ = 5.0f;
    }
    board_->showAddTipsLabel(false);
    if (game->getLeftAddCnt() < 1) {
        return;
    }
    board_->clearHintAnimate();
    board_->addNewNumbers();
    progressBar_->updateProgress();
    game->setUseAddCnt(game->getUseAddCnt() + 1);
    game->setLeftAddCnt(game->getLeftAddCnt() - 1);
    updateLeftPropCnt();
    SaveGameData();
    checkGameOver();
    playInterAd();
}

void GameScene::playInterAd() {
    GameDataService* data = player();
    const int games = data->getPlayTimes();
    const bool allowed = ZTUtilities::canUseToolPlayInterAD(33, games + 2, false);
    if (allowed) {
        AdMgr::showInterstitialOnly(QXAD::getToken(33, games + 2), 0.0f);
        data->setUseToolsADLatestLoadTime(nimbo::Sta::getTimeSinceEpoch());
        data->setShowInterLevel(data->getGameStartTimes());
    }
    ZTUtilities::setShowInterAD(allowed);
}

void GameScene::onBtnTipsClick(engine::Ref*, engine::ControlEvent event) {
    GameModel* game = model();
    if (event != engine::ControlEvent::TouchUpInside || !game->canOperator()) {
        return;
    }
    board_->resetBtnTipShake();
    if (board_->isMergeTipsShowing() || addTipShowing_) {
        return;
    }
    GameDataService* data = player();
    const int tips = data->getGamePropTipsNum();
    if (tips < 1 && !game->getIsTiping()) {
        buyChangeCnt();
        return;
    }
    board_->clearMapSelect();
    board_->clearHintAnimate();
    if (!board_->showMergeTips()) {
        if (game->getLeftAddCnt() > 0) {
            onNoticeGameShakeAdd(nullptr);
        } else {
            ZTUtilities::playEffect("sound/button.mp3");
        }
        return;
    }
    if (!game->getIsTiping()) {
        data->setGamePropTipsNum(tips - 1);
        game->setUseTipsCnt(game->getUseTipsCnt() + 1);
        data->addGamePropTipsUsedTimes();
        data->addUsePropNum();
        TAData::User::SetGroup& properties = TAData::getInstance()->user.setGroup;
        properties.used_tool.setValue(data->getGamePropTipsUsedTimes());
        properties.last_tool.setValue(data->getGamePropTipsNum());
    }
    game->setIsTiping(true);
    updateLeftPropCnt();
    SaveGameData();
    ZTUtilities::playEffect("sound/btnTips.wav");
}

void GameScene::buyChangeCnt() {
    engine::Node* dialog = UI_Creator::createBuyChangeDialog(model()->getBuyChangeCnt());
    if (auto* buy = dynamic_cast<BuyChangeCntDialog*>(dialog)) {
        buy->setDelegate(this);
    }
    if (dialog) {
        addChild(dialog, kDialogZ);
    }
    ZTUtilities::playEffect("sound/button.mp3");
}

void GameScene::moveOutPropBtns() {
    for (engine::ControlButton* button : {addButton_, tipsButton_}) {
        button->runAction(engine::MoveTo::create(
            0.3f, engine::Vec2(button->getPositionX(), -button->getContentSize().height)));
    }
}

void GameScene::promotePropBtn(engine::Node* button) {
    if (button) {
        button->setLocalZOrder(41);
    }
}

void GameScene::restorePropBtn(engine::Node* button) {
    if (button) {
        button->setLocalZOrder(kButtonZ);
    }
}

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

void GameScene::SaveGameData() {
    GameModel* game = model();
    if (!SavedGame::isSavable(*game)) {
        return;
    }
    rapidjson::Document document(rapidjson::kObjectType);
    board_->saveMapData(document, document.GetAllocator());
    SavedGame::writeModel(*game, document, document.GetAllocator());
    SaveDocToFile(document);
    if (game->getNeedTaCommonData()) {
        TAData::Common& common = TAData::getInstance()->common;
        common.last_add.setValue(game->getLeftAddCnt());
        common.last_numbers.setValue(static_cast<int>(board_->getAllCubes(1).size()));
        std::string formation;
        for (const NumberCube* cube : board_->getAllCubes(0)) {
            if (!formation.empty()) {
                formation += ',';
            }
            formation += std::to_string(cube->isEnabled() ? cube->getNumber() : 0);
        }
        common.last_formation.setValue(formation.empty() ? "0" : formation);
    }
}

void GameScene::SaveDocToFile(const rapidjson::Value& document) {
    if (document.IsNull()) {
        return;
    }
    SavedGame::store(document);
}

void GameScene::gameOver() {
    if (!model()->getIsGameWin()) {
        model()->setIsGameOver(true);
    }
    DoGameOver();
}

void GameScene::DoReborn() {
    GameModel* game = model();
    game->setIsGameOver(false);
    game->setResueCnt(game->getResueCnt() + 1);
    board_->rebornGame();
    SaveGameData();
    if (board_->isMapCanMerge()) {
        return;
    }
    lockInput();
    scheduleOnce(
        [this](float) {
            checkGameOver();
            unlockInput();
        },
        2.0f, "_CheckGameOver");
}

void GameScene::DoGameOver() {
    GameModel* game = model();
    GameDataService* data = player();
    game->setLeftNumberNum(static_cast<int>(board_->getAllCubes(1).size()));
    game->gameOver();
    board_->onGameOver();
    if (getChildByTag(kPrizeDrawTag)) {
        removeBonusLayer();
    }
    touchGuard_->setVisible(true);
    UITaskExperMove::collectExperNum = kGameExperience;
    data->setExperUpdateNum(data->getExperUpdateNum() + kGameExperience);
    data->setExperNum(data->getExperNum() + kGameExperience);
    data->setBonusShowLevel(data->getBonusShowLevel() + 1);
    if (challenge_) {
        showChallengeResultLayer(game->getIsGameWin());
        return;
    }
    ClearGameData(false);
    if (game->isPostCardActivity()) {
        showBlocksDropDown();
        return;
    }
    const bool won = game->getIsGameWin();
    if (game->getIsScoreTargetStage() && won) {
        data->setScoreTargetIndex(data->getScoreTargetIndex() + 1);
    } else if (game->getIsStageTargetStage() && won) {
        const int index = data->getStageTargetIndex();
        data->setStageTargetIndex(index + 1);
        if (index >= 2) {
            for (int type = 0; type <= 4; ++type) {
                data->setStageBestTimeByType(type, game->getPlayTime());
            }
        }
    }
    if (game->getBreakHistoryBest() && addBestLayer(static_cast<int>(game->getScore()))) {
        return;
    }
    showBlocksDropDown();
}

// --- Operations no flow calls yet ---------------------------------------------------------------------

void GameScene::showRescueLayer() {
    if (ReviveGameDialog* revive = ReviveGameDialog::create(SmallBoardCard::topRows(*board_))) {
        addChild(revive, kDialogZ);
    }
    ClearGameData(false);
}

void GameScene::showFightData() {
    engine::Node* container = engine::Node::create();
    container->setPosition(window_.width / 2.0f, window_.height / 2.0f);
    addChild(container, 10);
    engine::SkeletonNode* burst =
        engine::SkeletonNode::create("spines/jibai.json", "spines/jibai.atlas", 1.0f);
    burst->playAnimation(0, "animation", false);
    container->addChild(burst);
    engine::Label* congratulation = UIResMgr::creatFontLabel("target_congtrats", 45, 0, kCongratulationColour,
                                                             white_color, 0, shadow_color, kShadowOffset);
    congratulation->removeOutline();
    congratulation->setPositionY(180.0f);
    const std::string share = fmt::format("{:.0f}%", model()->getGameFightData().first);
    engine::Label* beaten = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("win_round_tips"), share), 45, 0,
        kCongratulationColour, white_color, 0, shadow_color, kShadowOffset);
    beaten->removeOutline();
    ZTUtils::ScaleLabel(beaten, window_.width * 0.9f);
    for (engine::Node* text : std::initializer_list<engine::Node*>{congratulation, beaten}) {
        text->setOpacity(0);
        text->runAction(
            engine::Sequence::create({engine::Delay::create(0.5f), engine::FadeIn::create(0.5f)}));
        container->addChild(text);
    }
    holdThenRewardExp(container, 3.0f, nullptr);
}

void GameScene::showLevelUpLayer() {
    if (engine::Node* dialog = UI_Creator::createLevelUpDialog(this)) {
        addChild(dialog, kDialogZ);
    }
}

void GameScene::checkBreakBestScoreReward() {
    if (model()->getBreakHistoryBest()) {
        showUIBestLayer(static_cast<int>(model()->getScore()));
    }
}

void GameScene::showUIBestLayer(int score) {
    addBestLayer(score);
}

bool GameScene::addBestLayer(int score) {
    UI_BestLayer* best = UI_BestLayer::create(score);
    if (!best) {
        return false;
    }
    best->setDelegate(this);
    addChild(best, kDialogZ);
    return true;
}

void GameScene::removeBonusLayer() {
    if (engine::Node* prize = getChildByTag(kPrizeDrawTag)) {
        prize->removeFromParent();
    }
    if (!bars_->isShowingBonus()) {
        bars_->showBonus();
    }
}

void GameScene::OnSkipGuide(engine::Ref*) {
    onNoticeSkipGameGuide(nullptr);
}

void GameScene::showTopTargeParticletAni() {
    if (scoreTargetEffect_) {
        scoreTargetEffect_->setVisible(true);
        scoreTargetEffect_->playAnimation(0, "1", false);
    }
}

void GameScene::moveOutTargetBar() {
    if (collectBar_) {
        collectBar_->setVisible(false);
    }
}

void GameScene::moveOutScoreTarget() {
    if (scoreTargetClip_) {
        scoreTargetClip_->setVisible(false);
    }
}

void GameScene::moveOutTopScoreAndLevel() {
    progressBar_->setVisible(false);
}

void GameScene::showChallengeResultLayer(bool won) {
    GameModel* game = model();
    engine::Node* result =
        UI_Creator::createFinishChallengeLayer(game->getChallengeYear(), game->getChallengeMonth(),
                                               game->getChallengeDay(), nullptr, won ? 1 : 4, false, 0);
    closeAfterAWhile(result, kDialogZ, [this] { showBlocksDropDown(); });
}

void GameScene::closeAfterAWhile(engine::Node* layer, int z, std::function<void()> then) {
    if (!layer) {
        then();
        return;
    }
    addChild(layer, z);
    engine::WeakPtr<engine::Node> shown(layer);
    runAction(
        engine::Sequence::create({engine::Delay::create(kResultSeconds), engine::Call::create([shown, then] {
                                      if (engine::Node* node = shown.get()) {
                                          ZTUtilities::DoCloseDialogAnim(node, then, 0.0f, true);
                                      } else {
                                          then();
                                      }
                                  })}));
}

void GameScene::showBlocksDropDown() {
    const int games = player()->getPlayTimes();
    if (VoGameConfig::GetFinishInterDisplayType() == 3 && ZTUtilities::canPlayInterAD(16, games + 1, true)) {
        scheduleOnce([this](float) { showGameOverInterAd(); }, VoGameConfig::GetGameOverInterScheduleTime(),
                     "_GameOverInterAd");
    }
    engine::WeakPtr<GameScene> self(this);
    board_->showCubeDropDown([self] {
        if (GameScene* scene = self.get()) {
            scene->onBlocksDropDownEnd();
        }
    });
}

void GameScene::showGameOverInterAd() {
    playFinishInterstitial();
}

void GameScene::playFinishInterstitial() {
    GameDataService* data = player();
    const int games = data->getPlayTimes();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    if (QXAD::hasAd("fullscreen_0")) {
        AdMgr::showInterstitialOnly(QXAD::getToken(16, games + 1), 0.0f);
    } else if (data->getOcbInterTodayLastTimes() > 0 && OcbMgr::hasInterstitial()) {
        data->setOcbInterPlayTime(now);
        data->setOcbInterTodayLastTimes(data->getOcbInterTodayLastTimes() - 1);
        OcbMgr::showInterstitial([] {});
    }
    data->setFinishADLatestLoadTime(now);
    data->setShowInterLevel(data->getGameStartTimes());
}

void GameScene::onBlocksDropDownEnd() {
    board_->setVisible(false);
    moveOutPropBtns();
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             progressBar_, collectBar_, scoreTargetClip_, timerPanel_, stageProgress_}) {
        if (part) {
            part->setVisible(false);
        }
    }
    bars_->hideBonus();
    bars_->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    GameModel* game = model();
    if (!(challenge_ && game->getIsGameWin())) {
        startFinishProcess();
        return;
    }
    const bool firstCrown = !game->getDayHaveCrow();
    engine::Node* result = UI_Creator::createFinishChallengeLayer(
        game->getChallengeYear(), game->getChallengeMonth(), game->getChallengeDay(), this, 2, firstCrown, 0);
    if (firstCrown && result) {
        addChild(result, kDialogZ);
        return;
    }
    closeAfterAWhile(result, kDialogZ, [this] { startFinishProcess(); });
}

void GameScene::FinishChallengeCloseCall(int result) {
    if (result < 1 || result > 3) {
        startFinishProcess();
        return;
    }
    GameModel* game = model();
    closeAfterAWhile(
        UI_Creator::createFinishChallengeLayer(game->getChallengeYear(), game->getChallengeMonth(),
                                               game->getChallengeDay(), nullptr, 3, false, result),
        kTopDialogZ, [this] { startFinishProcess(); });
}

void GameScene::onUIBestLayerClosed() {
    showBlocksDropDown();
}

// --- The finish flow ----------------------------------------------------------------------------------

void GameScene::startFinishProcess() {
    GameModel* game = model();
    if (challenge_ || (game->getIsGameWin() && !game->isPostCardActivity())) {
        scheduleOnce([this](float) { rewardExp(); }, 0.6f, "_RewardExp");
    } else {
        scheduleOnce([this](float) { showSmallMap(); }, 0.05f, "_ShowSmallMap");
    }
}

void GameScene::showSmallMap() {
    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    container->setPosition(window_.width / 2.0f, window_.height / 2.0f);
    addChild(container, 10);
    engine::Sprite* card = SmallBoardCard::create(SmallBoardCard::topRows(*board_));
    const engine::Size size = card->getContentSize();
    container->setContentSize(size);
    card->setPosition(size.width / 2.0f, size.height / 2.0f);
    container->addChild(card, 1);
    GameModel* game = model();
    if (activityMode_ && game->getIsGameWin()) {
        engine::Label* congratulation = UIResMgr::creatFontLabel("target_congtrats", 50, 0, kCongratsColour,
                                                                 white_color, 0, shadow_color, kShadowOffset);
        ZTUtils::ScaleLabel(congratulation, window_.width * 0.9f);
        congratulation->setPosition(size.width / 2.0f,
                                    size.height + congratulation->getContentSize().height + 20.0f);
        congratulation->setOpacity(0);
        congratulation->runAction(
            engine::Sequence::create({engine::Delay::create(1.0f), engine::FadeIn::create(0.5f)}));
        container->addChild(congratulation, 2);
    }
    engine::Sprite* glow = gamePicture("guang_2.png");
    glow->setPosition(size.width / 2.0f, size.height / 2.0f);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f)));
    container->addChild(glow, 0);

    playOnce(effects_,
             effects_->convertToNodeSpace(engine::Vec2(window_.width / 2.0f, window_.height / 2.0f)),
             "spines/caidai.json", "spines/caidai.atlas", "animation");

    engine::WeakPtr<engine::Sprite> glowRef(glow);
    holdThenRewardExp(container, 2.5f, [glowRef] {
        if (engine::Sprite* shownGlow = glowRef.get()) {
            shownGlow->setVisible(false);
        }
    });
}

void GameScene::holdThenRewardExp(engine::Node* container, float hold, std::function<void()> beforeClose) {
    engine::WeakPtr<GameScene> self(this);
    container->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Delay::create(hold), engine::ScaleTo::create(0.5f, 0.8f)}),
         engine::Call::create([self, container, beforeClose] {
             if (beforeClose) {
                 beforeClose();
             }
             ZTUtilities::DoCloseDialogAnim(
                 container,
                 [self] {
                     if (GameScene* scene = self.get()) {
                         scene->rewardExp();
                     }
                 },
                 0.3f, false);
         })}));
}

void GameScene::rewardExp() {
    engine::WeakPtr<GameScene> self(this);
    bars_->rewardExp(kGameExperience, nullptr, [self](int levels) {
        GameScene* scene = self.get();
        if (!scene) {
            return;
        }
        if (levels > 0) {
            if (engine::Node* dialog = UI_Creator::createLevelUpDialog(scene)) {
                scene->addChild(dialog, kDialogZ);
                return;
            }
        }
        scene->onRewardExpEnd();
    });
}

void GameScene::onRewardExpEnd() {
    bars_->updateLevelAndExp(0, 0.0f);
    GameDataService* data = player();
    const int cap = ZTUtilities::getUpgradeNeedEx(-1);
    if (data->getExperUpdateNum() >= cap && data->getPlayerLevel() == kHighestLevel) {
        data->setExperUpdateNum(cap);
    }
    startFinishTask();
}

void GameScene::startFinishTask() {
    UITaskFinishInterPlay::gameTimer = model()->getPlayTime();
    UITaskMgr* tasks = UITaskMgr::getGameInstance();
    tasks->initTask();
    tasks->ShowTaskUI();
}

void GameScene::showFinishLayer() {
    GameModel* game = model();
    const int shown = game->isCollectMode() && game->getCollectType() != kCollectNone
                          ? game->getCollectedChallenge()
                          : static_cast<int>(game->getScore());
    engine::Node* layer = UI_Creator::createFinishLayer(
        shown, 0, game->getBreakHistoryBest(), game->getBreakDailyBest(), game->getPlayTime(), 0.0,
        challenge_, game->getIsGameWin(), game->getChallengeYear(), game->getChallengeMonth(),
        game->getChallengeDay(), game->getChallengeTarget());
    if (auto* finish = dynamic_cast<UI_FinishLayer*>(layer)) {
        finish->setDelegate(this);
    }
    if (layer) {
        addChild(layer, kTopDialogZ);
    }
}

void GameScene::showFinishInterAD() {
    if (ZTUtilities::IsTestMode(testswitch::kVideoTest) || UI_ExitLayer::instance ||
        UI_PauseLayer::instance) {
        return;
    }
    playFinishInterstitial();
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

void GameScene::CloseCall(bool offerChest, bool showInterstitial) {
    interstitialAfterChest_ = showInterstitial;
    GameDataService* data = player();
    int times = data->getEndShowRewardTimes();
    if (times >= 1) {
        data->setEndShowRewardTimes(times - 1);
        times -= 1;
    }
    if (times == 0 && data->getPlayTimes() >= VoGameConfig::GetFinishBoxLayerStartLevel() &&
        ZTUtilities::shouldShowBouns(false) && offerChest) {
        engine::Node* chest = UI_Creator::createEndShowReward();
        if (auto* reward = dynamic_cast<UI_EndShowReward*>(chest)) {
            reward->setDelegate(this);
        }
        if (chest) {
            ZTUtilities::addToRunningScene(chest, kTopDialogZ);
            return;
        }
    }
    RewardEndShow();
}

void GameScene::RewardEndShow() {
    if (interstitialAfterChest_) {
        showFinishInterAD();
    }
    const bool coinsFlown = UITaskStarMove::bCollectGens;
    if (coinsFlown) {
        ZTUtilities::flyGemsToTop(kChestCoins, engine::Vec2(window_.width / 2.0f, window_.height / 2.0f),
                                  bars_->getCoinIconWorldPos(), "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, true,
                                  15, 50.0f, 30.0f);
    }
    FinishStartPlay(coinsFlown);
    UITaskStarMove::bCollectGens = false;
}

void GameScene::FinishStartPlay(bool coinsFlown) {
    scheduleOnce(
        [this](float) {
            GameModel* game = model();
            if (activityMode_ && ActivityManager::instance()->getType() == kPostcardActivity) {
                ZTUtilities::addToRunningScene(UI_PostcardDialog::create(game->getIsGetActReward(), true),
                                               kTopDialogZ);
            } else if (!challenge_) {
                ZTUtilities::GoToGame();
            } else {
                challegeFinishDone();
            }
        },
        coinsFlown ? 1.2f : 0.2f, "_FinishStartPlay");
}

void GameScene::challegeFinishDone() {
    if (!ZTUtilities::bNeedAutoPopDaily()) {
        UI_Creator::createHallScene(1);
        return;
    }
    engine::Node* calendar = UI_Creator::createDailyChallenge();
    if (auto* daily = dynamic_cast<UI_DailyChallengeScene*>(calendar)) {
        daily->setIsFinshPop(true);
    }
    ZTUtilities::addToRunningScene(calendar, kTopDialogZ);
}

void GameScene::starGetFinishCall(const engine::Vec2&) {
    rewardExp();
}

void GameScene::LevelUpSuccess() {
    onRewardExpEnd();
}

void GameScene::onBestScroeCupLayerClose() {
    checkGameOver();
}

// --- Observers of the props, the tutorial's skip and the end ----------------------------------------------

void GameScene::allTaskDisplayFinish(void*) {
    showFinishLayer();
}

void GameScene::onShowBonusEvent() {
    showBonusLayer(engine::Vec2(), player()->getShowPrizeVideoLevel() < 4);
}

void GameScene::showBonusLayer(const engine::Vec2& start, bool guide) {
    if (getChildByTag(kPrizeDrawTag)) {
        return;
    }
    GameDataService* data = player();
    const int games = data->getPlayTimes();
    engine::Node* prize =
        UI_Creator::createPrizeDrawLayer(9, games + 1, this, bars_->getCoinIconWorldPos(), start, guide);
    if (!prize) {
        return;
    }
    addChild(prize, kTopDialogZ, kPrizeDrawTag);
    data->setShowPrizeVideoLevel(games);
}

void GameScene::prizeCloseCall(bool claimed, int amount) {
    if (!claimed) {
        bars_->showBonus();
        player()->setShowPrizeCd(2);
        return;
    }
    bars_->hideBonus();
    player()->setShowPrizeCd(1);
    model()->setBoxStatus(0);
    if (amount >= 1) {
        flyPrizeHints(amount);
    }
}

void GameScene::flyPrizeHints(int amount) {
    engine::WeakPtr<GameScene> self(this);
    ZTUtilities::flyBgToBag(
        engine::Vec2(window_.width / 2.0f, window_.height / 2.0f), tipsButton_->getWorldPosition(),
        "Icon/tub8.png", 0.0f, 1.0f, [self, amount] {
            GameScene* scene = self.get();
            if (!scene) {
                return;
            }
            OVImageLabelSpriteFormated* label =
                ZTUtilities::font_fly_score(kOVImageLabelFiles, kOVImageLabelCenter);
            if (!label) {
                scene->updateLeftPropCnt();
                return;
            }
            label->setTextWithSpace(("+" + std::to_string(amount)).c_str(), -8.0f, kOVImageLabelFiles,
                                    kOVImageLabelCenter);
            label->setScale(0.6f);
            label->setPosition(scene->effects_->convertToNodeSpace(scene->tipsButton_->getWorldPosition()));
            scene->effects_->addChild(label);
            label->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::MoveBy::create(0.5f, engine::Vec2(0.0f, 60.0f)),
                                        engine::FadeOut::create(0.5f)}),
                 engine::Call::create([self] {
                     if (GameScene* shown = self.get()) {
                         shown->updateLeftPropCnt();
                     }
                 }),
                 engine::RemoveSelf::create()}));
        });
}

void GameScene::onBuyChangeCntEnd(bool bought) {
    if (!bought) {
        bars_->showAddGem();
        return;
    }
    GameModel* game = model();
    game->setBuyChangeCnt(game->getBuyChangeCnt() + 1);
    game->setBuyPropTipsCoin(game->getBuyPropTipsCoin() + 1);
    addHintPack();
}

void GameScene::onRewardChangeCntVByVideo() {
    GameModel* game = model();
    game->setBuyChangeCnt(game->getBuyChangeCnt() + 1);
    game->setBuyPropTipsVideo(game->getBuyPropTipsVideo() + 1);
    addHintPack();
}

void GameScene::addHintPack() {
    player()->setGamePropTipsNum(player()->getGamePropTipsNum() + kHintPack);
    updateLeftPropCnt();
    SaveGameData();
}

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

void GameScene::showGuidePraiseLayer(GuidePraiseLayer::PraiseType type) {
    if (GuidePraiseLayer* praise = GuidePraiseLayer::create(type)) {
        praise->setDelegate(this);
        addChild(praise, kDialogZ);
    }
}

void GameScene::createGuideSkipTips(engine::Ref*) {
    ZTUtilities::addToRunningScene(GameGuideSkipTipsDialog::create(), kDialogZ);
    TAData::SendEventButton(player()->getPlayerLevel(), TaEventBtnType::GuideSkip);
}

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
