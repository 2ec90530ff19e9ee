// What the ranking match's screens read off the table: the places, the own row's slide between
// them, where the list stands and the medals; and the forms of the dialog at an activity's end.

#include "app/MatchScreenRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "activity/MatchPlayerData.h"
#include "app/ActivityEndRules.h"

namespace {

// A list of n rows in the table's order, the player's at the given places, totals falling from n to
// 1 and the last `zeros` rows at 0.
std::vector<MatchPlayerData> list(int n, std::vector<int> own, int zeros = 0) {
    std::vector<MatchPlayerData> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With n = 100 and 30 zeros, the indexes from 70 on get 0, so the first row without a
        // score is place 71.
        rows[static_cast<size_t>(i)].totle_score = i >= n - zeros ? 0.0f : static_cast<float>(n - i);
        rows[static_cast<size_t>(i)].best_score = rows[static_cast<size_t>(i)].totle_score;
    }
    // Places count from 1, so each must lie between 1 and n. A place of 0 would index outside the
    // vector; a list without an own row is asked for with an empty `own`.
    for (int place : own) {
        rows[static_cast<size_t>(place - 1)].is_me = true;
    }
    return rows;
}

// A stored place wins over everything else, and 0 means none is stored. The fallback to 100 also
// holds for an empty list, so the previous place can lie beyond the rows there are; moveRuns turns
// such a move down.
TEST(MatchScreenRules, ThePreviousPlaceIsTheStoredOneElseTheFirstZeroScoreElseTheHundredth) {
    const struct {
        int rows;
        int own;
        int zeros;
        int stored;
        int current;
        int previous;
    } cases[] = {
        {100, 40, 30, 0, 40, 71},   // first opening: the first row without a score
        {100, 40, 0, 0, 40, 100},   // every row scored: the last place
        {100, 40, 30, 12, 40, 12},  // a stored place holds
        {100, 0, 30, 0, 0, 71},     // no own row: not found
        {0, 0, 0, 0, 0, 100},       // an empty list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, own " << c.own << ", stored " << c.stored);
        const auto rows = list(c.rows, c.own ? std::vector<int>{c.own} : std::vector<int>{}, c.zeros);
        // The helper gives each row the same best and total score, so both readings must agree
        // here.
        for (bool byBest : {false, true}) {
            const matchscreen::Places places = matchscreen::readPlaces(rows, c.stored, byBest);
            EXPECT_EQ(places.current, c.current);
            EXPECT_EQ(places.previous, c.previous);
        }
    }
    // The own row without a score is the first zero-score row: no move on a first opening.
    const auto unscored = list(100, {72}, 30);
    EXPECT_EQ(matchscreen::readPlaces(unscored, 0, false).previous, 71);
}

TEST(MatchScreenRules, TheBestPlaceIsReadOffTheBestScores) {
    auto rows = list(100, {5}, 0);
    // Only the best scores from place 51 on are cleared. The totals stay above 0, so the two
    // readings part: 51 by best, and the fallback of 100 by total.
    for (size_t i = 50; i < rows.size(); ++i) {
        rows[i].best_score = 0.0f;
    }
    EXPECT_EQ(matchscreen::readPlaces(rows, 0, true).previous, 51);
    EXPECT_EQ(matchscreen::readPlaces(rows, 0, false).previous, 100);
}

// The arguments are the old place, the new place and the number of rows. Both places must lie
// between 1 and that number and must differ.
TEST(MatchScreenRules, AMoveRunsOnlyBetweenTwoRowsOfTheList) {
    EXPECT_TRUE(matchscreen::moveRuns(100, 40, 100));
    EXPECT_TRUE(matchscreen::moveRuns(1, 100, 100));
    EXPECT_FALSE(matchscreen::moveRuns(40, 40, 100)) << "the same place";
    EXPECT_FALSE(matchscreen::moveRuns(100, 20, 50)) << "a stored place beyond the list";
    EXPECT_FALSE(matchscreen::moveRuns(100, 0, 100)) << "no own row";
    EXPECT_FALSE(matchscreen::moveRuns(100, 1, 0)) << "an empty list";
    EXPECT_FALSE(matchscreen::moveRuns(-3, 1, 100));
}

