#pragma once

#include "engine/widgets/TableCell.h"

namespace engine {
class Sprite;
}

// A page of the end dialog: a match's medal for a place of the top ten, a completed postcard in its
// frame, or the hourglass.
class UI_ActivityEndTableViewCell : public engine::TableCell {
public:
    UI_ActivityEndTableViewCell() = default;
    // Null when init fails.
    static UI_ActivityEndTableViewCell* create(int index);
    using engine::TableCell::init;
    virtual bool init(int index);
    // form: 1 a ranking match (place: the medal, 0 for none), 0 a postcard collection; any other changes
    // nothing. A picture that does not exist keeps the one shown.
    virtual void SetData(int index, int form, int artFolder, int completed, int place);
    const char* kindName() const override { return "UI_ActivityEndTableViewCell"; }

private:
    void showHourglass();

    engine::Sprite* picture_ = nullptr;
    engine::Sprite* card_ = nullptr;
};
