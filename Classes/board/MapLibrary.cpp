/*
 * Picks the map library a board is dealt from and adapts that choice to results. Round and offset
 * select a weight row, whose weights drive a random draw; collect games turn their offset straight
 * into a library. Nothing is stored here, so the caller keeps each new offset for later games.
 */
#include "board/MapLibrary.h"

#include <algorithm>

#include "app/ZTUtils.h"

namespace board {

const MapLibWeightRow kMapLibWeights[kMapLibCount] = {
    {1, 3, {50, 40, 10, 0, 0, 0, 0, 0, 0, 0}},       {1, 4, {45, 35, 15, 5, 0, 0, 0, 0, 0, 0}},
    {1, 5, {40, 30, 20, 10, 0, 0, 0, 0, 0, 0}},      {2, 6, {35, 25, 25, 15, 0, 0, 0, 0, 0, 0}},
    {3, 7, {30, 25, 25, 15, 5, 0, 0, 0, 0, 0}},      {4, 8, {25, 20, 20, 20, 10, 5, 0, 0, 0, 0}},
    {5, 9, {20, 20, 20, 15, 15, 5, 5, 0, 0, 0}},     {6, 10, {15, 15, 15, 15, 15, 10, 10, 5, 0, 0}},
    {7, 10, {10, 15, 15, 15, 10, 10, 10, 10, 5, 0}}, {8, 10, {5, 10, 10, 15, 15, 10, 10, 10, 10, 5}},
};

int mapLibWeightRow(int round, int offset) {
    const int own = std::clamp(round - 1, 0, kMapLibCount - 1);
    const MapLibWeightRow& row = kMapLibWeights[own];
    // Wide offsets cannot overflow: the sum is taken in 64 bits before it is held to the range.
    const long long shifted = static_cast<long long>(own) + offset;
    // Round 5 with offset −4: own is 4, shifted is 0, and the row's limits 3 and 7 hold the result
    // to index 2.
    return static_cast<int>(std::clamp<long long>(shifted, row.lowestRow - 1, row.highestRow - 1));
}

int drawMapLib(int round, int offset) {
    const MapLibWeightRow& row = kMapLibWeights[mapLibWeightRow(round, offset)];
    const int index = ZTUtils::randomIndex(row.weights, kMapLibCount);
    // A negative index falls back to library 1.
    return index < 0 ? 1 : std::min(index + 1, kMapLibCount);
}

int collectMapLib(int collectOffset) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(collectOffset) + 4, 1, kMapLibCount));
}

int nextNormalLibOffset(int offset, int endRound) {
    const int change = endRound <= 3 ? -1 : endRound >= 9 ? 1 : 0;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(offset) + change, -9, 9));
}

int nextTargetLibOffset(int offset, bool won) {
    if (won) {
        return 0;
    }
    // Testing before subtracting keeps the lowest int from overflowing.
    return offset < -8 ? -9 : std::min(offset - 1, 9);
}

int nextCollectLibOffset(int offset, bool won) {
    if (won) {
        return 0;
    }
    // Clamping first bounds any stored value: 5 becomes 1, then 0.
    return std::max(std::clamp(offset, -3, 1) - 1, -3);
}

}  // namespace board
