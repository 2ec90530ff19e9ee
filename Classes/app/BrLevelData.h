#pragma once

#include <string>

// One entry of the level table.
class BrLevelData {
public:
    static BrLevelData createBrLevel(int levelId, int stage, const std::string& guanka, int jigsaw);

    int levelId = 0;
    int jigsaw = 0;
    int stage = 0;
    std::string guanka;
};