// Up to 4 places take 0.5 s, 5 and 7 take 1 s, and 11 or more 1.5 s. A first move is due when the
// row starts away from the middle slot, an end move when the target's slot is not the middle one.
// A start 1 unit off the middle slot still counts as on it.
TEST(MatchScreenRules, TheMoveTakesLongerTheFurtherItGoesInStepsOfTheDistancePlusOne) {
    const float offBand = 58.0f;
    const struct {
        int from;
        int to;
        float startY;
        float total;
        bool first;
        bool end;
    } cases[] = {
        {50, 47, offBand, 0.5f, true, false},                      // 3 places
        {50, 46, matchscreen::kMiddleSlot.y, 0.5f, false, false},  // 4 places, on the band all along
        {50, 43, offBand, 1.0f, true, false},                      // 7 places, to the middle slot
        {12, 1, matchscreen::kMiddleSlot.y, 1.5f, false, true},    // 11 places up to the top slot
        {80, 100, offBand, 1.5f, true, true},                      // 20 places down to the bottom
        {100, 95, 58.5f, 1.0f, true, false},                       // 5 places; a start 0.5 off the band
        {3, 99, matchscreen::kMiddleSlot.y + 1.0f, 1.5f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const matchscreen::MoveTiming t = matchscreen::moveTiming(c.from, c.to, c.startY);
        EXPECT_FLOAT_EQ(t.total, c.total);
        EXPECT_EQ(t.firstMove, c.first);
        EXPECT_EQ(t.endMove, c.end);
        // The distance has no sign, as the timing is the same up and down the list. From 50 to 47,
        // d is 3 and the step 0.5 / 4 = 0.125. With neither a first nor an end move there is
        // nothing to divide, and the step is 0.
        const int d = c.from > c.to ? c.from - c.to : c.to - c.from;
        EXPECT_FLOAT_EQ(t.step, c.first || c.end ? c.total / static_cast<float>(d + 1) : 0.0f);
    }
    EXPECT_FLOAT_EQ(matchscreen::moveTiming(1, 13, 58.0f).total, 1.5f) << "12 places";
    EXPECT_FALSE(matchscreen::moveTiming(1, 6, 268.0f).endMove) << "5 places go no further than the band";
}

// Only the two places at either end have slots of their own; 3 to 98 share the middle one, where
// the row stands while the list moves behind it. A place outside 1 to 100 gives the point (0, 0).
TEST(MatchScreenRules, TheTargetSlotsOfThePlaces) {
    const struct {
        int place;
        float y;
    } slots[] = {{1, 440.0f},  {2, 338.0f},  {3, 268.0f}, {50, 268.0f},
                 {98, 268.0f}, {99, 160.0f}, {100, 58.0f}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.place);
        EXPECT_FLOAT_EQ(matchscreen::targetSlot(s.place).x, 312.5f);
        EXPECT_FLOAT_EQ(matchscreen::targetSlot(s.place).y, s.y);
    }
    for (int outside : {0, 101, -1}) {
        EXPECT_FLOAT_EQ(matchscreen::targetSlot(outside).x, 0.0f);
        EXPECT_FLOAT_EQ(matchscreen::targetSlot(outside).y, 0.0f);
    }
}

TEST(MatchScreenRules, TheMiddleOffsetHoldsWithinTheListsEnds) {
    // 100 rows: 10500 high in a 490 view; offsets from -10010 (the top) to 0 (the bottom).
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(0, 100), -10010.0f) << "the first rows stay at the top";
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(1, 100), -10010.0f);
    // A row is 105 high and counted from 0. Row 50 gives 5250 + 315 - 10500 = -4935, inside the
    // limits. Row 1 would give -10080 and is held at -10010; row 99 would give 210 and is held at
    // 0.
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(50, 100), 105.0f * 50 + 315.0f - 10500.0f);
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(97, 100), 0.0f) << "the last rows stay at the bottom";
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(99, 100), 0.0f);
    // Four rows or fewer stand at the top, whichever row is asked for.
    for (int rows : {0, 1, 4}) {
        for (int row : {0, 3, 50}) {
            // The rows are lower than the view here, so the offset is positive: four rows give 490
            // - 420 = 70. Limits meant for a longer list would be the wrong way round.
            EXPECT_FLOAT_EQ(matchscreen::middleOffset(row, rows), 490.0f - 105.0f * static_cast<float>(rows));
        }
    }
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(0, 5), 490.0f - 525.0f) << "five rows: within 35 units";
    // The formula gives 210 + 315 - 525 = 0 for row 2, exactly the upper limit, while row 0 would
    // give -210 and is held at -35.
    EXPECT_FLOAT_EQ(matchscreen::middleOffset(2, 5), 0.0f);
}

