#pragma once

#include <map>
#include <vector>

#include "activity/MatchPlayerData.h"

namespace engine {
template <typename T>
class ProcessInstance;
}  // namespace engine

// The ranking match: the player's row against simulated players while a match is the current timed
// activity. Until matches are loaded the table is empty: no players, no scores, and the places the
// match screens last showed (kept per activity and order) are the only state.
class MatchGameManager {
public:
    static MatchGameManager* getInstance();

    // Adds a finished game's score to the player's row (total and best); without a row, nothing.
    void addSelfScore(float score);
    // Every row, sorted by the order (descending; ties by name).
    std::vector<MatchPlayerData> getPlayerDatas(MatchSortType sort) const;
    // The player's total and best score; 0 without a row.
    float getSelfTotalScore() const;
    float getSelfBestScore() const;

    // The player's place last shown for the order in the current match; 0 when none was stored.
    int getSelfMatchGameOrder(MatchSortType sort) const;
    void setSelfMatchGameOrder(int order, MatchSortType sort);

    MatchGameManager(const MatchGameManager&) = delete;
    MatchGameManager& operator=(const MatchGameManager&) = delete;

private:
    MatchGameManager() = default;
    ~MatchGameManager() = default;
    friend class engine::ProcessInstance<MatchGameManager>;

    std::map<int, MatchPlayerData> rows_;
};
