// The game scene after a game over: the challenge's result layers, the best-score layer, the cells'
// drop and the finish interstitial, and the operations no flow calls yet.

#include "gamescene/GameScene.h"

#include <string>

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TextFormat.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakPtr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/ScoreProgressBar.h"
#include "gamescene/SmallBoardCard.h"
#include "ingame/GameUILayer.h"
#include "ingame/ReviveGameDialog.h"
#include "postgame/UI_BestLayer.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

namespace {

// How long a daily challenge's result layer stays before it closes by itself.
constexpr float kResultSeconds = 1.5f;

}  // namespace

// --- Operations no flow calls yet ---------------------------------------------------------------------

void GameScene::showRescueLayer() {
    // The dialog is given the board's top rows, so it has to be built before ClearGameData runs.
    // The clearing happens even when create returns null and no dialog is shown.
    if (ReviveGameDialog* revive = ReviveGameDialog::create(SmallBoardCard::topRows(*board_))) {
        addChild(revive, kDialogZ);
    }
    ClearGameData(false);
}

// Shows the share text over a burst animation, then hands the container to holdThenRewardExp. That
// method closes it after three seconds and carries on with the experience step.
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
    // The value must already be a percentage, since only rounding is applied: 87.6 becomes "88%",
    // while a fraction such as 0.876 would show as "1%".
    const std::string share = fmt::format("{:.0f}%", model()->getGameFightData().first);
    engine::Label* beaten = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("win_round_tips"), share), 45, 0,
        kCongratulationColour, white_color, 0, shadow_color, kShadowOffset);
    beaten->removeOutline();
    ZTUtils::ScaleLabel(beaten, window_.width * 0.9f);
    // Both labels start fully transparent and wait half a second before fading in, so they are
    // readable one second in, well inside the three-second hold.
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
    // The model's flag decides whether the layer appears. The cast drops any fraction of the
    // score, so 1234.9 is shown as 1234.
    if (model()->getBreakHistoryBest()) {
        showUIBestLayer(static_cast<int>(model()->getScore()));
    }
}

void GameScene::showUIBestLayer(int score) {
    addBestLayer(score);
}

// Returns false when no layer could be created. In that case nothing will call
// onUIBestLayerClosed, so a caller that waits for the layer must continue the flow itself.
// showUIBestLayer ignores the result.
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
    // The prize layer is found by its tag and may already be gone. The bonus button is restored
    // either way, and only if it isn't showing yet, so a second call changes nothing.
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
    // The effect node is optional, and without it the call does nothing. It has to be made visible
    // before the one-shot animation, which would otherwise play unseen.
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

// The layer gets no delegate here, so the timer in closeAfterAWhile is what moves the flow on to
// the cells' drop. The fifth argument selects the kind of result: 1 for a win and 4 for a loss
// here, while the later steps of a won challenge pass 2 and 3.
void GameScene::showChallengeResultLayer(bool won) {
    GameModel* game = model();
    engine::Node* result =
        UI_Creator::createFinishChallengeLayer(game->getChallengeYear(), game->getChallengeMonth(),
                                               game->getChallengeDay(), nullptr, won ? 1 : 4, false, 0);
    closeAfterAWhile(result, kDialogZ, [this] { showBlocksDropDown(); });
}

// Makes sure that "then" is reached on every path while the scene lives: at once when there is no
// layer, after the closing animation when the layer is still there, or directly at the timeout
// when something else has removed it.
void GameScene::closeAfterAWhile(engine::Node* layer, int z, std::function<void()> then) {
    if (!layer) {
        then();
        return;
    }
    addChild(layer, z);
    engine::WeakPtr<engine::Node> shown(layer);
    // The timer runs on the scene and not on the layer, so removing the layer early doesn't cancel
    // the continuation. The weak pointer tells the callback whether there is still something to
    // close.
    runAction(
        engine::Sequence::create({engine::Delay::create(kResultSeconds), engine::Call::create([shown, then] {
                                      if (engine::Node* node = shown.get()) {
                                          DialogShell::runClose(node, nullptr, nullptr, then);
                                      } else {
                                          then();
                                      }
                                  })}));
}

