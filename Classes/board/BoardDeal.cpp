/*
 * Produces the digits a board starts with, either dealt into a grid, picked from fixed tables or
 * drawn as a plain list. Dealing fills the cells first and marks collect items afterwards, because
 * an item can only mark a cell that is already live. The random source belongs to the caller and
 * advances with every digit drawn; choosing a fixed board draws nothing.
 */
#include "board/BoardDeal.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace board {

DigitGrid dealBoard(const DealSpec& spec, engine::Random& random) {
    DigitGrid grid(spec.rows, spec.columns);
    const int dealtRows = std::min(spec.dealtRows, grid.rows());
    for (int r = 0; r < dealtRows; ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            // Drawn even when the table replaces it, so the number of draws depends on the dealt
            // cells alone; skipping it would shift every later draw from the same source.
            int digit = random.intInRange(1, 9);
            const size_t index = grid.indexOf(IntVec2{r, c});
            if (index < spec.digits.size()) {
                digit = spec.digits[index];
            }
            if (digit >= 1 && digit <= 9) {
                grid.place(IntVec2{r, c}, digit);
            }
        }
    }
    for (const CollectItemData& item : spec.items) {
        const IntVec2 p{item.row, item.column};
        // Items outside the grid or on an empty cell are skipped, and a duplicate just sets the
        // same kind again.
        if (grid.isLive(p)) {
            DigitGrid::Cell cell = grid.at(p);
            cell.kind = kCubeCollectItem;
            grid.set(p, cell);
        }
    }
    return grid;
}

namespace {

const std::vector<int32_t> kScoreTargetBoards[2] = {
    {2, 4, 4, 9, 2, 2, 6, 6, 8, 8, 8, 6, 9, 1, 1, 6, 2, 2, 4, 4, 2, 8, 9, 9, 8, 1, 1},
    {3, 3, 7, 8, 7, 8, 9, 3, 3, 4, 7, 6, 8, 5, 8, 9, 1, 1, 6, 4, 2, 2, 5, 2, 2, 3, 7},
};
const std::vector<int32_t> kRoundTargetBoards[6] = {
    {4, 4, 1, 2, 5, 4, 2, 5, 1, 9, 9, 8, 3, 5, 8, 6, 9, 1, 6, 6, 3, 5, 7, 3, 3, 7, 5},
    {6, 6, 7, 6, 2, 8, 7, 9, 6, 5, 3, 3, 5, 2, 5, 3, 3, 5, 1, 1, 7, 4, 9, 8, 7, 2, 4},
    {9, 2, 8, 8, 3, 3, 6, 1, 9, 1, 9, 2, 4, 5, 5, 6, 9, 1, 1, 8, 6, 4, 7, 7, 6, 8, 2},
    {5, 9, 4, 1, 4, 6, 3, 2, 2, 5, 7, 3, 2, 2, 5, 4, 7, 7, 3, 9, 7, 1, 4, 6, 5, 8, 8},
    {1, 8, 3, 2, 4, 9, 8, 2, 5, 6, 1, 9, 7, 6, 4, 5, 1, 2, 8, 3, 9, 8, 7, 9, 1, 5, 5},
    {8, 2, 6, 7, 5, 1, 5, 2, 6, 4, 4, 7, 3, 8, 1, 4, 8, 4, 9, 2, 9, 8, 6, 6, 9, 2, 9},
};
constexpr int kLastRoundWithBoard[2] = {2, 4};

}  // namespace

const std::vector<int32_t>* presetBoard(bool scoreTarget, int scoreTargetIndex, bool roundTarget,
                                        int roundTargetIndex, int round) {
    if (round == 1 && scoreTarget && scoreTargetIndex >= 0 && scoreTargetIndex < 2) {
        return &kScoreTargetBoards[scoreTargetIndex];
    }
    if (roundTarget && roundTargetIndex >= 0 && roundTargetIndex < 2 &&
        round <= kLastRoundWithBoard[roundTargetIndex]) {
        // Index 0 maps rounds 1 and 2 to boards 0 and 1, index 1 maps rounds 1 to 4 to boards 2 to
        // 5. The clamp matters for rounds below 1: round 0 with index 0 gives -1, held to 0.
        const int board = std::clamp(roundTargetIndex == 0 ? round - 1 : round + 1, 0, 5);
        return &kRoundTargetBoards[board];
    }
    return nullptr;
}

std::vector<int32_t> randomDigits(int rows, int columns, engine::Random& random) {
    std::vector<int32_t> digits;
    // Widened before multiplying, so two large int sizes cannot overflow; a negative size counts
    // as 0 and gives an empty list.
    const long long count = static_cast<long long>(std::max(rows, 0)) * std::max(columns, 0);
    digits.reserve(static_cast<size_t>(count));
    for (long long i = 0; i < count; ++i) {
        digits.push_back(random.intInRange(1, 9));
    }
    return digits;
}

}  // namespace board
