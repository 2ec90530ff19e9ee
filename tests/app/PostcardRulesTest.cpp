// The postcards of a collection: the records and page built from the level flags, the page the dialog
// opens on, the action button and the grid of pieces.

#include "app/PostcardRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using postcardrules::Action;

// Checks the postcard rules as functions of a vector of level flags. wonUpTo builds the vector,
// progressOf turns it into a page, a next level and three card records, and the action test passes
// those records on to actionOf, actionKey and isLocked. Levels, pieces and cards are counted from
// 0; only the failure messages count postcards from 1. The cards hold 9, 9 and 16 levels, so they
// start at levels 0, 9 and 18.
std::vector<int> wonUpTo(int levels, size_t size = postcardrules::kLevels) {
    std::vector<int> flags(size, 0);
    // Both bounds matter: a count above size sets every flag without writing past the end, and a
    // small size gives a record shorter than the full set of levels.
    for (int i = 0; i < levels && i < static_cast<int>(size); ++i) {
        flags[static_cast<size_t>(i)] = 1;
    }
    return flags;
}

TEST(PostcardRules, TheRecordsFollowTheFirstLevelNotWon) {
    std::vector<int> gap = wonUpTo(12);
    gap[4] = 0;  // a gap in the first postcard: it stays current, with its 11 others won
    std::vector<int> odd = wonUpTo(0);
    odd[0] = 2;  // a flag that is neither 1 nor 0 is not won
    const struct {
        const char* what;
        std::vector<int> flags;
        // With nothing left to win, nextLevel is -1, page is 3, one past the last card, and
        // current is 0 although no card is marked current.
        int page, current, nextLevel;
        int won[3];
        bool isCurrent[3];
    } cases[] = {
        {"new player", wonUpTo(0), 0, 0, 0, {0, 0, 0}, {true, false, false}},
        {"no record", {}, 0, 0, 0, {0, 0, 0}, {true, false, false}},
        {"postcard 1 complete", wonUpTo(9), 1, 1, 9, {9, 0, 0}, {false, true, false}},
        {"into postcard 2", wonUpTo(14), 1, 1, 14, {9, 5, 0}, {false, true, false}},
        {"a gap", gap, 0, 0, 4, {8, 3, 0}, {true, false, false}},
        {"one level left", wonUpTo(33), 2, 2, 33, {9, 9, 15}, {false, false, true}},
        {"all won", wonUpTo(34), 3, 0, -1, {9, 9, 16}, {false, false, false}},
        {"short record: the missing flags are not won",
         wonUpTo(20, 20),
         2,
         2,
         20,
         {9, 9, 2},
         {false, false, true}},
        {"odd flag", odd, 0, 0, 0, {0, 0, 0}, {true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const postcardrules::Progress p = postcardrules::progressOf(c.flags);
        EXPECT_EQ(p.page, c.page);
        EXPECT_EQ(p.current, c.current);
        EXPECT_EQ(p.nextLevel, c.nextLevel);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p.cards[k].wonCount, c.won[k]) << "postcard " << k + 1;
            EXPECT_EQ(p.cards[k].isCurrent, c.isCurrent[k]) << "postcard " << k + 1;
        }
        EXPECT_EQ(p.cards[0].levelCount, 9);
        EXPECT_EQ(p.cards[1].levelCount, 9);
        EXPECT_EQ(p.cards[2].levelCount, 16);
    }
    // Each record holds its own postcard's flags.
    const postcardrules::Progress p = postcardrules::progressOf(wonUpTo(20));
    // 20 won levels less the 18 of the first two cards leave 2, so flags 0 and 1 are set here and
    // flag 2 is the first open one.
    EXPECT_EQ(p.cards[2].levelFlags[0], 1);
    EXPECT_EQ(p.cards[2].levelFlags[1], 1);
    EXPECT_EQ(p.cards[2].levelFlags[2], 0);
}

TEST(PostcardRules, TheDialogOpensOnTheCompletedPostcardAfterItsGameAndNeverPastTheThird) {
    const struct {
        int page;
        bool reward;
        int opening;
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2}, {1, true, 0},
                 {2, true, 1},  {0, true, 0},  {3, true, 2},  {3, false, 2}};
    // A reward steps back one page and the result is held to 0..2: page 3 with a reward opens 2,
    // page 0 with one stays at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " reward " << c.reward);
        EXPECT_EQ(postcardrules::openingPage(c.page, c.reward), c.opening);
    }
}

TEST(PostcardRules, TheActionButtonStartsJumpsBackOrMovesOn) {
    // 14 won levels give one card of each kind: the first complete, the second current with 5 of 9
    // won, the third not reached.
    const postcardrules::Progress p = postcardrules::progressOf(wonUpTo(14));
    EXPECT_EQ(postcardrules::actionOf(p.cards[0]), Action::ToNext);
    EXPECT_EQ(postcardrules::actionOf(p.cards[1]), Action::Start);
    EXPECT_EQ(postcardrules::actionOf(p.cards[2]), Action::ToCurrent);
    EXPECT_STREQ(postcardrules::actionKey(p.cards[0]), "activity_card_button2");
    EXPECT_STREQ(postcardrules::actionKey(p.cards[1]), "button_start");
    EXPECT_STREQ(postcardrules::actionKey(p.cards[2]), "activity_card_button1");
    EXPECT_FALSE(postcardrules::isLocked(p.cards[0]));
    EXPECT_FALSE(postcardrules::isLocked(p.cards[1]));
    EXPECT_TRUE(postcardrules::isLocked(p.cards[2]));
    EXPECT_EQ(postcardrules::pageAfterAction(Action::ToCurrent, 2, 1), 1);
    EXPECT_EQ(postcardrules::pageAfterAction(Action::ToNext, 0, 1), 1);
    EXPECT_EQ(postcardrules::pageAfterAction(Action::ToNext, 2, 0), 0);
}

TEST(PostcardRules, PiecesLieInThreeOrFourColumnsAndCountLevelsByNinePerPostcard) {
    // Pieces run left to right, then down with y falling. Cards 0 and 1 step by 186 in 3 columns,
    // so piece 4 is at 107 + 186 = 293 and 480 - 186 = 294. Card 2 steps by 140 in 4 columns, so
    // piece 15 is at 84 + 420 = 504 and 503 - 420 = 83.
    const struct {
        int postcard, piece;
        float x, y;
    } cases[] = {{0, 0, 107.0f, 480.0f}, {1, 4, 293.0f, 294.0f}, {0, 8, 479.0f, 108.0f},
                 {2, 0, 84.0f, 503.0f},  {2, 5, 224.0f, 363.0f}, {2, 15, 504.0f, 83.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "postcard " << c.postcard << " piece " << c.piece);
        const postcardrules::Point at = postcardrules::pieceCentre(c.postcard, c.piece);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
    EXPECT_EQ(postcardrules::levelOfPiece(1, 5), 14);
    EXPECT_EQ(postcardrules::levelOfPiece(2, 15), 33);
    EXPECT_EQ(postcardrules::pieceOfLevel(2, 20), 2);
    // 3 - 9 = -6: the result is not clamped, so it needs a range check before it serves as an
    // index.
    EXPECT_EQ(postcardrules::pieceOfLevel(1, 3), -6) << "a level of another postcard is none of its pieces";
}

}  // namespace
