#pragma once

#include <cstdint>

// The kind of a board cell. Stars and boxes look like plain digits; only a restored game carries them.
enum CubeType : int32_t {
    kCubePlain = 0,
    kCubeStar = 1,
    kCubeBox = 2,
    kCubeCollectItem = 3,  // leaf, bubble or flower cell of a collect-target game
};
