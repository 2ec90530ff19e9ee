#include "ingame/GameUILayer.h"

#include <algorithm>
#include <string>

#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kTopHeight = 136.0f;
constexpr float kBottomHeight = 153.0f;
// Scores from here on are shown at once, in their short form.
constexpr int kCountedScores = 10000;
constexpr float kScoreWidth = 140.0f;
constexpr float kScoreScale = 0.7f;
constexpr int kHighestLevel = 800;
constexpr int kPostcardActivity = 0;
constexpr float kStyleSeconds = 0.3f;
constexpr int kDialogZ = 198;

void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) {
        scene->addChild(node, kDialogZ);
    }
}

engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// A node's box in its parent's space.
engine::Rect rectOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 at = node->getPosition();
    return engine::Rect(at.x - (1.0f - anchor.x) * size.width, at.y - (1.0f - anchor.y) * size.height,
                        size.width, size.height);
}

}  // namespace

GameUILayer* GameUILayer::create() {
    return engine::createObject<GameUILayer>();
}

bool GameUILayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Every game starts from the day's resets and the level its stored experience has earned.
    ZTUtilities::ClearDailyData();
    ZTUtilities::aotuoLevelUp();
    buildTopBar();
    buildBottomBar();

    const engine::Rect top = getTopUIRect();
    bag_ = picture(std::string(kImagePrefix) + "dikuang_2.png");
    bag_->setOpacity(0);
    const engine::Size bag = bag_->getContentSize();
    bag_->setPosition(bag.width / 2.0f + 10.0f, top.getMinY() - bag.height / 2.0f + 20.0f);
    bag_->setVisible(false);
    addChild(bag_, 5);

    bonusButton_ = engine::ControlButton::create(
        engine::NineSliceSprite::create(std::string(kImagePrefix) + "cao1.png"));
    const engine::Size bonus = bonusButton_->getContentSize();
    bonusButton_->setPosition(bonus.width / 2.0f + 5.0f, top.getMinY() - bonus.height / 2.0f - 30.0f);
    bonusButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBonusBtnClick(sender, event); });
    bonusButton_->setVisible(false);
    addChild(bonusButton_, 0);
    buildSettleBar();
    return true;
}

void GameUILayer::buildTopBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    topNode_ = engine::Node::create();
    topNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    topNode_->setContentSize(engine::Size(visible.width, kTopHeight));
    topNode_->setPosition(visible.width / 2.0f,
                          visible.height - kTopHeight / 2.0f - ZTUtilities::GetSafeHeightTop());
    addChild(topNode_, 1);

    engine::Sprite* background = engine::Sprite::create();
    if (engine::NineSliceSprite* bar =
            engine::NineSliceSprite::create(std::string(kImagePrefix) + "dingbar.png")) {
        bar->setPreferredSize(engine::Size(visible.width, bar->getContentSize().height));
        background = bar;
    }
    background->setPosition(visible.width / 2.0f, 60.0f);
    topNode_->addChild(background);
    const float width = visible.width;
    const float height = background->getContentSize().height;

    // The current score: in normal games, and on every target-score board.
    GameModel* game = GameModel::getInstance();
    const bool titled = game->getIsChallenge() || game->isPostCardActivity();
    if (!titled || game->isCollectTargetScore()) {
        scoreLabel_ = ZTUtilities::font_score(kOVImageLabelFiles, kOVImageLabelCenter);
        if (scoreLabel_) {
            scoreLabel_->setText("0");
            scoreLabel_->setPosition(width / 2.0f - 10.0f, height / 2.0f - 12.0f);
            background->addChild(scoreLabel_, 1);
        }
    }

    backButton_ = engine::ControlButton::create(
        engine::NineSliceSprite::create(std::string(kImagePrefix) + "fanhui.png"));
    backButton_->setPosition(75.0f, height / 2.0f + 6.0f);
    backButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBackBtnClick(sender, event); });
    background->addChild(backButton_, 3);

    engine::Sprite* coinBar = picture("UI/start/jb_ditiao.png");
    const engine::Size natural = coinBar->getContentSize();
    coinBar->setContentSize(engine::Size(230.0f, 61.0f));
    coinBar->setPosition(width - natural.width / 2.0f - 45.0f, height / 2.0f + 6.0f);
    background->addChild(coinBar);
    coinIcon_ = picture("UI/start/jinbi.png");
    coinIcon_->setPosition(25.0f, natural.height / 2.0f + 1.0f);
    coinBar->addChild(coinIcon_);
    coinCount_ = UIResMgr::creatStringLabel("0", 30, 0, white_color, outline_color, 2, shadow_color,
                                            engine::Size(0.0f, -1.0f));
    coinCount_->setPosition(natural.width / 2.0f, natural.height / 2.0f);
    coinBar->addChild(coinCount_);
}

