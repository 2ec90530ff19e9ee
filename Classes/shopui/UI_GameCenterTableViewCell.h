#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// A row of the more-games screen: two apps, each with its picture, its name and a green "free" button
// that reports the app's impression and click to the cross-promotion manager. The cached list is read
// afresh at every build, refill and tap, so a slot beyond a list shortened meanwhile is hidden and its
// tap does nothing.
class UI_GameCenterTableViewCell : public engine::TableCell {
public:
    static constexpr int kSlots = 2;
    static constexpr int kFrameTag = 10;
    static constexpr int kIconTag = 501;
    static constexpr int kNameTag = 1000;

    UI_GameCenterTableViewCell() = default;
    ~UI_GameCenterTableViewCell() override = default;
    // Null when the cell cannot be made.
    static UI_GameCenterTableViewCell* create(int row, int appCount);
    using TableCell::init;
    virtual bool init(int row, int appCount);
    const char* kindName() const override { return "UI_GameCenterTableViewCell"; }

    // Shows another row in this reused cell; no pop-in runs.
    void SetData(int row);
    void toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void selectAnimationCallFunc(engine::Ref* sender, engine::ControlEvent event);
    void selectCircleCallFunc(engine::Ref*, engine::ControlEvent) {}
    // Shows the node and fades every descendant in from 0 to its own opacity.
    void PlayFadeIn(engine::Node* node);

private:
    int appCount_ = 0;
    engine::NineSliceSprite* panels_[kSlots] = {};
    engine::Sprite* icons_[kSlots] = {};
    engine::Label* names_[kSlots] = {};
    engine::ControlButton* buttons_[kSlots] = {};
};
