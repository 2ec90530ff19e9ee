// Where paged views and level lists come to rest.

#include "app/ScrollRules.h"

#include <gtest/gtest.h>

namespace {

// Pages count from 0 and a negative drag goes forward. From page 0 of 2, -9 stays, exactly -10
// moves to page 1 and -900 still moves just one page; from page 1 of 2, -40 has no page left to go
// to.
TEST(ScrollRules, ADragOfTenUnitsOrMoreMovesOnePageAndNeverPastTheEnds) {
    const struct {
        int page;
        float dragged;
        int pages;
        int after;
    } cases[] = {
        {0, -9.0f, 2, 0}, {0, -10.0f, 2, 1}, {0, -900.0f, 2, 1}, {1, 9.99f, 2, 1},  {1, 10.0f, 2, 0},
        {0, 40.0f, 2, 0}, {1, -40.0f, 2, 1}, {1, -10.0f, 3, 2},  {2, 300.0f, 3, 1}, {0, 0.0f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " dragged " << c.dragged);
        EXPECT_EQ(scrollrules::pageAfterDrag(c.page, c.dragged, c.pages), c.after);
    }
    EXPECT_FLOAT_EQ(scrollrules::pageOffset(1, 596.0f), -596.0f);
}

TEST(ScrollRules, AListOfLevelsOpensWithTheLevelsRowAtTheBottom) {
    // 800 rows of 360 in a view 734 high.
    const float lowest = 734.0f - 360.0f * 800.0f;
    // Level 1 rests at 0 and each later level lowers the offset by 360, so level 37 gives -36 *
    // 360 = -12960. Level 799 would need -287280, below the floor of 734 - 288000 = -287266, so it
    // is held there.
    const struct {
        int level;
        float offset;
    } cases[] = {
        {1, 0.0f}, {2, -360.0f}, {37, -12960.0f}, {799, lowest}, {800, lowest}, {0, 0.0f}, {5000, lowest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(scrollrules::levelAtBottomOffset(c.level, 1, 800, 360.0f, 734.0f), c.offset);
    }
    // A list shorter than its view shows its top.
    EXPECT_FLOAT_EQ(scrollrules::levelAtBottomOffset(1, 1, 2, 360.0f, 734.0f), 14.0f);
}

}  // namespace
