#pragma once

#include <array>

#include "app/PostcardData.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableCell.h"

class ZTLockCtlButton;

namespace engine {
class Sprite;
}  // namespace engine

// One postcard of the postcard dialog: its picture under a jigsaw of pieces, one per level, of which
// the won ones are taken away. On the postcard in progress the player picks a piece (its mark shows,
// its lock wobbles), which becomes the level the dialog's start button plays; a postcard not yet open
// hides behind a cover.
class UI_PostcardTableViewCell : public engine::TableCell {
public:
    static constexpr int kPieces = PostcardData::kMaxPieces;

    // Null when init fails.
    static UI_PostcardTableViewCell* create(int index);
    using engine::TableCell::init;
    virtual bool init(int index);
    // Shows a postcard's record; nextLevel is the 0-based activity level the dialog would start.
    virtual void SetData(int index, int nextLevel, PostcardData data);
    const char* kindName() const override { return "UI_PostcardTableViewCell"; }

    void toChooseItem(engine::Ref* sender, engine::ControlEvent event);

private:
    static void wobble(engine::Sprite* lock);

    int index_ = 0;
    int resId_ = 0;
    engine::Sprite* cardBase_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    std::array<ZTLockCtlButton*, kPieces> pieces_{};
    std::array<engine::Sprite*, kPieces> locks_{};
    std::array<engine::Sprite*, kPieces> marks_{};
    engine::Sprite* cover_ = nullptr;
};
