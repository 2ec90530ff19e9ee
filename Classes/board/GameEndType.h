#pragma once

#include <cstdint>

// How a game was left, as the game-finish event tells it.
enum GameEndType : int32_t {
    kGameEndNormal = 0,  // played to its end
    kGameEndRetry = 1,   // the settings dialog's replay
    kGameEndHome = 2,    // the bars' back button
};
