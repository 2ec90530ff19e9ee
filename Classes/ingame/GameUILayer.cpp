#include "ingame/GameUILayer.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kTopHeight = 136.0f;
constexpr float kBottomHeight = 153.0f;
// Scores from here on are shown at once, in their short form.
constexpr int kCountedScores = 10000;
constexpr float kScoreWidth = 140.0f;
constexpr float kScoreScale = 0.7f;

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
