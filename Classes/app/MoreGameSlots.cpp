#include "app/MoreGameSlots.h"

#include <algorithm>

namespace moregameslots {

int rows(int count) {
    return count <= 0 ? 0 : count / 2 + count % 2;
}

Slot slot(int row, int index, int count, std::size_t listSize) {
    Slot made;
    made.number = 2 * row + index + 1;
    made.record = std::min(count, made.number) - 1;
    made.readable = made.record >= 0 && static_cast<std::size_t>(made.record) < listSize;
    made.shown = made.number <= count && static_cast<std::size_t>(made.number) <= listSize;
    return made;
}

int tappedRecord(int number, std::size_t listSize) {
    return number >= 1 && static_cast<std::size_t>(number) <= listSize ? number - 1 : -1;
}

}  // namespace moregameslots
