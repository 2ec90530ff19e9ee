// The game scene's props (the add and hint buttons), its saved game, and the game-over test and the
// game over.

#include "gamescene/GameScene.h"

#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "bridge/QXAD.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/BuyChangeCntDialog.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "postgame/UITaskExperMove.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

// --- Props, the saved game and the end --------------------------------------------------------------

void GameScene::updateLeftPropCnt() {
    // Redraws both prop buttons from the stored counts, so it must be called after each change to
    // either. With 0 adds the add button turns grey; with 0 hints the hint badge is replaced by
    // the plus sign.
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
    // Fitting comes after the texts are set, since a label's width depends on its digits. Each
    // label is fitted to 85 percent of its badge's width.
    ZTUtils::ScaleLabel(addCount_, addBadge_->getContentSize().width * 0.85f);
    ZTUtils::ScaleLabel(tipsCount_, tipsBadge_->getContentSize().width * 0.85f);
    tipsBadge_->setVisible(hints >= 1);
    tipsPlus_->setVisible(hints < 1);
}

// Shows the finger and sign that point at the add button. It is skipped in the tutorial, in some
// challenges, while already showing, and once the stored count of answered tips reaches 2; that
// count goes up in onBtnAddNumberClick.
void GameScene::showAddNumberTips() {
    GameModel* game = model();
    // Once the game has ended the tip would only cover the final board under the result layer.
    if (tutorial_ || game->getIsGameOver() ||
        (challenge_ && (game->isCollectLeafOrBubble() || game->isCollectFlower())) ||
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
    // The guard dims the scene at 178 of 255, about 70 percent, and the button is lifted from its
    // usual order of 20 to 41. Both are undone when the add button is pressed.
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
    // The tutorial's press spends no add and saves nothing. The button is disabled at once, so the
    // step can't be taken twice while it fades.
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
    // The tip is taken down before the count of adds is tested, so the guard never stays up when
    // there is nothing left to add.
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
        // checkGameOver shows the tip only when the countdown is below zero, so a positive value
        // holds it back for now, even if the new numbers bring no pair.
        addTipCountdown_ = 5.0f;
    }
    board_->showAddTipsLabel(false);
    if (game->getLeftAddCnt() < 1) {
        return;
    }
    board_->clearHintAnimate();
    // The new numbers land before checkGameOver looks for pairs, and the add is spent before it
    // too. Pressing with 1 left gives 0, and if the filled board still has no pair, the game ends.
    board_->addNewNumbers();
    progressBar_->updateProgress();
    game->setUseAddCnt(game->getUseAddCnt() + 1);
    game->setLeftAddCnt(game->getLeftAddCnt() - 1);
    updateLeftPropCnt();
    SaveGameData();
    checkGameOver();
    playInterAd();
}

// The same numbers, 33 and games + 2, go to the permission test and to the token. The load time
// and level are stored only when the ad is allowed, while the flag is passed on either way.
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

// Spends a hint only when one can be shown and none is already in effect.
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
    // While a hint is in effect it has been paid for, so pressing again with 0 left shows it once
    // more instead of opening the purchase dialog.
    if (tips < 1 && !game->getIsTiping()) {
        buyChangeCnt();
        return;
    }
    board_->clearMapSelect();
    board_->clearHintAnimate();
    // No pair was found, so no hint is spent. If adds remain, the add button shakes to point the
    // player there; the null argument makes that shake play its sound.
    if (!board_->showMergeTips()) {
        if (game->getLeftAddCnt() > 0) {
            onNoticeGameShakeAdd(nullptr);
        } else {
            ZTUtilities::playEffect("sound/button.mp3");
        }
        return;
    }
    // The first showing pays: 3 hints become 2 and the usage counters go up. The analytics values
    // are read afterwards, so they carry the new totals. Later showings skip this block until the
    // flag is cleared.
    if (!game->getIsTiping()) {
        data->setGamePropTipsNum(tips - 1);
        game->setUseTipsCnt(game->getUseTipsCnt() + 1);
        data->addGamePropTipsUsedTimes();
        data->addUsePropNum();
        TAData::User::SetGroup& properties = TAData::getInstance()->user.setGroup;
        properties.used_tool.setValue(data->getGamePropTipsUsedTimes());
        properties.last_tool.setValue(data->getGamePropTipsNum());
    }
    // Set after the payment test, which relies on the old value, and before the save.
    game->setIsTiping(true);
    updateLeftPropCnt();
    SaveGameData();
    ZTUtilities::playEffect("sound/btnTips.wav");
}

void GameScene::buyChangeCnt() {
    engine::Node* dialog = UI_Creator::createBuyChangeDialog(model()->getBuyChangeCnt());
    // The cast serves only to set the delegate, through which the outcome of the purchase comes
    // back; a dialog of another type is still shown.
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
        // Each button slides straight down to minus its own height, so one 100 high ends at y =
        // -100 with x unchanged.
        button->runAction(engine::MoveTo::create(
            0.3f, engine::Vec2(button->getPositionX(), -button->getContentSize().height)));
    }
}

