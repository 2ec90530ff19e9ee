#pragma once

#include <array>
#include <vector>

#include "app/PostcardData.h"

// The postcards of a postcard collection: which levels each holds, how its pieces are laid out, the
// records the dialog shows, the page it opens on and what its action button does.
namespace postcardrules {

constexpr int kPostcards = 3;
constexpr int kLevels = 34;
// The page index while no level is left to play.
constexpr int kNoPage = 3;
// The level index that a postcard's first piece stands for, counted by nine per postcard.
constexpr int kLevelsPerPage = 9;

struct Postcard {
    int firstLevel;  // 0-based activity level of piece 0
    int levelCount;
    int columns;  // of the grid of pieces
    float step;   // between two piece centres, in design units
};
constexpr std::array<Postcard, kPostcards> kPostcardTable = {{
    {0, 9, 3, 186.0f},
    {9, 9, 3, 186.0f},
    {18, 16, 4, 140.0f},
}};

struct Progress {
    std::array<PostcardData, kPostcards> cards{};
    // The postcard of the first level not won; kNoPage when all are won.
    int page = kNoPage;
    // The postcard in progress (0 when none is).
    int current = 0;
    // The first level not won (0-based), -1 when all are won.
    int nextLevel = -1;
};

// The records from the activity's level flags: a flag of 1 is a won level, any other value or a
// missing flag one not won.
Progress progressOf(const std::vector<int>& levelFlags);

// The page the dialog opens on: after the game that completed a postcard, that postcard (one back
// from the first level not won, the third when all are won). With every level won and no such game
// there is no page to play either: the third postcard shows, completed.
int openingPage(int page, bool showReward);

enum class Action { Start, ToCurrent, ToNext };
// The action button of a postcard: the current one starts its chosen level; a locked one (not yet
// open) jumps to the current postcard; a completed one moves on to the next, from the third to the
// first.
Action actionOf(const PostcardData& card);
// The text key of that button.
const char* actionKey(const PostcardData& card);
// The page after a jump or a move.
int pageAfterAction(Action action, int page, int current);
// A postcard not current and not complete is locked behind its cover.
bool isLocked(const PostcardData& card);

// Where piece i of a postcard sits in its card base (centre x, y).
struct Point {
    float x;
    float y;
};
Point pieceCentre(int postcard, int piece);
// The piece of a postcard that an activity level index stands for (may lie outside the postcard),
// and back.
int pieceOfLevel(int postcard, int level);
int levelOfPiece(int postcard, int piece);

}  // namespace postcardrules
