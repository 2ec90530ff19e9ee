/*
 * Works out what the scene shows after a scored move, from the move record and the game's state.
 * Claiming a combo label is the one step that changes the game; the rest compute a value.
 */
#include "board/MoveAftermath.h"

#include <algorithm>

#include "board/GameModel.h"

namespace aftermath {

float scoreCountUpSeconds(float points) {
    return points < 10.0f ? 0.0f : kScoreCountUpSeconds;
}

engine::Vec2 labelPosition(const engine::Vec2& second, float windowWidth, float boardY) {
    constexpr float kSideMargin = 150.0f;
    // In a window narrower than 300 the two margins cross, and clamp needs low ≤ high. Width 200
    // gives 50 to 150.
    const float low = std::min(kSideMargin, windowWidth - kSideMargin);
    const float high = std::max(kSideMargin, windowWidth - kSideMargin);
    const float x = std::clamp(second.x, low, high);
    const float y = std::max(second.y - 100.0f, boardY + 50.0f);
    return engine::Vec2(x, y);
}

bool claimCombo(GameModel& game, int kind) {
    const std::vector<int> shown = game.getComboShow();
    // The range tests must precede the lookup, since kind is used as index kind − 1.
    if (kind < 1 || kind - 1 >= static_cast<int>(shown.size()) || shown[static_cast<size_t>(kind - 1)] != 0) {
        return false;
    }
    game.setComboShow(kind - 1, 1);
    game.setShowComboTimes(game.getShowComboTimes() + 1);
    return true;
}

std::vector<engine::Vec2> collectFlightStarts(const MapMergeEndData& move) {
    std::vector<engine::Vec2> starts;
    if (move.firstCount >= 1) {
        starts.emplace_back(move.firstX, move.firstY);
    }
    if (move.secondCount >= 1) {
        starts.emplace_back(move.secondX, move.secondY);
    }
    return starts;
}

bool prizeButtonDue(const GameModel& game) {
    return !game.getIsGameOver() && game.getPrizeShowRound() >= 1 &&
           game.getOperateTimes() >= game.getPrizeShowRound();
}

}  // namespace aftermath
