#pragma once

namespace board {

inline constexpr int kMapLibCount = 10;

// One row of the library weights: the lowest and highest row (1-based) that an offset may move a
// round's draw to, then the weights of libraries 1 to 10.
struct MapLibWeightRow {
    int lowestRow;
    int highestRow;
    int weights[kMapLibCount];
};

// Row r serves round r + 1; round 10 and later use the last row.
extern const MapLibWeightRow kMapLibWeights[kMapLibCount];

// The 0-based row a round's draw uses under an adaptive offset: the round's own row moved by the
// offset, kept within the rows the round allows.
int mapLibWeightRow(int round, int offset);
// A library 1 to 10 drawn with the weights of that row from the engine's random source.
int drawMapLib(int round, int offset);

// The library of every collect game: 4, less one for each loss in a row up to three.
int collectMapLib(int collectOffset);

// The adaptive offsets at the end of a game. Normal games: −1 after ending in rounds 1 to 3, +1
// after round 9 or later, held to −9..9. Score- and round-target games: 0 after a win, one lower
// after a loss. Collect games: 0 after a win, one lower after a loss, never below −3.
int nextNormalLibOffset(int offset, int endRound);
int nextTargetLibOffset(int offset, bool won);
int nextCollectLibOffset(int offset, bool won);

}  // namespace board
