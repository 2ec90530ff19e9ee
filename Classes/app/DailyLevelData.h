#pragma once

#include <string>
#include <vector>

// One entry of the daily matrix: its category and its matrix text, also split at ",".
class DailyLevelData {
public:
    DailyLevelData(int id, std::string category, std::string matrix);

    int id = 0;
    std::string category;
    std::string matrix;
    std::vector<std::string> matrixItems;
};
