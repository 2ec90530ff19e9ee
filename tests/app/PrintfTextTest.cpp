// Texts of the language files written as C formats: their "%s" filled in order, nothing else of a
// translation read as a directive.

#include "app/PrintfText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PrintfText, OnlyTheStringDirectivesAreFilledAndEveryOtherPercentStaysText) {
    const std::vector<std::string> app = {"Number Puzzle", "1.0.0"};
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"Feedback %s %s", "Feedback Number Puzzle 1.0.0"},
        {"%s Feedback (v%s)", "Number Puzzle Feedback (v1.0.0)"},
        {"%d %n %s", "%d %n Number Puzzle"},
        {"100%", "100%"},
        {"100%% %s", "100% Number Puzzle"},
        {"%s %s %s", "Number Puzzle 1.0.0 %s"},  // a third has nothing to take
        {"%%s %s", "%s Number Puzzle"},
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printftext::substitute(c.format, app), c.text) << c.format;
    }
    EXPECT_EQ(printftext::substitute("%s and %s", {"100%s"}), "100%s and %s")
        << "filled texts are not read again";
}

}  // namespace
