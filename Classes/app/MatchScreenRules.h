#pragma once

#include <cstddef>
#include <vector>

#include "app/MatchRules.h"

// What the ranking match's screens show of the table, apart from drawing them: the places read off
// the shown list, whether and how the own row slides from its old place to its new one, where the list
// stands, and the medal of a place. Places count from 1; rows are the shown list's indices from 0.
namespace matchscreen {

// The list panel and its rows, in design units.
constexpr float kRowWidth = 625.0f;
constexpr float kRowHeight = 105.0f;
constexpr float kViewHeight = 490.0f;

struct Slot {
    float x = 0.0f;
    float y = 0.0f;
};
// The middle band of the panel, where a moving row passes through.
constexpr Slot kMiddleSlot{312.5f, 268.0f};
// The centre of a row's bar within its cell.
constexpr Slot kBarCentre{312.5f, 58.0f};

// The table offset that puts a row in the middle band as far as the list's ends allow: with four
// rows or fewer the list stands at its top.
float middleOffset(int row, int rows);

// Where the moving row comes to rest, by its new place: the top, second, middle, second-last and
// bottom slots of a 100-row list; (0, 0) for a place outside 1 … 100.
Slot targetSlot(int place);

// The times of a move over |from - to| places that starts at a row whose bar is at startY.
struct MoveTiming {
    float total = 0.0f;      // the whole slide, m
    float step = 0.0f;       // a move to or from the middle band, m / (distance + 1), 0 when none
    bool firstMove = false;  // the copy first moves to the target (or middle) from a start off the band
    bool endMove = false;    // the copy leaves the band for the target slot at the end
};
MoveTiming moveTiming(int from, int to, float startY);

// A move runs only between two places that are both rows of the shown list, and only when they differ.
bool moveRuns(int from, int to, int rows);

// The player's current place (the own row's, 0 while none is found) and the previous place: the stored
// one, or when none is stored the first row whose score is exactly 0, and 100 when no row has one.
struct Places {
    int current = 0;
    int previous = 0;
};
template <typename Row>
Places readPlaces(const std::vector<Row>& rows, int stored, bool byBest) {
    Places places{0, stored};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int place = static_cast<int>(i) + 1;
        if (row.is_me) {
            places.current = place;
        }
        if (places.previous == 0 && (byBest ? row.best_score : row.totle_score) == 0.0f) {
            places.previous = place;
        }
    }
    if (places.previous == 0) {
        places.previous = static_cast<int>(matchrules::kTableRows);
    }
    return places;
}

// The medal of a place: 1, 2 or 3 for the first three, 4 for places 4 to 10, 0 (none) after.
inline int medal(int place) {
    return matchrules::tier(place);
}

// The place an ended match shows: the last row of the player's (0 when the list has none).
template <typename Row>
int finalPlace(const std::vector<Row>& rows) {
    int place = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].is_me) {
            place = static_cast<int>(i) + 1;
        }
    }
    return place;
}

}  // namespace matchscreen
