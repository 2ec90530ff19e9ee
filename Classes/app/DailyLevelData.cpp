/*
 * Fills one daily entry, splitting its matrix text once at construction.
 */
#include "app/DailyLevelData.h"

#include <utility>

#include "sdk/core/StringUtil.h"

DailyLevelData::DailyLevelData(int levelId, std::string levelCategory, std::string levelMatrix)
    : id(levelId), category(std::move(levelCategory)), matrix(std::move(levelMatrix)) {
    // Reads the member, because `levelMatrix` has been moved from.
    nimbo::StringUtil::split(matrix.c_str(), ",", matrixItems);
}
