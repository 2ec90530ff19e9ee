#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class NineSliceSprite;
}

// The promotion of another app of the maker: a panel with a title, a large picture that leads to the
// app's store page, and a close button. Showing it reports an impression to the attribution service
// and stores when it was shown; the picture reports a click. A plain layer: it plays its pop sound
// itself and posts no dialog notifications.
class UI_PopularizeDialog : public engine::Layer {
public:
    static constexpr const char* kPromotedPackage = "com.tarnwick.android.quaydaily";
    // What the two attribution reports carry beside the tracker and the own package.
    static constexpr const char* kAdGroup = "dialog";
    static constexpr const char* kCreative = "creative_1";

    // Null when init fails.
    static UI_PopularizeDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_PopularizeDialog"; }

    // The picture and the close button, on touch-up-inside only.
    void toRunPopularize(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The close animation; the dialog then leaves its parent.
    void removeSp(engine::Node* node);
    void ExitFinishCall(int, const std::string&) {}

private:
    engine::NineSliceSprite* panel_ = nullptr;
    engine::ControlButton* close_ = nullptr;
    DialogShell shell_;
};
