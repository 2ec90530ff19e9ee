#pragma once

// The order of a ranking-match table. Any other number orders by total score.
enum MatchSortType : int {
    kMatchSortBest = 0,
    kMatchSortTotal = 1,
};
