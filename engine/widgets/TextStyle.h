#pragma once

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A TTF font configuration. The glyph collection and the built-in outline size are stored and ignored.
struct FontConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    int glyphs = 0;
    int outlineSize = 0;

    bool operator==(const FontConfig& o) const {
        return fontFilePath == o.fontFilePath && fontSize == o.fontSize && glyphs == o.glyphs &&
               outlineSize == o.outlineSize;
    }
};

}  // namespace engine
