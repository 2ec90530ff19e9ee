#pragma once

#include <vector>

// The hall's small rules over plain data, apart from its screens: whether the offer button shows,
// which picture the postcard activity's icon is at, and whether the ranking match's red dot lights.
namespace hallrules {

// The offer button shows while at least one whole second of the offer is left.
bool offerShows(double secondsLeft);

// The stage (0, 1 or 2) of the postcard icon from the activity's per-level win flags (1 won): 0 while
// any of the first nine is not won, 1 while any of the next nine is not, else 2. A flag past the end
// counts as not won; no record (null) counts as all won.
int postcardStage(const std::vector<int>* levelFlags);

// One row of a ranking list, in the list's order: the score it is sorted by and whether it is the
// player's.
struct RankRow {
    float score = 0.0f;
    bool isMe = false;
};

// Whether the player stands higher in the list than the place last stored (1-based; 0 when none
// was stored, in which case the place of the first row without points stands in for it).
bool rankImproved(const std::vector<RankRow>& rows, int storedPlace);

}  // namespace hallrules
