#pragma once

#include <map>
#include <string>
#include <vector>

#include "activity/MatchPlayerData.h"
#include "activity/MatchSortType.h"

namespace engine {
template <typename T>
class ProcessInstance;
}  // namespace engine

// The ranking match: while the current timed activity is a ranking match, every finished game adds its
// score to the player's row of a table of 100, the other 99 rows simulated players whose scores grow
// with the match time by the rule of the table asset ("jsons/robotrank.txt", names from
// "jsons/robotname.txt"). The table lives in memory and in "<activity id>_matchPlayerLocalPath.json" of
// the writable directory, rewritten whole and atomically after every change; its initial scores are
// drawn once, 900 s into the match, and remembered in the store. The simulated players are advanced
// only when the table is built, asked for or changed. One for the process; engine thread only.
class MatchGameManager {
public:
    static MatchGameManager* getInstance();

    // Loads or builds the table of the current match, once, when the current activity is a match.
    void init();
    // The loading and building step of init: the match file when it holds a whole table, else a new
    // table from the assets (the player's scores lost), saved.
    void initRobData();
    // Catches the simulated players up to the current match time (they stop at the match's end), with
    // the initial scores once 900 s have passed; saved when any chance was taken.
    void update();
    // Draws the initial scores of the simulated players, once per match.
    void calcInitScore();
    // Adds a finished game's score to the player's row (the total, and the best when higher) and sets
    // the player's two places as analytics properties; without a player row nothing is added.
    void addSelfScore(float score);
    // Every row, caught up, in the table's order: by best score for kMatchSortBest, else by total score.
    std::vector<MatchPlayerData> getPlayerDatas(MatchSortType sort);
    // The player's total and best score; 0 without a player row.
    float getSelfTotalScore() const;
    float getSelfBestScore() const;
    // The match has ended for the player: its places become the ranking rewards, and the table is let
    // go (the file and the stored keys stay).
    void endMatch();
    // Lets the table go, as at the end of a match.
    void reset();

    // The player's place last shown for the order in the current match; 0 when none was stored.
    int getSelfMatchGameOrder(MatchSortType sort) const;
    void setSelfMatchGameOrder(int order, MatchSortType sort);
    // Whether the current match's initial scores were drawn (stored per activity).
    bool getIsCalcInitScore() const;
    void setIsCalcInitScore(bool done);

    // The match file of the current activity; "" without a writable directory.
    std::string getLocalDataPath() const;
    // Writes the table, whole and atomically; false when nothing was written.
    bool saveData();
    // Replaces the table by the match file's rows. A file that cannot be read, does not parse or is
    // not an object is kept aside ("….damaged-N") and reads as no rows; when it cannot be moved, the
    // file is not written for the rest of the run.
    void loadData();

    MatchGameManager(const MatchGameManager&) = delete;
    MatchGameManager& operator=(const MatchGameManager&) = delete;

private:
    MatchGameManager() = default;
    ~MatchGameManager() = default;
    friend class engine::ProcessInstance<MatchGameManager>;

    // The lazy start of the table's users: a table without rows is loaded or built again.
    void ensureTable();
    const MatchPlayerData* selfRow() const;

    bool initialised_ = false;
    bool initScoresDone_ = false;
    std::map<int, MatchPlayerData> rows_;
    // A damaged match file that could not be moved aside: writing it would destroy it.
    std::string blockedPath_;
};
