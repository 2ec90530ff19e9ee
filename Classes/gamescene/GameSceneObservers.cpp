// The game scene's observers: the prize draw, the bought and won hints, the prop buttons' shakes, the
// tutorial's skip and the test buttons.

#include "gamescene/GameScene.h"

#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakPtr.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameGuideSkipTipsDialog.h"
#include "ingame/GameUILayer.h"
#include "ingame/GuidePraiseLayer.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

namespace {

// Handles what the scene is told by its layers, dialogs and test buttons, and turns each event
// into changes to the game model and the player's stored data, followed by a refresh of the
// buttons. The prize draw is opened once under its own tag, and its close either leaves the bonus
// on offer or flies the won hints to the hint button. Bought and video-earned hints share one path
// that adds a pack of three, redraws the counts and saves. The shakes stay quiet while the add tip
// is showing, and the test buttons act only when the model accepts input.
constexpr int kHintPack = 3;

}  // namespace

// --- Observers of the props, the tutorial's skip and the end ----------------------------------------------

void GameScene::allTaskDisplayFinish(void*) {
    showFinishLayer();
}

void GameScene::onShowBonusEvent() {
    showBonusLayer(engine::Vec2(), player()->getShowPrizeVideoLevel() < 4);
}

// The tag doubles as the guard against opening twice: while a prize draw is still a child of the
// scene, a second call does nothing.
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
    // Recorded only once the layer really exists, so a failed creation leaves the stored level as
    // it was. onShowBonusEvent compares this value with 4 to choose the guide flag.
    data->setShowPrizeVideoLevel(games);
}

// An unclaimed prize keeps the bonus visible and stores a cooldown of 2; a claimed one hides it,
// stores 1 and resets the box status. An amount below 1 skips the flight.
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
    // The flight ends later, when the scene may already be gone, so both callbacks hold a weak
    // pointer and test it before touching any member.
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
                // Without a label there is no animation to wait for, so the count on the button is
                // refreshed at once.
                scene->updateLeftPropCnt();
                return;
            }
            label->setTextWithSpace(("+" + std::to_string(amount)).c_str(), -8.0f, kOVImageLabelFiles,
                                    kOVImageLabelCenter);
            label->setScale(0.6f);
            label->setPosition(scene->effects_->convertToNodeSpace(scene->tipsButton_->getWorldPosition()));
            scene->effects_->addChild(label);
            // Rise and fade run together for half a second, then the count is refreshed, and the
            // label removes itself last. This only shows the amount; the stored number of hints is
            // not changed here.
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
    // Two counters go up: the total of packs obtained, which buyChangeCnt passes to the dialog,
    // and the one for packs paid with coins. The video path raises the same total but its own
    // second counter.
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

// The stored number goes up before the redraw and the save, so a player with 0 hints sees 3 and
// the plus sign gives way to the badge.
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
    // A null object counts as a wish for sound, as when onBtnTipsClick calls this directly; only a
    // pointer to false keeps the shake silent.
    if (!object || *static_cast<bool*>(object)) {
        ZTUtilities::playEffect("sound/btnAdd.wav");
    }
}

// Starts or stops the endless shake. Here null means stop, unlike in onNoticeGameShakeAdd.
void GameScene::onNoticeGameTipsShake(void* object) {
    constexpr int kShakeTag = 1000;
    // The old shake is stopped first so that two never run together, and the scale is reset
    // because a stop in mid-swing would leave the button too large or too small.
    tipsButton_->stopActionByTag(kShakeTag);
    tipsButton_->setScale(1.0f);
    if (!object || !*static_cast<bool*>(object) || addTipShowing_) {
        return;
    }
    // One round takes 2.35 seconds: 0.35 of swinging, then a pause of 2.
    engine::Action* shake = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.15f, 0.8f),
                                  engine::ScaleTo::create(0.1f, 1.0f), engine::Delay::create(2.0f)}));
    shake->setTag(kShakeTag);
    tipsButton_->runAction(shake);
    player()->setBtnTipsShakeTimes(player()->getBtnTipsShakeTimes() + 1);
}

void GameScene::onNoticeSkipGameGuide(void*) {
    // The flag lets the skip take effect once; a repeated notice would otherwise write the scores
    // and close the tutorial again.
    if (guideSkipped_) {
        return;
    }
    guideSkipped_ = true;
    ZTUtilities::playEffect("sound/button.mp3");
    player()->setBestScore(45);
    player()->setDailyBestScore(45, false);
    model()->setGuideIndex(2);
    // Skipping ends through the same handler as closing the praise layer, so both ways out of the
    // tutorial share one path. The guide index and the scores are set before it runs.
    onGuidePraiseClosed();
}

void GameScene::showGuidePraiseLayer(GuidePraiseLayer::PraiseType type) {
    if (GuidePraiseLayer* praise = GuidePraiseLayer::create(type)) {
        praise->setDelegate(this);
        addChild(praise, kDialogZ);
    }
}

void GameScene::createGuideSkipTips(engine::Ref*) {
    // The dialog goes onto the running scene rather than becoming a child added by this object.
    ZTUtilities::addToRunningScene(GameGuideSkipTipsDialog::create(), kDialogZ);
    TAData::SendEventButton(player()->getPlayerLevel(), TaEventBtnType::GuideSkip);
}

void GameScene::onFastPassBtnClick(engine::Ref*, engine::ControlEvent) {
    GameModel* game = model();
    if (!game->canOperator()) {
        return;
    }
    // In collect mode the win flag and the full collected count are set first, so the code below
    // treats the game as won.
    if (game->isCollectMode()) {
        game->setIsGameWin(true);
        game->setCollectedChallenge(game->getChallengeTarget());
    }
    // A score-target stage is passed by raising the score to its target, 30 or 100 in the table,
    // and letting the normal completion check take over.
    if (game->getIsScoreTargetStage()) {
        game->setScore(static_cast<float>(stageTarget(kStageScoreTargets, player()->getScoreTargetIndex())));
        checkScoreTargetComplete();
        return;
    }
    // With no adds left and no win, the game is marked as lost before DoGameOver reads the flags.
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
    // The button stays off for two seconds so that a quick second press can't skip another stage
    // while this one is changing.
    button->setEnabled(false);
    button->runAction(engine::Sequence::create(
        {engine::Delay::create(2.0f), engine::Call::create([button] { button->setEnabled(true); })}));
    board_->clearAllCubes();
    // The skipped stage is paid at 300 points per level, so level 4 gives 1200. The level is read
    // before checkStageLevelUp runs.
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
