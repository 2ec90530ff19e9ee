#pragma once

#include <functional>

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace ZTUI {
class ZTPopLayer;
}

// How a modal dialog comes and goes, whatever its base (the dialog base or an engine layer): it holds
// a shell as a member and calls it. Opening puts the black background and the named pop layer under
// everything else, and the pop-in runs once the content is built; closing happens once, however many
// buttons are tapped while the dialog fades.
class DialogShell {
public:
    static constexpr float kOpacity = 220.0f;
    // An opacity that leaves the black background out, for a screen that covers the window itself.
    static constexpr float kNoBackground = -1.0f;

    struct Backdrop {
        float opacity = kOpacity;
        // The background fades in to its opacity over 0.25 s instead of showing at once.
        bool fadeIn = false;
        int popLayerZ = 0;
    };

    // The black background at its opacity, then the pop layer that swallows every touch inside the
    // window and does not dismiss itself, named "popLayer". Call it first in init.
    static ZTUI::ZTPopLayer* open(engine::Node* dialog, const Backdrop& backdrop);
    // The usual backdrop: the background at 220, the pop layer at z-order 0.
    static ZTUI::ZTPopLayer* open(engine::Node* dialog);
    // The pop-in of the built dialog, then `then`. Call it last in init.
    static void popIn(engine::Node* node, std::function<void()> then = nullptr);

    // The whole close, acting only on the first call (true then): the sender is disabled when it is a
    // control button, the sound plays (none for null), every descendant fades out while the dialog
    // grows by a tenth over 0.3 s, then `then` runs and the dialog leaves its parent.
    bool close(engine::Node* dialog, engine::Ref* sender, const char* sound,
               std::function<void()> then = nullptr);
    // The first call of a close that decides or tells something before it animates: true once.
    bool beginClose();
    bool isClosing() const { return closing_; }
    // The close's steps after its guard, for a close begun with beginClose.
    static void runClose(engine::Node* dialog, engine::Ref* sender, const char* sound,
                         std::function<void()> then = nullptr);

private:
    bool closing_ = false;
};
