#include "activity/MatchGameManager.h"

#include <algorithm>
#include <string>

#include <fmt/printf.h>

#include "activity/ActivityManager.h"
#include "app/DirectStoreKeys.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// The place key of an order: the activity id, 0 for the best-score order or 1 for any other.
std::string orderKey(MatchSortType sort) {
    return fmt::sprintf(directkeys::kMatchSelfOrder.text, ActivityManager::instance()->getID(),
                        sort == kMatchSortBest ? 0 : 1);
}

const MatchPlayerData* selfRow(const std::map<int, MatchPlayerData>& rows) {
    const auto self = rows.find(0);
    return self == rows.end() ? nullptr : &self->second;
}

}  // namespace

namespace {
engine::ProcessInstance<MatchGameManager> gInstance("MatchGameManager");
}  // namespace

MatchGameManager* MatchGameManager::getInstance() {
    return gInstance.get([] { return new MatchGameManager(); });
}

void MatchGameManager::addSelfScore(float score) {
    const auto self = rows_.find(0);
    if (self == rows_.end()) {
        return;
    }
    self->second.totle_score += score;
    self->second.best_score = std::max(self->second.best_score, score);
}

std::vector<MatchPlayerData> MatchGameManager::getPlayerDatas(MatchSortType sort) const {
    std::vector<MatchPlayerData> players;
    players.reserve(rows_.size());
    for (const auto& row : rows_) {
        players.push_back(row.second);
    }
    std::stable_sort(players.begin(), players.end(),
                     [sort](const MatchPlayerData& a, const MatchPlayerData& b) {
                         const float sa = sort == kMatchSortBest ? a.best_score : a.totle_score;
                         const float sb = sort == kMatchSortBest ? b.best_score : b.totle_score;
                         return sa != sb ? sa > sb : a.nick_name < b.nick_name;
                     });
    return players;
}

float MatchGameManager::getSelfTotalScore() const {
    const MatchPlayerData* self = selfRow(rows_);
    return self ? self->totle_score : 0.0f;
}

float MatchGameManager::getSelfBestScore() const {
    const MatchPlayerData* self = selfRow(rows_);
    return self ? self->best_score : 0.0f;
}

int MatchGameManager::getSelfMatchGameOrder(MatchSortType sort) const {
    return engine::KeyValueStore::getInstance()->getInt(orderKey(sort), 0);
}

void MatchGameManager::setSelfMatchGameOrder(int order, MatchSortType sort) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setInt(orderKey(sort), order);
    (void)store->flush();
}
