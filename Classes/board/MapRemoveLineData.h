#pragma once

#include <cstdint>
#include <vector>

class NumberCube;

// A deleted row: its index before the rows moved up, and its cells in column order.
struct MapRemoveLineData {
    int32_t row = 0;
    std::vector<NumberCube*> cells;
};
