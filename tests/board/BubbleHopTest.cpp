/*
 * Runs planned bubble hops on small boards with scripted random draws and compares the boards as
 * text. A hop moves the item mark, while the digits stay in their cells: "a3b" becomes "1cb".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardSamples.h"
#include "board/BubbleHop.h"
#include "engine/base/Random.h"

using boardtest::boardFromText;
using boardtest::boardToText;

TEST(BubbleHop, EachBubbleTakesAFreeLiveNeighbourOnce) {
    engine::Random* random = engine::Random::getInstance();
    const struct {
        const char* what;
        std::vector<std::string> before;
        std::vector<uint32_t> draws;
        std::vector<std::string> after;
    } cases[] = {
        {"a bubble among dead and empty cells stays", {"xxx", "xax", "x.x"}, {}, {"xxx", "xax", "x.x"}},
        {"two bubbles beside one live cell: the first takes it", {"a3b", "xxx"}, {0}, {"1cb", "xxx"}},
        {"the draw picks among the neighbours in their order",
         {"123", "4e6", "789"},
         {6},
         {"123", "456", "7h9"}},
        {"a bubble never takes another bubble's cell", {"ab5", "xxx"}, {0}, {"a2e", "xxx"}},
        {"dead neighbours are passed over", {"x1x", "xax", "x2x"}, {1}, {"x1x", "x1x", "xbx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board::DigitGrid grid = boardFromText(c.before, 3);
        // Draw 6 around the centre of the third case counts 1, 2, 3, 4, 6, 7, 8, so the cell with
        // 8 is taken.
        random->script(c.draws);
        board::applyBubbleHop(grid, board::planBubbleHop(grid, *random));
        // A bubble that cannot move must use no draw, and each hop exactly one.
        EXPECT_EQ(random->scriptedLeft(), 0u);
        EXPECT_EQ(boardToText(grid), boardToText(boardFromText(c.after, 3)));
        random->clearScript();
    }
}
