#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
}
class UI_FinishGameCenterTableViewCellDelegate;
class ZTLockCtlButton;

// One game of the result layer's more-games row: its downloaded icon as a button over its name. A tap
// reports the game's impression and click to the cross-promotion manager, which opens its store page.
// The list is read afresh at every build, refresh and tap, so a cell whose game left the list stays
// empty and does nothing.
class UI_FinishGameCenterTableViewCell : public engine::TableCell {
public:
    UI_FinishGameCenterTableViewCell() = default;
    // Null when the cell cannot be made.
    static UI_FinishGameCenterTableViewCell* create(int index, int count,
                                                    UI_FinishGameCenterTableViewCellDelegate* delegate);
    using TableCell::init;
    bool init(int count);
    const char* kindName() const override { return "UI_FinishGameCenterTableViewCell"; }

    virtual engine::Label* getItemNameLabel() const { return nameLabel_; }
    virtual void setItemNameLabel(engine::Label* label) { nameLabel_ = label; }
    // Shows the game of another index in this (reused) cell.
    void SetData(int index);
    void selectGameCallFunc(engine::Ref* sender, engine::ControlEvent event);

private:
    int index_ = 0;
    int count_ = 0;
    engine::Node* container_ = nullptr;
    ZTLockCtlButton* iconButton_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    UI_FinishGameCenterTableViewCellDelegate* delegate_ = nullptr;
};
