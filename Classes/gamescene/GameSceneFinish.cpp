// The game scene's finish flow: the small board, the experience, the post-game tasks, the result layer
// and what follows it (the end chest, the next game or the way back).

#include "gamescene/GameScene.h"

#include <string>

#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakPtr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/SmallBoardCard.h"
#include "hall/UI_ExitLayer.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UITaskFinishInterPlay.h"
#include "postgame/UITaskMgr.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_FinishLayer.h"
#include "remote/VoGameConfig.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

namespace {

// Compared with the activity manager's type in FinishStartPlay, where a match opens the postcard
// dialog in place of the next game.
constexpr int kPostcardActivity = 0;
// Experience is capped only at exactly this level, in onRewardExpEnd.
constexpr int kHighestLevel = 800;

// The coins of the end-of-game chest's video, already credited by the chest: only their flight.
constexpr int kChestCoins = 180;
constexpr engine::Color4B kCongratsColour(179, 64, 62, 255);

}  // namespace

// --- The finish flow ----------------------------------------------------------------------------------

void GameScene::startFinishProcess() {
    // Both routes reach rewardExp, and the longer one shows the small board first. Challenges, won
    // or lost, and wins outside the postcard activity take the short route. An ordinary loss or a
    // postcard win takes the long one.
    GameModel* game = model();
    if (challenge_ || (game->getIsGameWin() && !game->isPostCardActivity())) {
        scheduleOnce([this](float) { rewardExp(); }, 0.6f, "_RewardExp");
    } else {
        scheduleOnce([this](float) { showSmallMap(); }, 0.05f, "_ShowSmallMap");
    }
}

// Builds a picture of the finished board from the rows still held by board_, so the board may be
// hidden by now but must not have been refilled. holdThenRewardExp then takes over the container.
void GameScene::showSmallMap() {
    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    container->setPosition(window_.width / 2.0f, window_.height / 2.0f);
    addChild(container, 10);
    engine::Sprite* card = SmallBoardCard::create(SmallBoardCard::topRows(*board_));
    const engine::Size size = card->getContentSize();
    // Giving the container the card's size, with its anchor in the middle, lets the children use
    // card coordinates and makes the later shrinking happen around the centre. A card of 400 by
    // 500 sits at (200, 250).
    container->setContentSize(size);
    card->setPosition(size.width / 2.0f, size.height / 2.0f);
    container->addChild(card, 1);
    GameModel* game = model();
    if (activityMode_ && game->getIsGameWin()) {
        engine::Label* congratulation = UIResMgr::creatFontLabel("target_congtrats", 50, 0, kCongratsColour,
                                                                 white_color, 0, shadow_color, kShadowOffset);
        ZTUtils::ScaleLabel(congratulation, window_.width * 0.9f);
        // Places the text above the card: with a card 500 high and a label 60 high, y is 500 + 60
        // + 20 = 580.
        congratulation->setPosition(size.width / 2.0f,
                                    size.height + congratulation->getContentSize().height + 20.0f);
        congratulation->setOpacity(0);
        congratulation->runAction(
            engine::Sequence::create({engine::Delay::create(1.0f), engine::FadeIn::create(0.5f)}));
        container->addChild(congratulation, 2);
    }
    // The glow has the lowest order, 0, so it turns behind the card at 1 and the text at 2. One
    // turn takes six seconds and repeats until the node goes.
    engine::Sprite* glow = gamePicture("guang_2.png");
    glow->setPosition(size.width / 2.0f, size.height / 2.0f);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f)));
    container->addChild(glow, 0);

    playOnce(effects_,
             effects_->convertToNodeSpace(engine::Vec2(window_.width / 2.0f, window_.height / 2.0f)),
             "spines/caidai.json", "spines/caidai.atlas", "animation");

    engine::WeakPtr<engine::Sprite> glowRef(glow);
    // The glow is hidden just before the closing animation starts. It is held weakly because this
    // runs 2.5 seconds later, when the sprite may no longer exist.
    holdThenRewardExp(container, 2.5f, [glowRef] {
        if (engine::Sprite* shownGlow = glowRef.get()) {
            shownGlow->setVisible(false);
        }
    });
}

