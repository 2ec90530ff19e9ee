/*
 * Pays out a finished game through a small value object: claim() tests and sets the flag on the
 * game, and the grants_ it hands back gates each payout. The payouts don't use one another's
 * results; they write straight to the player, activity and match objects passed in.
 */
#include "gameflow/ResultSettlement.h"

#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"

namespace {

constexpr int kPostcardHints = 5;
constexpr int kEndOfGameCoinReason = 5;

}  // namespace

ResultSettlement ResultSettlement::claim(GameModel& game) {
    if (game.getResultSettled()) {
        return ResultSettlement();
    }
    // Set before any payout runs, so a second claim for the same end already finds the flag and
    // gets the empty settlement.
    game.setResultSettled(true);
    return ResultSettlement(true);
}

bool ResultSettlement::settleActivity(GameModel& game, GameDataService& player, ActivityManager& activity,
                                      MatchGameManager& match, bool win, int score) const {
    if (!grants_ || !game.getIsActivityMode()) {
        return false;
    }
    bool completed = false;
    if (win && activity.getType() == kActivityPostcard) {
        completed = activity.endLevel(game.getActivityLevelId());
        game.setIsGetActReward(completed);
        if (completed) {
            player.setGamePropTipsNum(player.getGamePropTipsNum() + kPostcardHints);
        }
    }
    if (activity.getType() == kActivityMatch) {
        match.addSelfScore(static_cast<float>(score));
    }
    return completed;
}

void ResultSettlement::countAdLoadFailures(GameDataService& player, int readyVideoGrade) const {
    if (!grants_) {
        return;
    }
    if (readyVideoGrade < player.getcurrentBounsVideoType()) {
        player.setCurrentBounsVideoFailTimes(player.getCurrentBounsVideoFailTimes() + 1);
    }
    if (player.getFlipInterTodayLastTimes() > 0 && player.getCurrentLevelFlipLoadFailed()) {
        player.setCurrentFlipInterFailTimes(player.getCurrentFlipInterFailTimes() + 1);
    }
}

int ResultSettlement::creditEarnedCoins(GameDataService& player, int coins, bool challenge,
                                        bool postcard) const {
    if (!grants_ || coins <= 0) {
        return 0;
    }
    // Challenge wins when both flags are set: challenge and postcard together give 2, not 3.
    const int subReason = challenge ? 2 : (postcard ? 3 : 1);
    player.setCurrentCoins(player.getCurrentCoins() + coins, false, kEndOfGameCoinReason, subReason);
    return coins;
}

int ResultSettlement::addStar(GameDataService& player) const {
    if (grants_) {
        player.setStarPreNum(player.getStarPreNum() + 1);
    }
    // Read even when nothing was granted, so a layer built again still shows the stored count.
    return player.getStarPreNum();
}
