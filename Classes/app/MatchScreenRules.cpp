#include "app/MatchScreenRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace matchscreen {

float middleOffset(int row, int rows) {
    const float length = kRowHeight * static_cast<float>(std::max(rows, 0));
    const int shown = rows >= 5 ? row : 1;
    float y = kRowHeight * static_cast<float>(shown) + 315.0f - length;
    y = std::min(y, 0.0f);
    return std::max(y, kViewHeight - length);
}

Slot targetSlot(int place) {
    if (place == 1) {
        return {312.5f, 440.0f};
    }
    if (place == 2) {
        return {312.5f, 338.0f};
    }
    if (place >= 3 && place <= 98) {
        return kMiddleSlot;
    }
    if (place == 99) {
        return {312.5f, 160.0f};
    }
    if (place == 100) {
        return {312.5f, 58.0f};
    }
    return {0.0f, 0.0f};
}

MoveTiming moveTiming(int from, int to, float startY) {
    // Places are small (a list of 100); the difference is taken in 64 bits all the same.
    const long long distance = std::llabs(static_cast<long long>(from) - static_cast<long long>(to));
    MoveTiming timing;
    timing.total = distance < 5 ? 0.5f : (distance < 10 ? 1.0f : 1.5f);
    timing.firstMove = std::fabs(startY - kMiddleSlot.y) > 1.0f;
    timing.endMove = distance >= 6 && std::fabs(targetSlot(to).y - kMiddleSlot.y) > 1.0f;
    if (timing.firstMove || timing.endMove) {
        timing.step = timing.total / static_cast<float>(distance + 1);
    }
    return timing;
}

bool moveRuns(int from, int to, int rows) {
    return from != to && from >= 1 && from <= rows && to >= 1 && to <= rows;
}

}  // namespace matchscreen
