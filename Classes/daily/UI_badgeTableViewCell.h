#pragma once

#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A row of the badge gallery: a player level's board with its label, and its badge when the player
// has reached the level, else a shadow under a lock.
class UI_badgeTableViewCell : public engine::TableCell {
public:
    UI_badgeTableViewCell() = default;
    // Null when init fails.
    static UI_badgeTableViewCell* create(int row, int levelsPerRow);
    using engine::TableCell::init;
    virtual bool init(int row, int levelsPerRow);
    const char* kindName() const override { return "UI_badgeTableViewCell"; }

    // Fills the row for the level of that row, against the player's level now.
    void SetData(int row);
    int getLevel() const { return level_; }

private:
    int levelsPerRow_ = 1;
    int level_ = 0;
    engine::Sprite* board_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* lock_ = nullptr;
};
