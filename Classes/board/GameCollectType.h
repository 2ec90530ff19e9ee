#pragma once

#include <cstdint>

// What a game collects toward its target.
enum GameCollectType : int32_t {
    kCollectNone = 0,
    kCollectLeaves = 1,
    kCollectBubbles = 2,
    kCollectFlowers = 3,
    kCollectTargetScore = 4,
};
