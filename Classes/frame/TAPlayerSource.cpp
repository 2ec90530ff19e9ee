/*
 * Answers analytics' questions about the player by asking the player data service afresh at every
 * call, so no copy is held here. TAData works through the one object that install hands it.
 */
#include "frame/TAPlayerSource.h"

#include "app/GameDataService.h"
#include "toolkit/LocalizedMgr.h"

namespace {

GameDataService* data() {
    return GameDataService::getGameInstance();
}

}  // namespace

void TAPlayerSource::install() {
    // Static, because TAData is given the bare address and the object must outlive this call.
    static TAPlayerSource source;
    TAData::setPlayerSource(&source);
}

int TAPlayerSource::finishedGames() {
    return data()->getPlayTimes();
}

TAData::PlayerFacts TAPlayerSource::facts() {
    GameDataService* d = data();
    TAData::PlayerFacts facts;
    facts.level = d->getPlayerLevel();
    facts.finishedGames = d->getPlayTimes();
    facts.loadDays = d->getTotalLoadDays();
    facts.loadTimes = d->getTotalLoadTimes();
    facts.coins = d->getCurrentCoins();
    facts.earnedCoins = d->getEarnedCoins();
    facts.bestScore = d->getGameBestScoreByType(kBestScoreAllTime);
    facts.challengeGames = d->getChallengeTimes();
    facts.challengeWins = d->getChallengeWins();
    facts.hintProps = d->getGamePropTipsNum();
    return facts;
}

std::string TAPlayerSource::language() {
    return LocalizedMgr::getLanguageCode();
}

std::array<int, 7> TAPlayerSource::countButton(TaEventBtnType type) {
    GameDataService* d = data();
    // Counted before the loop reads the totals, so the returned array already includes this click;
    // slot i holds the total for button type i.
    d->addTaButtonClickTimes(static_cast<int>(type));
    std::array<int, 7> clicks{};
    for (int i = 0; i < 7; ++i) {
        clicks[static_cast<size_t>(i)] = d->getTaButtonClickTimes(i);
    }
    return clicks;
}
