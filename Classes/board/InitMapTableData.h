#pragma once

#include <cstdint>
#include <vector>

// One digit table of the deal: its id and its digits in reading order, row after row.
struct InitMapTableData {
    int32_t tableId = 0;
    std::vector<int32_t> digits;
};
