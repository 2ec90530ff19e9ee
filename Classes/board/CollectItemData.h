#pragma once

#include <cstdint>

// A cell of a collect-target board that carries a collect item, within the first dealt rows.
struct CollectItemData {
    int32_t row = 0;
    int32_t column = 0;
};
