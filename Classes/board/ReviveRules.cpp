/*
 * Works out the cost of continuing a lost game and books each continue: the coin balance, the tip
 * flag and the daily goals live in the player data, the revive counters in the game model.
 */
#include "board/ReviveRules.h"

#include <algorithm>

#include "app/GameDataService.h"
#include "board/GameModel.h"

namespace reviverules {

int price(const int (&table)[4], int revives) {
    // The fourth entry serves every later revive too: with kDialogPrices, 1 gives 200, while 7
    // clamps to 3 and gives 300.
    return table[std::clamp(revives, 0, 3)];
}

bool offersFreeRevive() {
    return !GameDataService::getGameInstance()->getUIToolTipDone(kFreeReviveTip);
}

bool payCoins(int price) {
    GameDataService* player = GameDataService::getGameInstance();
    const int coins = player->getCurrentCoins();
    if (coins < price) {
        return false;
    }
    GameModel* game = GameModel::getInstance();
    game->setBuyRebornCoin(game->getBuyRebornCoin() + 1);
    player->setCurrentCoins(coins - price, true, kCoinReason, kCoinReason);
    return true;
}

void takeFreeRevive() {
    GameDataService::getGameInstance()->setUIToolTipDone(kFreeReviveTip, true);
}

void recordAdRevive(bool free) {
    GameModel* game = GameModel::getInstance();
    if (free) {
        game->setBuyRebornFree(game->getBuyRebornFree() + 1);
        return;
    }
    game->setBuyRebornVideo(game->getBuyRebornVideo() + 1);
    GameDataService* player = GameDataService::getGameInstance();
    player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
}

}  // namespace reviverules
