#pragma once

#include <string>

// The order of a ranking-match table.
enum MatchSortType {
    kMatchSortBest = 0,
    kMatchSortTotal = 1,
};

// One row of a ranking match: the player's own (id 0, `is_me`) or a simulated player's, with the
// rule its scores grow by.
struct MatchPlayerData {
    int id = 0;
    int start_min = 0;
    int start_max = 0;
    int time_cd = 0;
    float if_play = 0.0f;
    int score_min = 0;
    int score_max = 0;
    std::string nick_name;
    float totle_score = 0.0f;
    float best_score = 0.0f;
    bool is_me = false;
    int update_times = 0;
};
