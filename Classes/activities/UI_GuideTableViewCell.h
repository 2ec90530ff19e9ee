#pragma once

#include "engine/widgets/TableCell.h"

namespace engine {
class Sprite;
}

// A page of the activity guide: its picture, numbered by the page and the guide's type (pictures 1 to
// 3 for the postcards, 4 to 6 for the ranking match).
class UI_GuideTableViewCell : public engine::TableCell {
public:
    // Null when init fails.
    static UI_GuideTableViewCell* create(int index);
    using engine::TableCell::init;
    virtual bool init(int index);
    // A missing picture keeps the one shown.
    virtual void SetData(int index, int type);
    const char* kindName() const override { return "UI_GuideTableViewCell"; }

private:
    engine::Sprite* picture_ = nullptr;
};
