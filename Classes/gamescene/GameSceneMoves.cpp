// The game scene's answer to each move: the score, the collect flights, the best-score and combo
// labels, and the rounds that follow an emptied board.

#include "gamescene/GameScene.h"

#include <string>

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TextFormat.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/MoveAftermath.h"
#include "board/RoundRules.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/GameTestInfoLayer.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

namespace {

constexpr engine::Color4B kBannerColour(89, 89, 89, 255);
// An alpha of 125 out of 255 makes the outline about half transparent. The coin amount in
// showLevelStageDone uses it too.
constexpr engine::Color4B kMoveLabelOutline(0, 0, 0, 125);

// The number follows the translated word in every language: "Round" and 3 give "Round 3".
std::string roundTitle(int round) {
    return fmt::format("{0} {1}", LocalizedMgr::getLocalizedString("round_title"), round);
}

}  // namespace

// --- A move's aftermath -----------------------------------------------------------------------------

void GameScene::onMergeNumberStart(void*) {
    // A running countdown is stopped by making it negative. A value that is already zero or below
    // is left alone.
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ = -1.0f;
    }
}

// Handles a finished merge in a fixed order: count the move, credit points or collected items,
// refill an emptied board, save, then test for records, combos and the game's end. The early
// returns matter, because each one skips every later test and the prize button.
void GameScene::onMergeNumberEnd(void* payload) {
    if (!payload) {
        return;
    }
    // Taken as a copy, so the rest of the method doesn't depend on how long the sender keeps its
    // data.
    const MapMergeEndData move = *static_cast<const MapMergeEndData*>(payload);
    GameModel* game = model();
    game->addOperateTimes();
    if (!tutorial_) {
        player()->addTodayMergeNumberCount(2);
    }
    // These are read before checkStageLevelUp, which may advance the model to another round. The
    // branches below therefore judge the move by the stage it was made in.
    const bool leafOrBubble = game->isCollectLeafOrBubble();
    const bool targetScore = game->isCollectTargetScore();
    const bool scoreTargetStage = game->getIsScoreTargetStage();
    const bool stageTargetStage = game->getIsStageTargetStage();
    // A tutorial move only leads to the next guide step: nothing is scored, saved or tested for
    // the game's end. The operation count above has still been raised.
    if (tutorial_) {
        onGuideNext();
        return;
    }
    const engine::Vec2 second(move.secondX, move.secondY);
    if (leafOrBubble) {
        const std::vector<engine::Vec2> starts = aftermath::collectFlightStarts(move);
        // The counter is refreshed when the flight lands, not when the move ends, so the number
        // changes as the pieces arrive. With no starting points there is no flight, and the
        // counter isn't touched. No score is added in this branch.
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
        // The flying label shows whole points, while the model is given the value without the
        // cast.
        effects_->flyScore(second, static_cast<int>(move.points), 0.0f, nullptr);
        game->addScore(move.points);
        bars_->updateScore(aftermath::scoreCountUpSeconds(move.points));
    }
    // An emptied board is refilled before the save, so the stored game already holds the new round
    // and not an empty board.
    const bool newRound = checkStageLevelUp(false);
    SaveGameData();

    // Passed on as the label's sound switch: a move that deleted a row shows its best-score or
    // combo label without the sound.
    const bool noRowsDeleted = move.deletedRows < 1;
    if (game->getCollectType() != kCollectNone) {
        // In collect games the new cells are brought in here, unless the game has just been won.
        // The end test runs in both cases, and a new round then leaves before the prize button is
        // considered.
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
            // A record takes precedence over a combo, so the two labels don't cover each other.
            // Because of the short-circuit below, the combo isn't claimed either and stays
            // available for a later move.
            const bool best = checkBreakBestScore(at, noRowsDeleted);
            // Reaching the score target ends the handling here, before the new round is displayed
            // and before the game-over test.
            if (checkScoreTargetComplete()) {
                return;
            }
            if (newRound) {
                progressBar_->updateRound();
                showCellsIn(0.5f);
            }
            // Claiming a combo changes the model after the save above, so a second save is needed
            // to keep a reloaded game from granting it again.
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
                // A win shows the target tip and stops. Records, combos and the game-over test
                // would otherwise run on a game that is already decided.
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
    // Reached only by moves that didn't leave early, so a move that opened a new round never
    // brings up the prize button.
    if (aftermath::prizeButtonDue(*game) && ZTUtilities::shouldShowBouns(true)) {
        game->setBoxStatus(2);
        prizeCloseCall(false, 0);
    }
}

// Updates the stored best score as well as testing it, so a call is not a mere query. The result
// tells the caller whether a label was shown, which is why combos are skipped after true.
bool GameScene::checkBreakBestScore(const engine::Vec2& at, bool noRowsDeleted) {
    GameModel* game = model();
    const bool broken = game->updateBestScore();
    if (broken) {
        player()->addBreakBestByType(game->getBreakBestScoreType());
        // A break can raise a new-best flag, which the saved game must keep.
        SaveGameData();
        showMoveLabel(at, game->getBreakBestImgPath(),
                      LocalizedMgr::getLocalizedString(game->getBreakBestShowString()), false, noRowsDeleted);
    }
    // Runs whether or not a record fell. The zero duration sets the figures at once instead of
    // counting up.
    bars_->updateScore(0.0f);
    return broken;
}

bool GameScene::checkCombo(const engine::Vec2& at, int kind, bool noRowsDeleted) {
    const std::string text = board_->getMergeComboStr(kind);
    // An empty text means that this kind has no combo label, and it is tested first so that
    // nothing is claimed for it. The claim can also be refused; rearmCombos is called at each new
    // round to make combos available again.
    if (text.empty() || !aftermath::claimCombo(*model(), kind)) {
        return false;
    }
    showMoveLabel(at, std::string(kImagePrefix) + "bestScore/2.png", LocalizedMgr::getLocalizedString(text),
                  true, noRowsDeleted);
    return true;
}

// Takes a world position and builds everything under one holder in the effects layer. Scaling,
// moving and removing that holder therefore carries the plate, its text and the glow together, and
// the looping glow ends with it.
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
    // The text is a child of the plate, so it is centred in plate coordinates, raised by 5 and
    // scaled against 70 percent of the plate's width.
    label->setPosition(size.width / 2.0f, size.height / 2.0f + 5.0f);
    ZTUtils::ScaleLabel(label, size.width * 0.7f);
    plate->addChild(label);

    // The best-score label's timings, and the combo label's faster ones.
    const float grow = fast ? 0.15f : 0.2f;
    // The steps add up to 1.65 seconds for a best score and 1.11 for a combo. The holder rises by
    // 60 and falls back by 10, so it rests 50 above its starting point before it vanishes.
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
    // Games without a collect bar have no such label. Otherwise it reads like "7/20", collected
    // against target.
    if (!collectCount_) {
        return;
    }
    useLanguageFont(collectCount_);
    collectCount_->setText(
        fmt::format("{}/{}", model()->getCollectedChallenge(), model()->getChallengeTarget()));
}

