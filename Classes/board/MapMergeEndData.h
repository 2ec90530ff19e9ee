#pragma once

#include <cstdint>

// The record carried by "NOTICE_GAME_MAP_MERGE_END"; it lives only while the notification is
// delivered. Positions are the world centres of the two cells when the pair was made.
struct MapMergeEndData {
    float firstX = 0;
    float firstY = 0;
    float secondX = 0;
    float secondY = 0;
    float points = 0;
    int32_t firstCount = 0;
    int32_t secondCount = 0;
    int32_t comboKind = 0;
    int32_t deletedRows = 0;
};
