/*
 * Checks the typed reads, validators and bounded parse of JsonUtil against fixed tables. Each
 * typed read goes through apply, which turns a returned value or a raised error into text, so one
 * string comparison covers both outcomes. The later tests contrast the cheap bracket check with
 * full validation and hand the parser to the shared parse cases together with its depth limit.
 */
#include "sdk/core/JsonUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/support/JsonParseCases.h"

namespace {

using nimbo::JsonUtil;

const char* const kDocument = R"({
    "text": "abc", "nul": "ab\u0000cd", "yes": true, "seven": 7, "real": 2.9, "negative": -2.9,
    "sevenReal": 7.0, "big": 3000000000, "huge": 3e9, "tiny": -1e20, "wide": 9223372036854775807,
    "wider": 18446744073709551615, "nested": {"list": [1, "two"]}, "a/b": 1, "c~d": 2
})";

// Does not check the outcome: a caller has to test HasParseError before reading values.
nbjson::Document parse(const char* text) {
    nbjson::Document document;
    document.Parse(text);
    return document;
}

// A getter applied to one pointer: the text of its value, or of the error it raised.
struct Read {
    const char* getter;
    const char* pointer;
    const char* expected;
};

// Only std::runtime_error becomes text; an exception of another kind escapes and fails the test.
std::string apply(const std::string& getter, const std::string& pointer, const nbjson::Value& value) {
    try {
        if (getter == "string") {
            return JsonUtil::stringValue(pointer, value);
        }
        if (getter == "bool") {
            return JsonUtil::booleanValue(pointer, value) ? "true" : "false";
        }
        if (getter == "int") {
            return std::to_string(JsonUtil::intValue(pointer, value));
        }
        if (getter == "int64") {
            return std::to_string(JsonUtil::int64Value(pointer, value));
        }
        // Any getter name not matched above lands here, so a misspelt name in a row reads as a
        // double. std::to_string prints six decimals, hence "2.900000" for 2.9.
        return std::to_string(JsonUtil::doubleValue(pointer, value));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

TEST(JsonUtil, TypedReadsAndTheirExactErrorTexts) {
    const nbjson::Document document = parse(kDocument);
    ASSERT_FALSE(document.HasParseError());
    // The getters differ in what they convert. int truncates reals toward zero, so -2.9 gives -2,
    // while int64 refuses even 7.0; double takes the integer 7 but refuses 3000000000. In a
    // pointer, ~1 stands for a slash and ~0 for a tilde, so /a~1b reaches the key "a/b".
    const Read reads[] = {
        {"string", "/text", "abc"},
        {"string", "/nul", "ab"},  // up to the first NUL
        {"string", "/seven", "Deserialize Error: \"/seven\" value is not string"},
        {"string", "/missing", "Deserialize Error: \"/missing\" is not found"},
        {"string", "/nested/list/1", "two"},
        {"string", "no slash", "Deserialize Error: \"no slash\" is not found"},
        {"bool", "/yes", "true"},
        {"bool", "/seven", "Deserialize Error: \"/seven\" value is not boolean"},
        {"int", "/seven", "7"},
        {"int", "/real", "2"},
        {"int", "/negative", "-2"},
        {"int", "/sevenReal", "7"},
        {"int", "/big", "Deserialize Error: \"/big\" value is not int"},
        // Reals whose truncation leaves the int range are refused like big integers.
        {"int", "/huge", "Deserialize Error: \"/huge\" value is not int"},
        {"int", "/tiny", "Deserialize Error: \"/tiny\" value is not int"},
        {"int", "/text", "Deserialize Error: \"/text\" value is not int"},
        {"int", "/nested/list/0", "1"},
        {"int", "/a~1b", "1"},
        {"int", "/c~0d", "2"},
        {"int64", "/big", "3000000000"},
        {"int64", "/wide", "9223372036854775807"},
        {"int64", "/wider", "Deserialize Error: \"/wider\" value is not int64"},
        {"int64", "/sevenReal", "Deserialize Error: \"/sevenReal\" value is not int64"},
        {"double", "/seven", "7.000000"},
        {"double", "/real", "2.900000"},
        {"double", "/big", "Deserialize Error: \"/big\" value is not double"},
        {"double", "/missing", "Deserialize Error: \"/missing\" is not found"},
    };
    for (const Read& read : reads) {
        EXPECT_EQ(apply(read.getter, read.pointer, document), read.expected)
            << read.getter << " " << read.pointer;
    }
    EXPECT_TRUE(JsonUtil::contains("/nested/list/1", document));
    EXPECT_TRUE(JsonUtil::contains("", document)) << "the empty pointer is the whole value";
    // The list has two elements, so index 2 is just past its end. Here and for the malformed
    // pointer below, contains answers false where a typed read raises.
    EXPECT_FALSE(JsonUtil::contains("/nested/list/2", document));
    EXPECT_FALSE(JsonUtil::contains("not a pointer", document));
}

TEST(JsonUtil, RoughValidationLooksAtTheOuterBracketsOnly) {
    // Surrounding whitespace is ignored, then the first and last characters must be a matching
    // pair. A lone "[" fails because one character cannot serve as both ends, and "7" fails
    // although it is valid JSON, having no brackets.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},  {" [1, 2] ", true}, {"[}", false},        {"a", false},
        {"  ", false}, {"", false},        {"{not json}", true}, {"\n{\"a\":1}\t", true},
        {"[", false},  {" { ", false},     {"{]", false},        {"7", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JsonUtil::roughValidation(text), expected) << "\"" << text << "\"";
    }
    // Full validation parses the text: "{not json}" passes the rough check above but fails here,
    // and a second value after the first is refused too.
    EXPECT_TRUE(JsonUtil::validation("{\"a\":[1]}"));
    EXPECT_FALSE(JsonUtil::validation("{not json}"));
    EXPECT_FALSE(JsonUtil::validation("{} {}"));
}

}  // namespace

TEST(JsonUtil, ParsesUpToTheNestingLimitAndReportsDeeperRepliesAndHugeNumbersAsErrors) {
    testsupport::runJsonParseCases([](nbjson::Document& document, const std::string& text,
                                      std::string* error) { return JsonUtil::parse(document, text, error); },
                                   JsonUtil::kMaxDepth);
    // Extreme nesting has to come back as a plain false instead of exhausting the stack; the next
    // line shows that the limit itself is still accepted.
    EXPECT_FALSE(JsonUtil::validation(testsupport::nestedJson(300000)));
    EXPECT_TRUE(JsonUtil::validation(testsupport::nestedJson(JsonUtil::kMaxDepth)));
}