// --- Rounds -------------------------------------------------------------------------------------------

bool GameScene::checkStageLevelUp(bool quiet) {
    // Returns true only when the board was empty and a new round has been set up in the model. The
    // caller must then see that the round's display is updated and the cells are shown, unless the
    // greeting does that later.
    GameModel* game = model();
    if (!board_->checkMapEmpty()) {
        return false;
    }
    // The order matters: the round is advanced first, because the additions and the greeting are
    // worked out from the updated model. The left-additions display is refreshed after the new
    // count is set.
    const bool wonNow = rounds::advanceRound(*game);
    board_->initMap(challenge_ ? 2 : 0);
    game->setLeftAddCnt(rounds::roundAdditions(*game));
    updateLeftPropCnt();
    if (rounds::roundGreets(*game, wonNow, quiet)) {
        // Input stays locked during the 1.3 seconds before the greeting. showLevelStageDone takes
        // its own lock before this one is released, so the count goes 1, 2, 1 and play can't slip
        // in between.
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

// Greets a finished round, credits its coins and flies them to the top bar. Closing it posts the
// notification on which the round's remaining steps depend.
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
    // Cascading opacity makes children fade with their parent, which the coin row needs because
    // its picture and amount are child nodes.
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
    // The model has already moved on, so the finished round is one less: with a stage level of 4,
    // the text speaks of round 3. The coins are worked out from the new number.
    const int newRound = game->getStageLevel();
    engine::Label* roundDone = UIResMgr::creatStringLabel(
        textformat::format(LocalizedMgr::getLocalizedString("target_round_tips"), newRound - 1), 45, 0,
        kCongratulationColour, white_color, 0, shadow_color, kShadowOffset);
    roundDone->removeOutline();
    ZTUtils::ScaleLabel(roundDone, 360.0f);
    container->addChild(roundDone);
    fadeIn(roundDone);

    const int coins = rounds::roundCoins(newRound);
    // The coins are credited before the animation starts. The flight later is only for show, so
    // leaving the scene early doesn't lose them.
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

    // The row's position is in the container's coordinates and is converted now, before the
    // container shrinks. In a window of 720 by 1280 the flight starts at about (360, 440).
    const engine::Vec2 from = container->convertToWorldSpace(coinRow->getPosition());
    const engine::Vec2 to = GameInterface::GetInstance()->GetTopGemIconPos();
    // Held from here until two seconds after the container has closed, and released in the
    // innermost callback below.
    lockInput();
    engine::WeakPtr<GameScene> self(this);
    engine::Node* containerRef = container;
    // The shrink takes the first half second of the 1.5-second hold. The nested callbacks that
    // follow keep the order: close, fly the coins, wait two seconds, report.
    container->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Delay::create(1.5f), engine::ScaleTo::create(0.5f, 0.8f)}),
         engine::Call::create([self, containerRef, coins, from, to] {
             ZTUtilities::DoCloseDialogAnim(
                 containerRef,
                 [self, coins, from, to] {
                     // The flight uses only copied values, so it starts even when the scene is
                     // gone. The scene is needed only for the steps after it.
                     ZTUtilities::flyGemsToTop(coins, from, to, "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, true,
                                               15, 50.0f, 30.0f);
                     GameScene* scene = self.get();
                     if (!scene) {
                         return;
                     }
                     scene->runAction(engine::Sequence::create(
                         {engine::Delay::create(2.0f), engine::Call::create([self] {
                              if (GameScene* live = self.get()) {
                                  // Posted before the unlock, so a handler that locks input itself
                                  // does so while this lock still holds, and input isn't open for
                                  // a moment in between.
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
    // Shows the round's banner, flies it to the progress bar and then does what onMergeNumberEnd
    // left out when it returned on a new round: updating the round, showing the cells and testing
    // for a record and the game's end.
    const float boardTop = board_->getWorldPosition().y;
    // The point lies 55 percent of the board's scaled height above its world position: a height of
    // 800 at scale 0.9 gives 396.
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
    // The banner is a child of effects_, so the bar's world position must be converted into that
    // layer's space before it can be a target for the move.
    const engine::Vec2 target = effects_->convertToNodeSpace(progressBar_->getWorldPosition());
    engine::WeakPtr<GameScene> self(this);
    // The banner grows for 0.3 seconds, stays for 0.5 and flies for 0.5, so the round changes 1.3
    // seconds after the start. The flight's own shrinking ends earlier and doesn't shorten it.
    banner->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 2.0f), engine::Delay::create(0.5f),
         engine::Spawn::create({engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.3f, 1.0f)}),
         engine::Call::create([self] {
             GameScene* scene = self.get();
             if (!scene) {
                 return;
             }
             // The bar changes its round number just as the banner reaches it. The cells come in
             // without delay, since the banner has already taken up the waiting time.
             scene->progressBar_->updateRound();
             scene->showCellsIn(0.0f);
             scene->unlockInput();
             // No move position is available here, so a record label appears in the middle of the
             // window, with its sound.
             scene->checkBreakBestScore(
                 engine::Vec2(scene->window_.width / 2.0f, scene->window_.height / 2.0f), true);
             // A completed target takes over the flow, and the game-over test is made only when
             // there is none.
             if (!scene->checkScoreTargetComplete()) {
                 scene->checkGameOver();
             }
         }),
         engine::RemoveSelf::create()}));
    ZTUtilities::playEffect("sound/new_level.mp3");
}

// Only clears the model's two counters. It touches no node itself, in spite of the name.
void GameScene::updateTopStageLevel() {
    model()->setMergeCount(0);
    model()->setCreateCubeCount(0);
}

// Locks are counted, so overlapping animations can each hold one. Every call needs exactly one
// matching unlockInput, on each path that ends the animation.
void GameScene::lockInput() {
    model()->addBreakTouchCount();
}

void GameScene::unlockInput() {
    model()->subBreakTouchCount();
}
