#pragma once

#include <vector>

#include "board/MapMergeEndData.h"
#include "engine/math/Vec2.h"

class GameModel;

// The rules that turn a scored move into what the game scene shows and stores: how long the score
// label counts up, where the best-score and combo labels stand, which combo label may show, which
// cells fly collect items, and when the prize button is due. Plain rules; the scene draws.
namespace aftermath {

// Seconds over which the score label counts up to the new score: at once below 10 points.
inline constexpr float kScoreCountUpSeconds = 0.6f;
float scoreCountUpSeconds(float points);

// Where a best-score or combo label shows for a move whose second cell is at `second` (world): 100
// below the cell, kept 150 inside the window's sides and no lower than 50 above the board's bottom.
engine::Vec2 labelPosition(const engine::Vec2& second, float windowWidth, float boardY);

// Whether the combo label of this kind may show now: each kind 1 to 4 once a round. When it may, it
// is marked shown for the round and the count of combo labels shown goes up.
bool claimCombo(GameModel& game, int kind);

// The world positions whose cells gave collect items on a leaf or bubble board: the first cell's, then
// the second's, each only when it gave at least one.
std::vector<engine::Vec2> collectFlightStarts(const MapMergeEndData& move);

// Whether the prize button is due after this move, as far as the game goes: it goes on, the prize
// round is set and the moves of the game have reached it. (The bonus gate of the ads decides last.)
bool prizeButtonDue(const GameModel& game);

}  // namespace aftermath
