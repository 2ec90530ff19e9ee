#pragma once

#include <cstddef>

// Where the apps of the more-games list sit: two a row, numbered from 1. A slot shows its app while the
// number is within the count the screen was made with and within the list as it is now (a refresh may
// have shortened it); a hidden slot is still made from the last app of that count.
namespace moregameslots {

struct Slot {
    int number = 0;   // 2 × row + slot + 1
    int record = -1;  // the list entry it is made from: min(count, number) − 1
    bool shown = false;
    // The record lies inside the current list, so it may be read.
    bool readable = false;
};

// Rows for a count of apps: half of it, one more for an odd count.
int rows(int count);
Slot slot(int row, int index, int count, std::size_t listSize);
// The entry a tap on the slot numbered so reports, or -1 when the current list no longer holds it.
int tappedRecord(int number, std::size_t listSize);

}  // namespace moregameslots