void GameUILayer::buildBottomBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    bottomNode_ = engine::Node::create();
    bottomNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bottomNode_->setContentSize(engine::Size(visible.width, kBottomHeight));
    bottomNode_->setPosition(visible.width / 2.0f,
                             ZTUtilities::GetBannerAndSafeHeight(false) + kBottomHeight / 2.0f);
    addChild(bottomNode_, 1);

    engine::Sprite* left = picture(std::string(kImagePrefix) + "dibanS.png");
    left->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    left->setPosition(0.0f, kBottomHeight / 2.0f);
    bottomNode_->addChild(left);

    freeVideoContainer_ = picture(std::string(kImagePrefix) + "cao1.png");
    const engine::Size container = freeVideoContainer_->getContentSize();
    freeVideoContainer_->setOpacity(0);
    freeVideoContainer_->setScale(1.3f);
    freeVideoContainer_->setPosition(container.width / 2.0f, container.height / 2.0f);
    left->addChild(freeVideoContainer_);

    freeVideoHolder_ = engine::Node::create();
    freeVideoHolder_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    freeVideoHolder_->setContentSize(container);
    freeVideoHolder_->setPosition(container.width / 2.0f + 2.0f, container.height / 2.0f - 10.0f);
    freeVideoHolder_->setVisible(false);
    freeVideoContainer_->addChild(freeVideoHolder_);
}

void GameUILayer::onEnter() {
    engine::Layer::onEnter();
    keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(gamenotifications::kCoinsChanged,
                                                                       [this](void*) { updateCoins(); }));
    updateScore(0.0f);
    updateCoins();
}

engine::Rect GameUILayer::getTopUIRect() const {
    return rectOf(topNode_);
}

engine::Rect GameUILayer::getBottomRect() const {
    return rectOf(bottomNode_);
}

engine::Vec2 GameUILayer::getBottomLeftWorldPos() const {
    return freeVideoContainer_->convertToWorldSpace(freeVideoHolder_->getPosition());
}

