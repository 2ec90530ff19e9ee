/*
 * Plain arithmetic on pages, levels and offsets without any state, so each result depends on the
 * arguments alone.
 */
#include "app/ScrollRules.h"

#include <algorithm>

namespace scrollrules {

int pageAfterDrag(int page, float dragged, int pages) {
    if (dragged <= -10.0f) {
        ++page;
    } else if (dragged >= 10.0f) {
        --page;
    }
    return std::max(0, std::min(page, pages - 1));
}

float pageOffset(int page, float pageWidth) {
    return -pageWidth * static_cast<float>(page);
}

float levelAtBottomOffset(int level, int levelsPerRow, int rows, float rowHeight, float viewHeight) {
    if (levelsPerRow < 1 || rows < 1 || rowHeight <= 0.0f) {
        return 0.0f;
    }
    // Counted from the top row (1) down; the level's row in the fill order is (level - 1) / per row.
    const long fromTop = static_cast<long>(rows) - (static_cast<long>(level) - 1) / levelsPerRow;
    const float shownRows = viewHeight / rowHeight;
    const float whole = rowHeight * static_cast<float>(rows);
    // With 5 levels per row, 10 rows of 100 and a view of 400, level 12 has fromTop 8, so y = -600
    // + 100 × (8 - 4) = -200.
    float y =
        (viewHeight - whole) +
        rowHeight * (static_cast<float>(shownRows < static_cast<float>(rows) ? fromTop : 1) - shownRows);
    y = std::min(y, 0.0f);
    // Comes last so that a list shorter than the view ends at viewHeight - whole.
    return std::max(y, viewHeight - whole);
}

}  // namespace scrollrules
