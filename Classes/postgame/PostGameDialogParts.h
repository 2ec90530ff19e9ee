#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"

namespace engine {
class Label;
class Node;
class NineSliceSprite;
class RichText;
}  // namespace engine

// The pieces the update prompt, the update reward and the video reward are built of: the titled frame,
// the inner panel, the green caption button and the three-run rich text around a number.
class PostGameDialogParts {
public:
    // The dialog frame at the centre of the design size, on the dialog at z, with the hidden title bar
    // and the localized title above it (as wide as the bar × widthShare) at z 2.
    static engine::NineSliceSprite* titledFrame(engine::Node* dialog, int z, const std::string& titleKey,
                                                float widthShare);
    // The same in two steps, for a frame resized before its title is placed.
    static engine::NineSliceSprite* frame(engine::Node* dialog, int z);
    static engine::Label* addTitle(engine::NineSliceSprite* frame, const std::string& titleKey,
                                   float widthShare);
    // The opaque inner panel hanging from y below the frame's top, of that size, at z 2.
    static engine::NineSliceSprite* innerFrame(engine::NineSliceSprite* frame, const engine::Size& size,
                                               float belowTop);
    // The green settings button at (frame centre, y) with its caption outlined as the dialogs' are.
    static engine::ControlButton* greenButton(engine::NineSliceSprite* frame, float y,
                                              const std::string& captionKey,
                                              const engine::ControlHandler& handler);
    // Centred runs in the current language's font: the localized first key, " number " in its colour
    // and size, the localized second key; a box of that size that does not follow the text.
    struct Runs {
        const char* firstKey;
        std::string number;
        const char* secondKey;
        engine::Color3B textColour;
        engine::Color3B numberColour;
        float textSize;
        float numberSize;
        engine::Color4B outlineColour;
        int outlineSize;
    };
    static engine::RichText* numberText(const Runs& runs, const engine::Size& box);
};