engine::Vec2 GameUILayer::getCoinIconWorldPos() const {
    const engine::Size size = coinIcon_->getContentSize();
    return coinIcon_->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

engine::Vec2 GameUILayer::getBagWorldPos() const {
    return convertToWorldSpace(bag_->getPosition());
}

engine::Vec2 GameUILayer::getBonusBtnWorldPos() const {
    const engine::Size size = freeVideoHolder_->getContentSize();
    return freeVideoHolder_->convertToWorldSpace(
        engine::Vec2(size.width / 2.0f - 18.0f, size.height / 2.0f + 16.0f));
}

void GameUILayer::updateScore(float seconds) {
    if (!scoreLabel_) {
        return;
    }
    const int score = safenumbers::toInt(GameModel::getInstance()->getScore());
    const std::string text = ZTUtilities::getScoreString(score, false);
    scoreLabel_->setText(text.c_str(), score < kCountedScores ? seconds : 0.0f);
    ZTUtils::ScaleLabel(scoreLabel_, kScoreWidth);
    scoreLabel_->setScale(std::min(scoreLabel_->getScale(), kScoreScale));
}

void GameUILayer::updateCoins() {
    coinCount_->setText(std::to_string(GameDataService::getGameInstance()->getCurrentCoins()));
}

void GameUILayer::buildSettleBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    settleNode_ = engine::Node::create();
    settleNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    settleNode_->setContentSize(engine::Size(visible.width, kTopHeight));
    settleNode_->setPosition(visible.width / 2.0f, visible.height + kTopHeight / 2.0f);
    settleNode_->setVisible(false);
    addChild(settleNode_, 2);
    settleLevel_ = UIResMgr::creatStringLabel("LV.0", 24, 0, white_color, outline_color, 0, shadow_color,
                                              engine::Size(0.0f, -1.0f));
    settleLevel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    settleLevel_->setPosition(130.0f, 90.0f);
    settleNode_->addChild(settleLevel_, 3);
    engine::Sprite* back = picture("UI/start/dt_hz_jindut2.png");
    back->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    back->setPosition(130.0f, 47.0f);
    settleNode_->addChild(back, 2);
    expBar_ = engine::ProgressTimer::create(picture("UI/start/dt_hz_jindut1.png"));
    expBar_->setType(engine::ProgressTimer::Type::Bar);
    expBar_->setMidpoint(engine::Vec2(0.0f, 1.0f));
    expBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    const engine::Size bar = back->getContentSize();
    expBar_->setPosition(bar.width / 2.0f, bar.height / 2.0f);
    back->addChild(expBar_);
    updateLevelAndExp(0, 0.0f);
}

void GameUILayer::switchUIStyle(int style, std::function<void()> done) {
    style_ = style;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float settled = visible.height - kTopHeight / 2.0f - ZTUtilities::GetSafeHeightTop();
    const bool settle = style == kSettleStyle;
    settleNode_->setVisible(true);
    settleNode_->runAction(engine::MoveTo::create(
        kStyleSeconds,
        engine::Vec2(visible.width / 2.0f, settle ? settled : visible.height + kTopHeight / 2.0f)));
    topNode_->runAction(engine::MoveTo::create(
        kStyleSeconds,
        engine::Vec2(visible.width / 2.0f, settle ? visible.height + kTopHeight / 2.0f : settled)));
    const float bottom = ZTUtilities::GetBannerAndSafeHeight(false) + kBottomHeight / 2.0f;
    bottomNode_->runAction(engine::MoveTo::create(
        kStyleSeconds, engine::Vec2(visible.width / 2.0f, settle ? -kBottomHeight : bottom)));
    if (done) {
        runAction(engine::Sequence::create(
            {engine::Delay::create(kStyleSeconds + 0.4f), engine::Call::create([done] { done(); })}));
    }
}

void GameUILayer::updateLevelAndExp(int level, float) {
    GameDataService* player = GameDataService::getGameInstance();
    if (level < 1) {
        level = player->getPlayerLevel();
    }
    if (level > kHighestLevel) {
        return;
    }
    settleLevel_->setText("LV." + std::to_string(level));
    const int need = ZTUtilities::getUpgradeNeedEx(level + 1);
    const float share =
        need > 0 ? static_cast<float>(player->getExperUpdateNum()) * 100.0f / static_cast<float>(need)
                 : 100.0f;
    expBar_->setPercentage(std::min(share, 100.0f));
}

void GameUILayer::rewardExp(int exp, std::function<void()> arrived, std::function<void(int)> levels) {
    levelUpCallback_ = std::move(levels);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 target = settleLevel_->convertToWorldSpace(engine::Vec2());
    ZTUtilities::flyGemsToTop(exp, engine::Vec2(visible.width / 2.0f, visible.height / 2.0f), target,
                              LocalizedMgr::getLocalizedFile("UI/start/exp.png"), 0.0f, 0.4f, 0.65f, false,
                              15, 50.0f, 30.0f);
    runAction(engine::Sequence::create({engine::Delay::create(1.5f), engine::Call::create([this, arrived] {
                                            if (arrived) {
                                                arrived();
                                            }
                                            onExpFlyEnd();
                                        })}));
}

