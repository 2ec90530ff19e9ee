#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// The player's best scores of today, this week, this month, this year and all time, read once as it
// is built; it changes nothing and closes with its close button. A plain layer, not a dialog: it posts
// no open or close notification.
class UI_StatisticsDialog : public engine::Layer {
public:
    UI_StatisticsDialog() = default;
    // Null when init fails.
    static UI_StatisticsDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_StatisticsDialog"; }
    // The frame, its title and close button, and the board of the five rows.
    virtual void initBg();

    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // Closes with the dialog animation, then leaves its parent.
    void removeSp(engine::Ref* sender);
    // The end of the close animation; the arguments have no effect.
    void ExitFinishCall(int, const std::string&);

private:
    engine::Size size_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    DialogShell shell_;
};
