#include "app/DailyLevelData.h"

#include <utility>

DailyLevelData::DailyLevelData(int levelId, std::string levelCategory, std::string levelMatrix)
    : id(levelId), category(std::move(levelCategory)), matrix(std::move(levelMatrix)) {
    size_t start = 0;
    while (start <= matrix.size()) {
        size_t end = matrix.find(',', start);
        if (end == std::string::npos) {
            end = matrix.size();
        }
        if (end > start) {
            matrixItems.push_back(matrix.substr(start, end - start));
        }
        start = end + 1;
    }
}
