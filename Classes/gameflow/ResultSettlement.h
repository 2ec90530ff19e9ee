#pragma once

class ActivityManager;
class GameDataService;
class GameModel;
class MatchGameManager;

// What a finished game grants through its result layer, step by step in the layer's order: the
// activity result (a completed postcard's hints, the ranking match's score), the ad-load failure
// counters, the coins earned and the star toward the star box. Only the first result layer built for a
// game end holds the settlement (GameModel's result-settled flag, cleared as every game starts): a
// layer built again for the same end shows the same result, and every step of its settlement grants
// nothing. Engine thread only.
class ResultSettlement {
public:
    // Grants nothing.
    ResultSettlement() = default;
    // The settlement of the running game's end when no result layer has claimed it since the game
    // began (and it is claimed now), else one that grants nothing.
    static ResultSettlement claim(GameModel& game);
    bool grants() const { return grants_; }

    // A won postcard game records its level with the activity; when that completes the postcard, the
    // game's got-reward flag is set and 5 hints are added. A ranking-match game, won or lost, adds its
    // score to the match. True when the postcard was completed now.
    bool settleActivity(GameModel& game, GameDataService& player, ActivityManager& activity,
                        MatchGameManager& match, bool win, int score) const;
    // A bonus video ready below the requested grade counts a bonus-video failure; a failed flip-card
    // load on a day with flips left counts a flip failure.
    void countAdLoadFailures(GameDataService& player, int readyVideoGrade) const;
    // The coins the game earned, credited at once as an end-of-game reward (reason 5; sub-reason 2 for
    // a challenge, 3 for a postcard game, else 1). The coins credited.
    int creditEarnedCoins(GameDataService& player, int coins, bool challenge, bool postcard) const;
    // One star toward the star box. The stored star count after it.
    int addStar(GameDataService& player) const;

private:
    explicit ResultSettlement(bool grants) : grants_(grants) {}
    bool grants_ = false;
};
