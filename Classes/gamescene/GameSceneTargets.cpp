// The game scene's targets (the score and round targets and their tips), the tutorial's steps and the
// change of language.

#include "gamescene/GameScene.h"

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/GameScoreTargetTipLayer.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "ingame/GuideFinishLayer.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

// --- Targets, the tutorial and the language ----------------------------------------------------------------

void GameScene::showGameScoreTagetTip(bool start) {
    GameModel* game = model();
    // World coordinates, because the tip is a separate layer; the middle of the window serves when
    // there is no score frame.
    engine::Vec2 point = scoreTargetFrame_ ? scoreTargetFrame_->getWorldPosition()
                                           : engine::Vec2(window_.width / 2.0f, window_.height / 2.0f);
    int target = 0;
    // The first mode that matches decides the number. GameScoreTargetTipLayer::init reads the same
    // three flags from the model to choose its wording, so the two must agree on the modes.
    if (game->getIsScoreTargetStage()) {
        target = stageTarget(kStageScoreTargets, player()->getScoreTargetIndex());
    } else if (game->isCollectTargetScore()) {
        target = game->getChallengeTarget();
    } else if (game->getIsStageTargetStage()) {
        // In a round game the tip builds its text from getGameStageTargetNum() and does not print
        // this number. The point matters more: it moves to stageProgress_, where the text will
        // land.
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

// Expects a pointer to the tip's start flag: false means the congratulation is over and the game
// ends, true means play is about to begin. The flag is read at once and the pointer is not kept.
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
            // The pop takes 0.25 s in all and has to finish at 1.0, since its last step is what
            // restores the normal size.
            stageProgress_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.1f),
                                                                engine::ScaleTo::create(0.05f, 0.9f),
                                                                engine::ScaleTo::create(0.05f, 1.0f)}));
        }
    } else {
        if (scoreTargetPanel_) {
            // An earlier move is stopped first, so that two actions do not pull the panel to
            // different places.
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
    // Reaching the target exactly is enough: with a target of 1000, a score of 999 goes on and
    // 1000 wins.
    if (game->getScore() <
        static_cast<float>(stageTarget(kStageScoreTargets, player()->getScoreTargetIndex()))) {
        return false;
    }
    // Both flags are set before the tip appears. The tip is made with start false, so on closing
    // it posts false, the value that onGameScoreTargetLayerColsed answers with DoGameOver().
    game->setIsGameWin(true);
    game->setIsGameOver(true);
    showGameScoreTagetTip(false);
    return true;
}

void GameScene::updateTopLeftStageProgress() {
    if (!stageProgress_) {
        return;
    }
    // The current round is still being played, so it is not counted: at level 3 with a target of 5
    // the label ends in "2/5".
    stageProgress_->setText(fmt::format("{} {}/{}", LocalizedMgr::getLocalizedString("round_title"),
                                        model()->getStageLevel() - 1, model()->getGameStageTargetNum()));
}

// Moves the tutorial on by one step, but only for guide index 0; for other indexes the step is
// stored back unchanged and the board is still told.
void GameScene::onGuideNext() {
    GameModel* game = model();
    const int index = game->getGuideIndex();
    int step = game->getGuideStep();
    if (index == 0) {
        // Tested before the step is raised: a call at step 8 only moves to 9, and the call at step
        // 9 adds the finish layer.
        if (step > 8) {
            if (GuideFinishLayer* finish = GuideFinishLayer::create()) {
                addChild(finish, kDialogZ);
            }
        }
        step += 1;
    }
    game->setGuideStep(step);
    board_->onGuideNext(index, step);
    // The step is already raised here, so this runs on the move from 5 to 6.
    if (index == 0 && step == 6) {
        addButton_->setScale(0.0f);
        addButton_->setOpacity(0);
        addButton_->setVisible(true);
        addButton_->setPositionX(bars_->getBottomRect().size.width / 2.0f);
        // The fade and the three scale steps both take 0.4 s, so the button is fully opaque just
        // as it settles at its normal size.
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
        // Font, then text, then scaling: the fit depends on the width of the new words in the new
        // font, so it has to come last.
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
