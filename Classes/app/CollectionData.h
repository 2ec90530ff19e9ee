#pragma once

#include <string>

// One reward of a finished timed activity on the collection page: a postcard, or a medal when the art
// folder is 99. A plain record copied by value.
struct CollectionData {
    static constexpr int kMedalResId = 99;

    int resId = 0;     // the activity's art folder
    std::string name;  // the activity's name, shown localized
    int level = 0;     // which postcard (0 to 2), or a medal's tier (1 to 4)
    std::string date;  // the reward's local date, "year.month.day"
};
