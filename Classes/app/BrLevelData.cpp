/*
 * Builds a level table entry by copying the four arguments unchecked into a default-constructed
 * value.
 */
#include "app/BrLevelData.h"

BrLevelData BrLevelData::createBrLevel(int levelId, int stage, const std::string& guanka, int jigsaw) {
    BrLevelData level;
    level.levelId = levelId;
    level.jigsaw = jigsaw;
    level.stage = stage;
    level.guanka = guanka;
    return level;
}