void GameScene::showBlocksDropDown() {
    const int games = player()->getPlayTimes();
    // The current game counts as one more than the stored number: with 4 stored, the check is made
    // for 5. playFinishInterstitial asks for its token with the same sum, so the two must change
    // together.
    if (VoGameConfig::GetFinishInterDisplayType() == 3 && ZTUtilities::canPlayInterAD(16, games + 1, true)) {
        scheduleOnce([this](float) { showGameOverInterAd(); }, VoGameConfig::GetGameOverInterScheduleTime(),
                     "_GameOverInterAd");
    }
    engine::WeakPtr<GameScene> self(this);
    // The drop animation and the scheduled ad run independently, and the flow waits only for the
    // animation. The weak pointer lets a late callback do nothing once the scene is gone.
    board_->showCubeDropDown([self] {
        if (GameScene* scene = self.get()) {
            scene->onBlocksDropDownEnd();
        }
    });
}

void GameScene::showGameOverInterAd() {
    playFinishInterstitial();
}

// Tries the QXAD interstitial first and falls back to OcbMgr only when that has none and today's
// remaining count is above zero. One timestamp is taken at the start, so both stored times agree.
void GameScene::playFinishInterstitial() {
    GameDataService* data = player();
    const int games = data->getPlayTimes();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    if (QXAD::hasAd("fullscreen_0")) {
        AdMgr::showInterstitialOnly(QXAD::getToken(16, games + 1), 0.0f);
    } else if (data->getOcbInterTodayLastTimes() > 0 && OcbMgr::hasInterstitial()) {
        // The daily allowance is spent before the ad is requested: a remaining count of 3 is
        // stored as 2 whatever the show call then does.
        data->setOcbInterPlayTime(now);
        data->setOcbInterTodayLastTimes(data->getOcbInterTodayLastTimes() - 1);
        OcbMgr::showInterstitial([] {});
    }
    // These two values are written even when neither source had an ad, so they record the attempt
    // and not a display.
    data->setFinishADLatestLoadTime(now);
    data->setShowInterLevel(data->getGameStartTimes());
}

void GameScene::onBlocksDropDownEnd() {
    board_->setVisible(false);
    moveOutPropBtns();
    // Which of these parts exist depends on the kind of game, so each pointer is tested before it
    // is hidden.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             progressBar_, collectBar_, scoreTargetClip_, timerPanel_, stageProgress_}) {
        if (part) {
            part->setVisible(false);
        }
    }
    bars_->hideBonus();
    bars_->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    GameModel* game = model();
    // Only a won challenge has a result layer at this point. Lost challenges and ordinary games go
    // straight to the finish process.
    if (!(challenge_ && game->getIsGameWin())) {
        startFinishProcess();
        return;
    }
    const bool firstCrown = !game->getDayHaveCrow();
    engine::Node* result = UI_Creator::createFinishChallengeLayer(
        game->getChallengeYear(), game->getChallengeMonth(), game->getChallengeDay(), this, 2, firstCrown, 0);
    // For the day's first crown no timer is started: the layer was given this scene and the flow
    // waits for it to report back. If creation failed, the code falls through to closeAfterAWhile,
    // which continues at once on a null layer.
    if (firstCrown && result) {
        addChild(result, kDialogZ);
        return;
    }
    closeAfterAWhile(result, kDialogZ, [this] { startFinishProcess(); });
}

void GameScene::FinishChallengeCloseCall(int result) {
    // Results 1 to 3 bring up one more timed layer that receives the number as its last argument.
    // Anything else, such as 0 or 4, skips it. Both ways end in startFinishProcess.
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
    // Rejoins the flow at the same step that follows a challenge's result layer.
    showBlocksDropDown();
}