TEST(MatchScreenRules, MedalsForTheTopTenAndTheEndedMatchsPlaceIsTheLastOwnRow) {
    // Indexed by the place itself, so entry 0 stands for no place and the list needs an entry for
    // each place the loop reaches.
    const int medals[] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 0, 0};
    for (int place = 0; place <= 12; ++place) {
        EXPECT_EQ(matchscreen::medal(place), medals[place]) << place;
    }
    EXPECT_EQ(matchscreen::finalPlace(list(100, {3, 9})), 9) << "the last of two own rows";
    // No own row gives 0 here, unlike matchrules::place, which answers with the row count + 1. A 0
    // also gets no medal.
    EXPECT_EQ(matchscreen::finalPlace(list(100, {})), 0);
    EXPECT_EQ(matchscreen::finalPlace(std::vector<MatchPlayerData>{}), 0);
}

// Levels count from 1 and flags from 0. `size` sets the length of the record, which lets the cases
// below use records shorter or longer than 34 levels.
std::vector<int> wonThrough(int last, int size = 34) {
    std::vector<int> flags(static_cast<size_t>(size), 0);
    for (int level = 1; level <= last && level <= size; ++level) {
        flags[static_cast<size_t>(level - 1)] = 1;
    }
    return flags;
}

// The postcards end at levels 9, 18 and 34, and one counts only if every level up to its end is
// won: without level 5 the count is 0 although 10 to 18 are won. There is at least one page, so 0
// and 1 completed both give 1. Only all three change the title and clear timeOver.
TEST(ActivityEndRules, ThePostcardFormsByTheLevelsWon) {
    std::vector<int> gap = wonThrough(34);
    gap[19] = 0;  // level 20
    std::vector<int> early = wonThrough(18);
    early[4] = 0;  // level 5
    const struct {
        const char* what;
        std::vector<int> flags;
        const char* title;
        const char* text;
        int completed;
        int pages;
        bool timeOver;
    } cases[] = {
        {"none won", wonThrough(0), "activity_title3", "activity_card_tips2", 0, 1, true},
        {"a level of the first missing", early, "activity_title3", "activity_card_tips2", 0, 1, true},
        {"the first", wonThrough(9), "activity_title3", "activity_card_tips2", 1, 1, true},
        {"1 to 18 won, 20 missing", gap, "activity_title3", "activity_card_tips2", 2, 2, true},
        {"all 34", wonThrough(34), "activity_title2", "activity_card_tips3", 3, 3, false},
        {"a record of 20 flags, all won", wonThrough(20, 20), "activity_title3", "activity_card_tips2", 2, 2,
         true},
        {"no flags", {}, "activity_title3", "activity_card_tips2", 0, 1, true},
        {"more than 34, all won", wonThrough(40, 40), "activity_title2", "activity_card_tips3", 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const activityend::Form form = activityend::postcardForm(&c.flags);
        EXPECT_EQ(form.title, c.title);
        EXPECT_EQ(form.text, c.text);
        EXPECT_EQ(form.completed, c.completed);
        EXPECT_EQ(form.pages, c.pages);
        EXPECT_EQ(form.timeOver, c.timeOver);
    }
    // A null record counts as everything completed, while an empty one counts as nothing won, so
    // the two must not be swapped for each other.
    const activityend::Form none = activityend::postcardForm(nullptr);
    EXPECT_EQ(none.title, "activity_title2") << "no progress record";
    EXPECT_EQ(none.text, "activity_card_tips3");
    EXPECT_EQ(none.completed, 3);
    EXPECT_EQ(none.pages, 3);
    EXPECT_FALSE(none.timeOver);
}

TEST(ActivityEndRules, AMatchHasTwoPagesAndItsTextByThePlace) {
    const activityend::Form form = activityend::matchForm();
    EXPECT_EQ(form.title, "activity_title3");
    EXPECT_EQ(form.pages, 2);
    EXPECT_TRUE(form.timeOver);
    // The argument is a medal, not a place: 1 to 4 cover the first ten places by
    // matchscreen::medal, and 0 stands for every other result, including no own row.
    for (int medal : {1, 2, 3, 4}) {
        EXPECT_STREQ(activityend::matchText(medal), "activity_rank_tips1");
    }
    EXPECT_STREQ(activityend::matchText(0), "activity_rank_tips2");
}

}  // namespace
