#pragma once

#include "engine/widgets/TableCell.h"

namespace engine {
class Sprite;
}

// A page of the challenge guide: its picture.
class UI_ChallengeGuideTableViewCell : public engine::TableCell {
public:
    // Null when init fails.
    static UI_ChallengeGuideTableViewCell* create(int index);
    using engine::TableCell::init;
    virtual bool init(int index);
    // The picture of the page; a missing one keeps the picture shown.
    virtual void SetData(int index);
    const char* kindName() const override { return "UI_ChallengeGuideTableViewCell"; }

private:
    engine::Sprite* picture_ = nullptr;
};
