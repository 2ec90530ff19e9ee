#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/CollectItemData.h"

namespace board {

// One collect-target board: its collect type (GameCollectType), its target (items for leaves and
// bubbles, points for flowers and target scores), and a 9 × 9 mask in reading order from the first
// dealt row: −1 a cell that carries a collect item; 1 and 0 cells without one, within and beyond the
// rows dealt first. Only −1 is read.
struct CollectBoardConfig {
    static constexpr int kMaskWidth = 9;
    static constexpr int kMaskCells = kMaskWidth * kMaskWidth;

    int32_t type = 0;
    int32_t target = 0;
    std::array<int32_t, kMaskCells> mask{};
};

inline constexpr int kCollectBoardCount = 75;

// The 75 boards by 0-based entry: 0–29 leaves, 30–59 bubbles, 60–64 flowers, 65–74 target scores.
const std::array<CollectBoardConfig, kCollectBoardCount>& collectBoardConfigs();

// Any value names an entry: it is held to 0..74.
int clampCollectEntry(int value);
const CollectBoardConfig& collectBoardConfig(int value);

// The entry a daily challenge of that date plays (month 1–12 and day 1–31, held to those ranges).
int challengeEntry(int month, int day);

// The item cells of a mask, in reading order; `width` is the board's column count.
std::vector<CollectItemData> collectItemsOf(const CollectBoardConfig& config, int width);

}  // namespace board
