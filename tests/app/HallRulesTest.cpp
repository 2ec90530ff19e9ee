/*
 * Checks three display rules of the hall as plain functions over values, with no fixture: when the
 * offer button shows, which postcard stage the level flags give, and when the match dot lights.
 * Each test walks a table of cases and prints the failing input.
 */
#include "app/HallRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hallrules::RankRow;

TEST(HallRules, TheOfferButtonNeedsOneWholeSecond) {
    const struct {
        double left;
        bool shows;
    } cases[] = {{0.0, false}, {0.5, false}, {0.999, false}, {1.0, true}, {90.5, true}, {-3.0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(hallrules::offerShows(c.left), c.shows) << c.left;
    }
}

// Stage 1 needs levels 1 to 9 won and stage 2 levels 1 to 18. A missing level 5 therefore gives 0
// even with all the others won, while a 2 at level 13 still leaves stage 1. Levels a short record
// does not hold count as not won.
TEST(HallRules, ThePostcardStageFollowsTheWonLevels) {
    auto flags = [](int won, int count) {
        std::vector<int> f(static_cast<size_t>(count), 0);
        for (int k = 0; k < won && k < count; ++k) {
            f[static_cast<size_t>(k)] = 1;
        }
        return f;
    };
    std::vector<int> gap = flags(18, 18);
    gap[4] = 0;
    std::vector<int> notOne = flags(18, 18);
    notOne[12] = 2;  // only 1 counts as won
    const struct {
        std::vector<int> flags;
        int stage;
    } cases[] = {
        {flags(5, 18), 0}, {flags(9, 18), 1}, {flags(17, 18), 1}, {flags(18, 18), 2}, {flags(18, 34), 2},
        {gap, 0},          {notOne, 1},       {flags(9, 9), 1},   {flags(12, 12), 1}, {{}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hallrules::postcardStage(&c.flags), c.stage) << c.flags.size();
    }
    EXPECT_EQ(hallrules::postcardStage(nullptr), 2) << "no record shows the last picture";
}

// The dot compares the current place with the stored one, a smaller number being better. With 0
// stored, the first row without points supplies the old place: third against a fourth row at 0
// lights it.
TEST(HallRules, TheMatchDotLightsWhenThePlayerClimbed) {
    const RankRow me3{50.0f, true};
    const struct {
        const char* what;
        std::vector<RankRow> rows;
        int stored;
        bool dot;
    } cases[] = {
        {"empty list, nothing stored", {}, 0, false},
        {"third, nothing stored, everyone scored", {{90, false}, {80, false}, me3}, 0, false},
        {"third, nothing stored, a fourth at 0", {{90, false}, {80, false}, me3, {0, false}}, 0, true},
        {"first row without points stands in", {{90, false}, me3, {0, false}, {0, false}}, 0, true},
        {"second, was fifth", {{90, false}, {60, true}, {40, false}}, 5, true},
        {"second, was second", {{90, false}, {60, true}}, 2, false},
        {"third, was second", {{90, false}, {80, false}, me3}, 2, false},
        {"not listed, a place stored", {{90, false}}, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hallrules::rankImproved(c.rows, c.stored), c.dot) << c.what;
    }
}

}  // namespace