// Shared last step of the small board and the share display: hold, run the optional beforeClose,
// play the closing animation, then start rewardExp. The action belongs to the container, so
// removing the container early also stops the flow from getting that far.
void GameScene::holdThenRewardExp(engine::Node* container, float hold, std::function<void()> beforeClose) {
    engine::WeakPtr<GameScene> self(this);
    // A spawn lasts as long as its longest member. With a hold of 2.5 seconds, the shrink to 0.8
    // fills the first half second and the rest is waiting. The container can be captured as a
    // plain pointer because the action runs on that very node.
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
    // The callback comes when the bar has finished, possibly after the scene is gone, hence the
    // weak pointer.
    bars_->rewardExp(kGameExperience, nullptr, [self](int levels) {
        GameScene* scene = self.get();
        if (!scene) {
            return;
        }
        // When a level was gained, the flow stops at the dialog and resumes through
        // LevelUpSuccess. If the dialog can't be created, it falls through to onRewardExpEnd, so
        // the game's end doesn't hang.
        if (levels > 0) {
            if (engine::Node* dialog = UI_Creator::createLevelUpDialog(scene)) {
                scene->addChild(dialog, kDialogZ);
                return;
            }
        }
        scene->onRewardExpEnd();
    });
}

// Reached directly from rewardExp when no level dialog is shown, or from LevelUpSuccess after one.
// The experience is settled here before the tasks start.
void GameScene::onRewardExpEnd() {
    bars_->updateLevelAndExp(0, 0.0f);
    GameDataService* data = player();
    const int cap = ZTUtilities::getUpgradeNeedEx(-1);
    // At the highest level there is nothing further to fill, so surplus experience is cut back:
    // 1500 with a cap of 1000 is stored as 1000.
    if (data->getExperUpdateNum() >= cap && data->getPlayerLevel() == kHighestLevel) {
        data->setExperUpdateNum(cap);
    }
    startFinishTask();
}

void GameScene::startFinishTask() {
    // The play time goes into a static member before the tasks are set up and shown, so a task
    // that reads it gets this game's time and not the previous one's.
    UITaskFinishInterPlay::gameTimer = model()->getPlayTime();
    UITaskMgr* tasks = UITaskMgr::getGameInstance();
    tasks->initTask();
    tasks->ShowTaskUI();
}

void GameScene::showFinishLayer() {
    GameModel* game = model();
    // The layer's main number is the collected count only when the game is in collect mode and
    // also has a collect type. Otherwise it is the score with its fraction dropped.
    const int shown = game->isCollectMode() && game->getCollectType() != kCollectNone
                          ? game->getCollectedChallenge()
                          : static_cast<int>(game->getScore());
    engine::Node* layer = UI_Creator::createFinishLayer(
        shown, 0, game->getBreakHistoryBest(), game->getBreakDailyBest(), game->getPlayTime(), 0.0,
        challenge_, game->getIsGameWin(), game->getChallengeYear(), game->getChallengeMonth(),
        game->getChallengeDay(), game->getChallengeTarget());
    // The cast yields null for a missing layer and for one of another type. Such a layer is still
    // shown below, but it doesn't get this scene as its delegate.
    if (auto* finish = dynamic_cast<UI_FinishLayer*>(layer)) {
        finish->setDelegate(this);
    }
    if (layer) {
        addChild(layer, kTopDialogZ);
    }
}

void GameScene::showFinishInterAD() {
    // An open exit or pause layer suppresses the ad, as does the video test switch. Returning here
    // also skips the bookkeeping in playFinishInterstitial.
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
    // Kept in a member because the chest may come in between, and RewardEndShow then runs later
    // without this argument.
    interstitialAfterChest_ = showInterstitial;
    GameDataService* data = player();
    int times = data->getEndShowRewardTimes();
    // Counts down the games left until the next chest. A stored 2 becomes 1 and no chest is
    // offered, a stored 1 becomes 0 and the chest can appear in this same call, and 0 stays 0.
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
        // With a chest on screen the flow waits for its delegate call. If none could be created,
        // RewardEndShow runs straight away, so the next game still starts.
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
    // Copied before the static flag is reset, because the copy also decides how long
    // FinishStartPlay waits. Without the reset below, the next game's end would fly the coins
    // again.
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
    // Waits 1.2 seconds when coins are flying, so that the flight can be seen, and 0.2 seconds
    // otherwise. The postcard activity is tested first and so wins over the other two ways out: a
    // new game, or a challenge's way back.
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
    // The calendar is opened over the running scene instead of replacing it with the hall. The
    // finish mark is set before the node is added, so the calendar already has it when it enters
    // the scene.
    engine::Node* calendar = UI_Creator::createDailyChallenge();
    if (auto* daily = dynamic_cast<UI_DailyChallengeScene*>(calendar)) {
        daily->setIsFinshPop(true);
    }
    ZTUtilities::addToRunningScene(calendar, kTopDialogZ);
}

void GameScene::starGetFinishCall(const engine::Vec2&) {
    // Another way into the experience step. The position passed in isn't needed.
    rewardExp();
}

void GameScene::LevelUpSuccess() {
    // Picks up the flow that rewardExp left when it opened the level dialog.
    onRewardExpEnd();
}

void GameScene::onBestScroeCupLayerClose() {
    checkGameOver();
}