void GameUILayer::onExpFlyEnd() {
    GameDataService* player = GameDataService::getGameInstance();
    const int level = player->getPlayerLevel();
    int experience = player->getExperUpdateNum();
    int need = ZTUtilities::getUpgradeNeedEx(level + 1);
    int gained = 0;
    if (level < kHighestLevel) {
        while (need > 0 && experience >= need) {
            experience -= need;
            need = ZTUtilities::getUpgradeNeedEx(level + gained + 2);
            ++gained;
        }
    }
    const float start = expBar_->getPercentage();
    const float final =
        need > 0 ? static_cast<float>(experience) * 100.0f / static_cast<float>(need) : 100.0f;
    auto doneStep = engine::Call::create([this, gained] {
        if (levelUpCallback_) {
            levelUpCallback_(gained);
        }
    });
    if (gained == 0) {
        expBar_->runAction(engine::Sequence::create(
            {engine::ProgressTo::create(std::max(final - start, 0.0f) / 100.0f, final), doneStep}));
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::ProgressTo::create((100.0f - start) / 100.0f, 100.0f));
    steps.push_back(engine::Call::create([this, level] { updateLevelAndExp(level + 1, 0.0f); }));
    for (int j = 1; j < gained; ++j) {
        if (level + j > kHighestLevel) {
            continue;
        }
        steps.push_back(engine::ProgressTo::create(0.0f, 0.0f));
        steps.push_back(engine::ProgressTo::create(1.0f, 100.0f));
        steps.push_back(engine::Call::create([this, level, j] { updateLevelAndExp(level + j + 1, 0.0f); }));
    }
    steps.push_back(engine::ProgressTo::create(0.0f, 0.0f));
    steps.push_back(engine::ProgressTo::create(final / 100.0f, final));
    steps.push_back(doneStep);
    expBar_->runAction(engine::Sequence::create(steps));
}

void GameUILayer::showBonus() {
    if (showingBonus_) {
        return;
    }
    showingBonus_ = true;
    bonusButton_->setScale(0.0f);
    bonusButton_->runAction(
        engine::Sequence::create({engine::Show::create(), engine::ScaleTo::create(0.3f, 1.0f)}));
}

void GameUILayer::hideBonus() {
    if (!showingBonus_) {
        return;
    }
    showingBonus_ = false;
    bonusButton_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.0f), engine::Hide::create()}));
}

void GameUILayer::showAddGem() {
    addToRunningScene(UI_Creator::createFreeCoinsDialog(8, -1, engine::Vec2()));
}

void GameUILayer::onBonusBtnClick(engine::Ref*, engine::ControlEvent) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(GAME_SHOW_BONUS_LAYER);
    ZTUtilities::playEffect("sound/button.mp3");
}

void GameUILayer::onBackBtnClick(engine::Ref*, engine::ControlEvent) {
    GameModel* game = GameModel::getInstance();
    if (!game->canOperator()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    GameInterface::GetInstance()->SaveGameData();
    if (game->getIsActivityMode() && ActivityManager::instance()->getType() == kPostcardActivity) {
        addToRunningScene(UI_PostcardDialog::create(false, true));
    } else if (game->getIsChallenge() && ZTUtilities::bNeedAutoPopDaily()) {
        engine::Node* calendar = UI_Creator::createDailyChallenge();
        if (auto* daily = dynamic_cast<UI_DailyChallengeScene*>(calendar)) {
            daily->setIsFinshPop(true);
        }
        addToRunningScene(calendar);
    } else {
        UI_Creator::createHallScene(1);
    }
    game->TAEventGameFinish(kGameEndHome);
}
