/*
 * Checks that a translated text gets its argument filled in where its placeholders are valid, and
 * otherwise comes back unchanged, so that a faulty translation still shows something and does not
 * stop the caller.
 */
#include <gtest/gtest.h>

#include "app/TextFormat.h"

TEST(TextFormatTest, ABrokenTranslationShowsAsItStands) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Round {0} cleared!", "Round 3 cleared!"},
        {"{0}/{0}", "3/3"},
        {"Round {1} cleared!", "Round {1} cleared!"},  // more arguments than given
        {"Round {0 cleared!", "Round {0 cleared!"},    // not a format
        {"Round {:d} {0}", "Round {:d} {0}"},          // automatic and manual numbering mixed
        {"100% }", "100% }"},
        {"No placeholder", "No placeholder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textformat::format(c.text, 3), c.shown) << c.text;
    }
}
