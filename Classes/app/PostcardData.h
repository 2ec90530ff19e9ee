#pragma once

#include <array>
#include <cstdint>

// The progress of one postcard of a postcard collection, built each time the postcard dialog opens
// and handed by value to the postcard's page.
struct PostcardData {
    static constexpr int kMaxPieces = 16;

    int32_t wonCount = 0;
    // Pieces (levels): 9 for postcards 1 and 2, 16 for postcard 3.
    int32_t levelCount = 0;
    // The postcard in progress: the first, in order, with a level not won.
    bool isCurrent = false;
    // The level flag of each piece (1 won, 0 not); only the first levelCount are used.
    std::array<int32_t, kMaxPieces> levelFlags{};
};
