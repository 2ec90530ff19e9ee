// The ranking match's rules over its rows: the simulated players' chances, their initial scores and
// names, the table's order, places and tiers.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activity/MatchPlayerData.h"
#include "app/MatchRules.h"

namespace {

using Rows = std::map<int, MatchPlayerData>;

// Draws as a test scripts them: the next value of the list, and the bounds asked for.
struct Script {
    std::deque<int32_t> values;
    std::vector<std::pair<int32_t, int32_t>> asked;
    // The returned function holds a pointer to this Script, so the Script must outlive it and stay
    // where it is. Bounds are recorded before the list is checked, so an unscripted draw also
    // appears in `asked`.
    matchrules::Draw draw() {
        return [this](int32_t low, int32_t high) {
            asked.emplace_back(low, high);
            if (values.empty()) {
                ADD_FAILURE() << "an unscripted draw of [" << low << ", " << high << "]";
                // The failure does not end the test, so a value is still needed for the rules to
                // go on with.
                return low;
            }
            const int32_t value = values.front();
            values.pop_front();
            return value;
        };
    }
};

// The score range 100 to 900 differs from the 0 to 100 of a chance draw, which lets a test tell
// the two kinds of draw apart by their bounds.
MatchPlayerData simulated(int id, float ifPlay, int timeCd, int updateTimes = 0) {
    MatchPlayerData row;
    row.id = id;
    row.if_play = ifPlay;
    row.time_cd = timeCd;
    row.score_min = 100;
    row.score_max = 900;
    row.update_times = updateTimes;
    return row;
}

// A period is time_cd minutes: 10 gives 600 s, so 3600 s hold six chances. Each chance draws once
// from 0 to 100 and, if the player plays, once more for the score. A chance that is not played
// still counts in update_times, as the draw of 51 at 0.5 shows: one chance used, total 0, and
// advance returns true.
TEST(MatchRulesTest, ASimulatedPlayerTakesOneChancePerWholePeriodPlayedAsItsChanceSays) {
    const struct {
        const char* what;
        float ifPlay;
        int timeCd;
        int stored;       // update_times before
        int64_t elapsed;  // seconds into the match
        std::deque<int32_t> draws;
        int chances;  // update_times after
        float total;
        bool took;
    } cases[] = {
        {"if_play 1 plays at a draw of 100", 1.0f, 10, 0, 600, {100, 250}, 1, 250, true},
        {"if_play 1 plays at a draw of 0", 1.0f, 10, 0, 600, {0, 250}, 1, 250, true},
        {"if_play 0.5 plays at 50", 0.5f, 10, 0, 600, {50, 300}, 1, 300, true},
        {"if_play 0.5 not at 51", 0.5f, 10, 0, 600, {51}, 1, 0, true},
        {"if_play 0 never: not even a draw", 0.0f, 10, 0, 3600, {}, 0, 0, false},
        {"below a whole period, nothing", 1.0f, 10, 0, 599, {}, 0, 0, false},
        {"time_cd 10: six chances an hour",
         1.0f,
         10,
         0,
         3600,
         {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6},
         6,
         21,
         true},
        {"time_cd 5 after 600 s, two", 1.0f, 5, 0, 600, {0, 1, 0, 2}, 2, 3, true},
        {"caught up already", 1.0f, 5, 2, 600, {}, 2, 0, false},
        {"time_cd 0 takes no chance", 1.0f, 0, 0, 3600, {}, 0, 0, false},
        {"a negative time_cd takes none", 1.0f, -3, 0, 3600, {}, 0, 0, false},
        {"a stored -5 counts from none", 1.0f, 10, -5, 1200, {0, 7, 0, 8}, 2, 15, true},
        {"a stored 10^9 holds at the chances due", 1.0f, 10, 1000000000, 1200, {}, 2, 0, false},
        {"before the match", 1.0f, 10, 0, -600, {}, 0, 0, false},
    };
    for (const auto& c : cases) {
        Rows rows{{7, simulated(7, c.ifPlay, c.timeCd, c.stored)}};
        // Scripted values are handed out without regard to the bounds, which is why small scores
        // such as 1 to 6, adding up to 21, can stand in for scores from 100 to 900.
        Script script{c.draws, {}};
        EXPECT_EQ(matchrules::advance(rows, c.elapsed, script.draw()), c.took) << c.what;
        // Checked even where advance returns false: a stored count above the chances due is cut
        // back to them, 10^9 becoming 1200 / 600 = 2, without a draw.
        EXPECT_EQ(rows[7].update_times, c.chances) << c.what;
        EXPECT_FLOAT_EQ(rows[7].totle_score, c.total) << c.what;
        // Together with the failure on an unscripted draw, this fixes the exact number of draws in
        // each case.
        EXPECT_TRUE(script.values.empty()) << c.what << ": draws left over";
        for (const auto& bounds : script.asked) {
            EXPECT_TRUE(bounds == std::make_pair(0, 100) || bounds == std::make_pair(100, 900)) << c.what;
        }
    }
}

TEST(MatchRulesTest, EveryDrawFromNoneToAHundredPlaysAtIfPlayOneAndHalfOfThemAtAHalf) {
    for (int32_t r = 0; r <= 100; ++r) {
        EXPECT_TRUE(matchrules::playsAt(1.0f, r)) << r;
        // The draws run from 1 to 101 here, leaving 0 out. At if_play 0 advance makes no draw, so
        // that pair does not arise there.
        EXPECT_FALSE(matchrules::playsAt(0.0f, r + 1)) << r;
        // Both ends of the range are included, so 51 of the 101 possible draws play at 0.5.
        EXPECT_EQ(matchrules::playsAt(0.5f, r), r <= 50) << r;
    }
}

TEST(MatchRulesTest, TheBestIsTheHighestGameAndTheTotalTheSum) {
    Rows rows{{3, simulated(3, 1.0f, 10)}};
    // 1800 s at time_cd 10 give three chances, each a 0 that plays followed by a score. The
    // highest comes second, so a best score that merely followed the latest game would end at 200.
    Script script{{0, 400, 0, 800, 0, 200}, {}};
    matchrules::advance(rows, 1800, script.draw());
    EXPECT_FLOAT_EQ(rows[3].best_score, 800);
    EXPECT_FLOAT_EQ(rows[3].totle_score, 1400);
}

TEST(MatchRulesTest, InitialScoresAreDrawnForTheSimulatedPlayersOnlyAndStartTheirChancesAgain) {
    MatchPlayerData self;
    self.is_me = true;
    self.totle_score = 50;
    MatchPlayerData first = simulated(4, 0.0f, 10, 3);
    first.start_min = 50;
    first.start_max = 10;
    MatchPlayerData second = simulated(9, 1.0f, 10, 5);
    second.start_min = 100;
    second.start_max = 200;
    Rows rows{{0, self}, {4, first}, {9, second}};
    // Two draws per simulated row, in the order of the ids. The first becomes the best score and
    // the larger of the two the total: 30 and 20 give 30 and 30, 150 and 190 give 150 and 190. The
    // own row uses up no draw.
    Script script{{30, 20, 150, 190}, {}};
    matchrules::drawInitialScores(rows, script.draw());
    EXPECT_FLOAT_EQ(rows[0].totle_score, 50) << "the player is not a simulated player";
    EXPECT_FLOAT_EQ(rows[4].best_score, 30);
    EXPECT_FLOAT_EQ(rows[4].totle_score, 30) << "the larger of the two draws";
    EXPECT_FLOAT_EQ(rows[9].best_score, 150);
    EXPECT_FLOAT_EQ(rows[9].totle_score, 190);
    // The counts of 3 and 5 go back to 0, so a later advance counts the chances due from the start
    // of the match.
    EXPECT_EQ(rows[4].update_times, 0);
    EXPECT_EQ(rows[9].update_times, 0);
    // The bounds go to the draw as the row holds them; the draw orders them.
    EXPECT_EQ(script.asked[0], std::make_pair(50, 10));
}

TEST(MatchRulesTest, EachNameIsGivenOnceAndTooFewNamesLeaveEveryNameAsItIs) {
    Rows rows;
    for (int id = 1; id <= 5; ++id) {
        rows[id] = simulated(id, 1.0f, 10);
    }
    // Drawn from the pool [A B C D E F]: index 0 takes A (F moves into its place), then 4 of
    // [F B C D E] takes E, then 0 takes F, 2 of [D B C] takes C, and 1 of [D B] takes B.
    Script script{{0, 4, 0, 2, 1}, {}};
    matchrules::nameRows(rows, {"A", "B", "C", "D", "E", "F"}, script.draw());
    std::vector<std::string> names;
    // The map walks its rows by ascending id, so the names come out in the order they were drawn.
    for (const auto& [id, row] : rows) {
        names.push_back(row.nick_name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "E", "F", "C", "B"}));
    // The upper bound is the last index of the names still in the pool, so it falls by one with
    // each name given.
    EXPECT_EQ(script.asked,
              (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));