// Lifts a button to the same order, 41, that the add tip uses; restorePropBtn brings it back to
// kButtonZ. Null is ignored by both.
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

// Anything but a JSON object is ignored and leaves the current game untouched. The model is filled
// before the board, and the score and round displays are refreshed last, when both are in place.
void GameScene::restoreGame(const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return;
    }
    SavedGame::readModel(document, *model());
    board_->restoreGame(document);
    bars_->updateScore(0.0f);
    progressBar_->updateRound();
}

// Ends the game on a win, or when no add is left and no pair can be merged. With adds left but no
// pair it may offer the add tip; with a pair it cancels a running countdown.
void GameScene::checkGameOver() {
    GameModel* game = model();
    const bool won = game->getIsGameWin();
    const bool pair = board_->isMapCanMerge();
    if (won || (game->getLeftAddCnt() < 1 && !pair)) {
        game->setIsGameOver(true);
        addTipCountdown_ = -1.0f;
        // Input is locked for the half second before the result, so the player can't change the
        // board between the decision and DoGameOver.
        lockInput();
        scheduleOnce(
            [this](float) {
                GameModel* over = model();
                // The win flag is read again when the delay is over, so the result follows the
                // state at that moment.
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
    // A pair is available again, so the waiting period is dropped. At -1 the tip may appear as
    // soon as a later check finds no pair.
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ = -1.0f;
    }
}

void GameScene::ClearGameData(bool force) {
    GameInterface::GetInstance()->ClearGameData(force);
}

void GameScene::SaveGameData() {
    GameModel* game = model();
    // A game that can't be saved returns here, which also leaves the analytics values below
    // unchanged.
    if (!SavedGame::isSavable(*game)) {
        return;
    }
    rapidjson::Document document(rapidjson::kObjectType);
    // Board and model write into one document with its own allocator, so the saved file holds both
    // halves of the same moment.
    board_->saveMapData(document, document.GetAllocator());
    SavedGame::writeModel(*game, document, document.GetAllocator());
    SaveDocToFile(document);
    if (game->getNeedTaCommonData()) {
        TAData::Common& common = TAData::getInstance()->common;
        common.last_add.setValue(game->getLeftAddCnt());
        common.last_numbers.setValue(static_cast<int>(board_->getAllCubes(1).size()));
        // The board becomes a comma-separated list in which a disabled cube counts as 0: an
        // enabled 2, a disabled cube and an enabled 5 give 2,0,5. An empty list is reported as a
        // single 0.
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
    // The revived game is counted and the board rebuilt before the save, so a restart resumes the
    // revived state.
    game->setResueCnt(game->getResueCnt() + 1);
    board_->rebornGame();
    SaveGameData();
    // With a pair on the board play goes on at once. Otherwise input stays locked for two seconds
    // before checkGameOver decides between offering the add tip and ending the game again.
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
    // The remaining numbers are counted before the model and the board are told that the game is
    // over, so the count reflects the final board.
    game->setLeftNumberNum(static_cast<int>(board_->getAllCubes(1).size()));
    game->gameOver();
    board_->onGameOver();
    if (getChildByTag(kPrizeDrawTag)) {
        removeBonusLayer();
    }
    touchGuard_->setVisible(true);
    // Each ended game, won or lost, adds 10 to both stored totals, so 250 becomes 260. The static
    // value is assigned rather than added to, and holds this game's share alone.
    UITaskExperMove::collectExperNum = kGameExperience;
    data->setExperUpdateNum(data->getExperUpdateNum() + kGameExperience);
    data->setExperNum(data->getExperNum() + kGameExperience);
    data->setBonusShowLevel(data->getBonusShowLevel() + 1);
    // A challenge leaves before ClearGameData, so finishing one doesn't clear game data here or
    // advance the stage targets below.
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
    // The stored index moves on only after a win; a lost stage keeps its target for the next try.
    if (game->getIsScoreTargetStage() && won) {
        data->setScoreTargetIndex(data->getScoreTargetIndex() + 1);
    } else if (game->getIsStageTargetStage() && won) {
        const int index = data->getStageTargetIndex();
        data->setStageTargetIndex(index + 1);
        // The index is the value from before this win. Wins at 0 and 1 record no time; from 2 on,
        // this game's play time is passed for each type from 0 to 4.
        if (index >= 2) {
            for (int type = 0; type <= 4; ++type) {
                data->setStageBestTimeByType(type, game->getPlayTime());
            }
        }
    }
    // A new best score shows its own layer first. If that layer can't be added, the flow falls
    // through to the falling blocks, so the ending still goes on.
    if (game->getBreakHistoryBest() && addBestLayer(static_cast<int>(game->getScore()))) {
        return;
    }
    showBlocksDropDown();
}
