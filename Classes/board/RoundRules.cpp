/*
 * Holds the arithmetic and the state changes of moving to a new round. The only stored state is in
 * the game model and the player data, so each function can be called alone, but advanceRound
 * changes the round the model reports.
 */
#include "board/RoundRules.h"

#include <algorithm>
#include <array>

#include "app/GameDataService.h"
#include "board/GameModel.h"

namespace rounds {

namespace {

// By the new round, from round 2 on; the last entry holds for every later round.
constexpr std::array<int, 9> kRoundCoins = {5, 5, 10, 10, 15, 15, 20, 20, 25};

}  // namespace

int roundCoins(int newRound) {
    // Round 2 is index 0: round 7 reads index 5 and gives 15, round 30 clamps to 8 and gives 25.
    const int index = std::clamp(newRound - 2, 0, static_cast<int>(kRoundCoins.size()) - 1);
    return kRoundCoins[static_cast<size_t>(index)];
}

int roundCoinSubReason(const GameModel& game) {
    if (game.getIsChallenge()) {
        return 2;
    }
    return game.isPostCardActivity() ? 3 : 1;
}

int roundAdditions(const GameModel& game) {
    return game.isModeHaveAddProp() ? kRoundAdditions : 0;
}

bool advanceRound(GameModel& game) {
    const int round = game.getStageLevel();
    game.setStageLevel(round + 1);
    GameDataService::getGameInstance()->setMaxStageLevel(round + 1);
    bool won = false;
    // Compares the round just finished: with a target of 3, clearing round 3 wins although the
    // stage level already reads 4.
    if (game.getIsStageTargetStage() && round >= game.getGameStageTargetNum()) {
        game.setIsGameWin(true);
        won = true;
    }
    game.updateMapLib();
    game.setMergeCount(0);
    game.setCreateCubeCount(0);
    return won;
}

bool roundGreets(const GameModel& game, bool wonNow, bool quiet) {
    return !game.isCollectMode() && !game.getIsScoreTargetStage() && !wonNow && !game.getIsChallenge() &&
           !quiet;
}

void rearmCombos(GameModel& game) {
    const size_t kinds = game.getComboShow().size();
    for (size_t i = 0; i < kinds; ++i) {
        game.setComboShow(static_cast<int>(i), 0);
    }
}

}  // namespace rounds
