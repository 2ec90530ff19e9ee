#pragma once

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "activity/MatchSortType.h"

// One row of a ranking match: the player's own (id 0, is_me) or a simulated player's, with the rule its
// scores grow by. A plain record copied by value.
struct MatchPlayerData {
    int32_t id = 0;
    int32_t start_min = 0;  // the range of the initial score drawn 900 s into the match
    int32_t start_max = 0;
    int32_t time_cd = 0;    // minutes between two chances to play
    float if_play = 0.0f;   // the chance to play at each chance, 0 to 1
    int32_t score_min = 0;  // the range of one game's score
    int32_t score_max = 0;
    std::string nick_name;  // empty for the player
    float totle_score = 0.0f;
    float best_score = 0.0f;
    bool is_me = false;
    int32_t update_times = 0;  // chances to play taken

    // A simulated player of the table asset: the six integers and "if_play" of the entry, the rest as
    // a new row has it. A key of another type reads as missing (0).
    static MatchPlayerData fromTable(const rapidjson::Value& entry);
    // A row of the match file, stored under its id: every key of the file's form, a key missing or of
    // another type read as 0, false or "", a number beyond a float's range as 0.
    static MatchPlayerData fromFile(int32_t id, const rapidjson::Value& value);
    // The row's object in the match file, members in the file's order (the id is the member's name).
    rapidjson::Value toFile(rapidjson::Document::AllocatorType& allocator) const;
};
