#include "board/BoardDeal.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace board {

DigitGrid dealBoard(const DealSpec& spec, engine::Random& random) {
    DigitGrid grid(spec.rows, spec.columns);
    const int dealtRows = std::min(spec.dealtRows, grid.rows());
    for (int r = 0; r < dealtRows; ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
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
        if (grid.isLive(p)) {
            DigitGrid::Cell cell = grid.at(p);
            cell.kind = kCubeCollectItem;
            grid.set(p, cell);
        }
    }
    return grid;
}

std::vector<int32_t> randomDigits(int rows, int columns, engine::Random& random) {
    std::vector<int32_t> digits;
    const long long count = static_cast<long long>(std::max(rows, 0)) * std::max(columns, 0);
    digits.reserve(static_cast<size_t>(count));
    for (long long i = 0; i < count; ++i) {
        digits.push_back(random.intInRange(1, 9));
    }
    return digits;
}

}  // namespace board
