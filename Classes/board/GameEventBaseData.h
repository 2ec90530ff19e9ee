#pragma once

#include <cstdint>
#include <string>

// What the game model tells analytics about the running game with every in-play event; built fresh
// for each event (GameModel::TaGetGameBaseEventData).
struct GameEventBaseData {
    GameEventBaseData() = default;
    // The nine values in the order the events carry them.
    GameEventBaseData(int32_t stage, int32_t common, int32_t challenge, int32_t activity, std::string mode,
                      bool open, int32_t orderId, std::string orderType, int32_t collectType);

    int32_t playCount = 0;       // finished games, plus 1 while a game other than the tutorial runs
    int32_t commonCount = 0;     // normal games, plus 1 for a running one
    int32_t challengeCount = 0;  // daily-challenge games, plus 1 for a running one
    int32_t activityCount = 0;   // activity games, plus 1 for a running one
    std::string gameMode;        // one of TAData's GameMode constants
    bool activityOpen = false;   // an activity is switched on and open
    int32_t activityId = 0;      // the open activity's id, else 0
    std::string activityOrderType;
    int32_t playType = 0;  // the game's collect type
};
