#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace testsupport {

// Arrays (or objects with one member) inside each other, `levels` deep.
inline std::string nestedJson(size_t levels, bool objects = false) {
    std::string text;
    text.reserve(levels * (objects ? 7 : 2));
    for (size_t i = 0; i < levels; ++i) {
        text += objects ? "{\"a\": " : "[";
    }
    text += "0";
    for (size_t i = 0; i < levels; ++i) {
        text += objects ? "}" : "]";
    }
    return text;
}

// The cases both JSON parse helpers run (the engine's, which the game uses too, and the SDK's): a
// document nests up to `limit` levels; one level more, or a hostile 300,000, is a parse error like any
// other, and so is a number too large for a double. `parse` is the helper:
// bool(rapidjson::Document&, const std::string&, std::string* error).
template <class Parse>
void runJsonParseCases(Parse parse, size_t limit) {
    struct Case {
        std::string what;
        std::string text;
        std::string error;  // empty: the text parses
    };
    const std::string tooDeep = "nested deeper than " + std::to_string(limit) + " levels at byte ";
    const std::vector<Case> cases = {
        {"arrays at the limit", nestedJson(limit), ""},
        {"objects at the limit", nestedJson(limit, true), ""},
        {"arrays one past the limit", nestedJson(limit + 1), tooDeep + std::to_string(limit + 1)},
        {"objects one past the limit", nestedJson(limit + 1, true), tooDeep + std::to_string(limit * 6 + 1)},
        {"arrays 300,000 deep", nestedJson(300000), tooDeep + std::to_string(limit + 1)},
        {"an ordinary error", "{\"a\": [1, 2,]}", "Invalid value. at byte 12"},
        // The reader would give an infinity, which no writer writes back: the error is at the number.
        {"a number beyond a double", "{\"a\": [1, 2e308]}",
         "Number too big to be stored in double. at byte 10"},
        {"a negative one", "-2e308", "Number too big to be stored in double. at byte 0"},
        {"the largest doubles", "[1.7976931348623157e308, -1.7976931348623157e308, 1e-400]", ""},
        {"nothing", "", "The document is empty. at byte 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rapidjson::Document document;
        document.SetObject();
        std::string error;
        EXPECT_EQ(parse(document, c.text, &error), c.error.empty());
        EXPECT_EQ(error, c.error);
        if (!c.error.empty()) {
            // As after a plain parse: a null document that reports where it stopped.
            EXPECT_TRUE(document.IsNull());
            EXPECT_TRUE(document.HasParseError());
            EXPECT_EQ(std::to_string(document.GetErrorOffset()), c.error.substr(c.error.rfind(' ') + 1));
        } else {
            EXPECT_FALSE(document.HasParseError());
            EXPECT_FALSE(document.IsNull());
        }
    }
}

}  // namespace testsupport
