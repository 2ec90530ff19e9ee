#pragma once

#include <string>

#include "engine/math/Color.h"

// One row of the language picker: a section title, or a language with its display name.
struct LanguageData {
    // The section title, or the language's display name.
    std::string text;
    // The language code; empty for titles.
    std::string code;
    engine::Color4B colour;
    bool title = false;
    // The row carries the tick.
    bool selected = false;
};