    // Two names cannot cover five rows. The empty script makes any draw a failure, so the check on
    // the number of names has to come before the first draw.
    Script none{{}, {}};
    matchrules::nameRows(rows, {"X", "Y"}, none.draw());
    EXPECT_EQ(rows[1].nick_name, "A");
}

TEST(MatchRulesTest, TheTableRanksHigherScoresFirstThenNamesByteByByteAndThePlayerAheadOfEquals) {
    auto row = [](const char* name, float best, float total, bool me = false) {
        MatchPlayerData r;
        r.nick_name = name;
        r.best_score = best;
        r.totle_score = total;
        r.is_me = me;
        return r;
    };
    // Ann and Anna tie at a best of 500 while Anna has the higher total, so the order by best
    // shows that the other score does not break a tie. Lower-case ann follows both because
    // capitals have smaller byte values.
    std::vector<MatchPlayerData> rows = {row("Anna", 500, 900),    row("Ann", 500, 700), row("Bo", 800, 800),
                                         row("", 500, 1000, true), row("Zed", 100, 700), row("ann", 500, 10)};
    std::vector<MatchPlayerData> byBest = rows;
    matchrules::sortRows(byBest, true);
    std::vector<std::string> order;
    for (const MatchPlayerData& r : byBest) {
        order.push_back(r.nick_name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Bo", "", "Ann", "Anna", "ann", "Zed"}));
    EXPECT_EQ(matchrules::place(byBest), 2);

    std::vector<MatchPlayerData> byTotal = rows;
    matchrules::sortRows(byTotal, false);
    EXPECT_EQ(byTotal.front().nick_name, "");
    EXPECT_EQ(byTotal[3].nick_name, "Ann") << "700 each: Ann before Zed";
    EXPECT_EQ(matchrules::place(byTotal), 1);

    // This was the only own row, so the six rows now hold none and the place is 6 + 1. The empty
    // list gives 0 + 1 by the same rule.
    rows[3].is_me = false;
    EXPECT_EQ(matchrules::place(rows), 7) << "without the player's row: the row count + 1";
    EXPECT_EQ(matchrules::place(std::vector<MatchPlayerData>{}), 1);

    // Places 1 to 3 have a tier each, 4 to 10 share tier 4, and 0 and places from 11 on get 0.
    const std::pair<int, int> tiers[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 4}, {11, 0}, {100, 0}, {0, 0}};
    for (const auto& [place, tier] : tiers) {
        EXPECT_EQ(matchrules::tier(place), tier) << "place " << place;
    }
}

}  // namespace
