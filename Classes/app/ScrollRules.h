#pragma once

// Where the game's scrolled lists and paged views come to rest: the page a paged view snaps to after
// a drag, and the offset at which a list of levels opens.
namespace scrollrules {

// The page a drag ends on: `dragged` is the view's offset minus the shown page's offset along the
// paging direction. Pulled 10 units or more towards the next page (dragged ≤ -10) gives the next one,
// 10 or more the other way the one before, less stays; never outside 0 … pages - 1.
int pageAfterDrag(int page, float dragged, int pages);
// The content offset of a page: -pageWidth × page.
float pageOffset(int page, float pageWidth);

// The vertical content offset of a list filled from the bottom (row 0 lowest) that puts the row of
// `level` at the bottom of the view, the rows after it above, clamped so that the list neither passes
// its top nor its bottom.
float levelAtBottomOffset(int level, int levelsPerRow, int rows, float rowHeight, float viewHeight);

}  // namespace scrollrules
