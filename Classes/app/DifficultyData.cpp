/*
 * Looks a difficulty value up by name, with a linear search over a fixed key list.
 */
#include "app/DifficultyData.h"

// Position ties a key to its slot in `values`, so reordering changes what filled entries mean. A
// missing name would leave a null pointer that `get` compares against.
const std::array<const char*, DifficultyData::kKeyCount> DifficultyData::kKeys = {
    "random1",    "random",     "Min",         "initmax",    "link_2",   "link_3",    "link_33",
    "link_4",     "random_2",   "random_3",    "random_33",  "random_4", "time_1",    "time_2",
    "time_3",     "time_33",    "time_4",      "Relink_2",   "Relink_3", "Relink_33", "Relink_4",
    "Rerandom_2", "Rerandom_3", "Rerandom_33", "Rerandom_4", "Retime_2", "Retime_3",  "Retime_33",
    "Retime_4",   "Ntime_1",    "Ntime_2",     "Ntime_3",    "Ntime_4"};

double DifficultyData::get(std::string_view key) const {
    for (size_t i = 0; i < kKeyCount; ++i) {
        if (key == kKeys[i]) {
            return values[i];
        }
    }
    return 0.0;
}
