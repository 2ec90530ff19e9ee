#pragma once

#include "activity/MatchPlayerData.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A row of the ranking match's table: the bar (highlighted for the player's own row), the medal of the
// top ten, the place, the name and the score of the shown tab. Everything but the bar sits on the bar,
// so hiding the bar hides the row.
class UI_MatchTableViewCell : public engine::TableCell {
public:
    UI_MatchTableViewCell() = default;
    // Null when init fails.
    static UI_MatchTableViewCell* create(int index);
    using engine::TableCell::init;
    virtual bool init(int index);
    // tab: 1 the total score, 2 the best. moving: a rank move runs, so the own row's bar stays hidden
    // while its copy slides.
    virtual void SetData(int index, int tab, MatchPlayerData data, bool moving);
    const char* kindName() const override { return "UI_MatchTableViewCell"; }

    void setCellVisible(bool visible);

    // The names of a language whose letters the game's font lacks are set in the system font.
    static bool usesSystemFont();
    // The name label of a row: 34 points in the row's colour, within 180 × 40, left-aligned.
    static engine::Label* createNameLabel(const std::string& name, int outlineWidth);
    // The medal picture of a 0-based row, or "" for the rows after the tenth.
    static std::string medalPicture(int resId, int row);

private:
    void placeName(engine::Label* name);

    int index_ = 0;
    engine::Sprite* bar_ = nullptr;
    engine::Sprite* medal_ = nullptr;
    engine::Label* place_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* score_ = nullptr;
};
