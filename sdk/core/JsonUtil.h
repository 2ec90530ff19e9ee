#pragma once

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "sdk/core/JsonFwd.h"

namespace nimbo {

// Typed reads of JSON values by JSON pointer ("/err", "/apps/0/package"). A missing or mistyped
// value raises std::runtime_error with the text "Deserialize Error: " + the quoted pointer + " is
// not found" or + " value is not <type>"; readers test optional keys with `contains` first.
class JsonUtil {
public:
    static bool contains(const std::string& pointer, const nbjson::Value& value);
    // The characters up to the first NUL.
    static std::string stringValue(const std::string& pointer, const nbjson::Value& value);
    static bool booleanValue(const std::string& pointer, const nbjson::Value& value);
    // An integer within int32 unchanged; a real through single precision, truncated toward zero,
    // and refused when the result leaves the int32 range.
    static int intValue(const std::string& pointer, const nbjson::Value& value);
    static std::int64_t int64Value(const std::string& pointer, const nbjson::Value& value);
    // A real unchanged or an int32 integer widened; other integers are refused.
    static double doubleValue(const std::string& pointer, const nbjson::Value& value);

    // The one way the SDK parses JSON (server replies are outside input). Arrays and objects may nest
    // at most kMaxDepth levels; a deeper text is a parse error like any other, never a stack that
    // runs out. A number too large for a double ("2e308") is a parse error, never an infinity. On any
    // error the document is null and still reports a parse error at the byte where
    // parsing stopped (HasParseError), the result is false and `error`, when given, says what went
    // wrong and where.
    static constexpr unsigned kMaxDepth = 512;
    static bool parse(nbjson::Document& document, const std::string& text, std::string* error = nullptr);

    // A quick look before parsing a reply: an object or an array by its outer brackets.
    static bool roughValidation(const std::string& text);
    static bool validation(const std::string& text);
};

}  // namespace nimbo
