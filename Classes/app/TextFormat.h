#pragma once

#include <string>

#include <fmt/format.h>

// Localized texts that carry placeholders ("Round {0} cleared!") are formats the game does not
// write itself: a translation may break one. They are formatted here, and a text that is not a valid
// format, or asks for more arguments than it is given, shows as it stands.
namespace textformat {

template <typename... Args>
std::string format(const std::string& text, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace textformat
