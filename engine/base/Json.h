#pragma once

#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace engine {

// The one way the engine and the game parse JSON. Arrays and objects may nest at most kMaxDepth
// levels: a deeper document (a hostile reply, a damaged file) is a parse error like any other, never
// a stack that runs out while parsing, walking or freeing it. A number too large for a double
// ("2e308") is a parse error too, never an infinity that no writer could write back.
class Json {
public:
    static constexpr unsigned kMaxDepth = 512;

    // Parses the text (which may hold NUL bytes) into `document`. On any error the document is null
    // and still reports a parse error at the byte where parsing stopped (HasParseError), the result is
    // false and `error`, when given, says what went wrong and where.
    static bool parse(rapidjson::Document& document, std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
