#pragma once

#include "engine/math/Vec2.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Sprite;
}
class NumberCube;

// One row of the tile list: three slots, each the tile of its number drawn in the skin or covered by
// a lock. It also carries the unlock animation of one tile, which nothing plays yet.
class UI_MaterialListCell : public engine::TableCell {
public:
    static constexpr int kSlots = 3;
    static constexpr float kFadeDelay = 1.3f;
    static constexpr float kFadeDuration = 1.6f;

    // Null when init fails.
    static UI_MaterialListCell* create(int material, int row, int count);
    using engine::TableCell::init;
    virtual bool init(int material, int row, int count);
    const char* kindName() const override { return "UI_MaterialListCell"; }

    // The row's slots again: their plain picture, the tile of each number, lock or tile by the stored
    // unlock flags.
    void SetData(int row);

    // The unlock of one tile of the row: its lock goes, its slot turns light, and its tile fades in
    // after 1.3 s (at once under the test panel's switch and "testButton").
    void playUnlock(int row, int number);
    void PlayFadeIn(engine::Node* node);
    void unlockFinish(engine::Node* node);
    // The world centre of the lock of that number; (0, 0) when the number is not in the row.
    engine::Vec2 getLockPtW(int row, int number) const;

    int getRow() const { return row_; }

private:
    // The slot of a number in the row, or -1.
    static int slotOf(int row, int number);

    int material_ = 0;
    int row_ = 0;
    int count_ = 0;
    engine::Sprite* slots_[kSlots] = {};
    NumberCube* tiles_[kSlots] = {};
    engine::Sprite* locks_[kSlots] = {};
};
