#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"

namespace engine {
class Label;
}

// Resources and the label factory shared by the screens. Text labels are TTF labels in the current
// language's font (LocalizedMgr::getFont) of the localized text of a key; a width of 0 means no
// line-width limit. The shadow arguments are accepted and not applied.
class UIResMgr {
public:
    // The box of the coin animation icon.
    static const engine::Size SIZE_COIN_SPINE;

    // Centred in a box of width × height (word wrap off), the text shrunk until it fits.
    static engine::Label* creatLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                     int width, int height);
    // As creatLabel, outlined when asked; centred vertically and horizontally only when asked (else
    // centred horizontally with the default vertical alignment).
    static engine::Label* creatTTFLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                        int width, int height, bool centre, bool outline,
                                        const engine::Color4B& outlineColour, int outlineWidth, bool shadow,
                                        const engine::Color4B& shadowColour,
                                        const engine::Size& shadowOffset);
    // Centred horizontally within the line width, outlined; no box, no shrinking.
    static engine::Label* creatFontLabel(const std::string& key, int fontSize, int width,
                                         const engine::Color4B& text, const engine::Color4B& outlineColour,
                                         int outlineWidth, const engine::Color4B& shadowColour,
                                         const engine::Size& shadowOffset);
};
