/*
 * Checks the StringUtil helpers for formatting, splitting, case and whitespace, version
 * comparison, and XOR scrambling with hexadecimal output. The tests are independent of each other
 * and concentrate on edges: long results, null arguments, embedded NUL bytes and digit runs too
 * long for a machine integer.
 */
#include "sdk/core/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nimbo::StringUtil;

TEST(StringUtil, FormatsResultsOfAnyLength) {
    EXPECT_EQ(StringUtil::format("%s|%d|%.2f", "a", 42, 1.5), "a|42|1.50");
    const std::string long600(600, 'x');
    EXPECT_EQ(StringUtil::format("<%s>", long600.c_str()), "<" + long600 + ">");
    // The string holds 510 characters; the two brackets in the format bring the result to 512.
    const std::string exactly512(510, 'y');
    EXPECT_EQ(StringUtil::format("[%s]", exactly512.c_str()).size(), 512u);
    // A wide character the C locale cannot encode: an encoding error gives "" at once.
    const wchar_t wide[] = {0x4E2D, 0};
    // Depends on the process still being in the startup "C" locale; under a UTF-8 locale this
    // character would encode and the result would not be empty.
    EXPECT_EQ(StringUtil::format("%ls", wide), "");
}

TEST(StringUtil, SplitAppendsTheNonEmptyRuns) {
    std::vector<std::string> out = {"kept"};
    StringUtil::split("a,,b,", ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b"}));
    out.clear();
    // Each character of the separator string splits on its own; ".;" is not matched as a pair.
    // Since split appends, the clear above is needed for an exact comparison.
    StringUtil::split("1.2;3", ".;", out);
    EXPECT_EQ(out, (std::vector<std::string>{"1", "2", "3"}));
    // A null text or null separator adds nothing, so the three parts from before remain.
    StringUtil::split(nullptr, ",", out);
    StringUtil::split("a,b", nullptr, out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(StringUtil::trimAll(" a b\tc\n\v\f\r"), "abc");
    EXPECT_EQ(StringUtil::trimAll(nullptr), "");
    EXPECT_EQ(StringUtil::toupper("aZ-9é"), "AZ-9é");
    EXPECT_EQ(StringUtil::tolower("AZ-9"), "az-9");
}

TEST(StringUtil, VersionComparison) {
    // The result is 1, 0 or -1 for the first version against the second. Parts compare as numbers,
    // so 10 beats 9 and "002" equals "2"; when the shared parts are equal, the longer version
    // wins, even if its extra part is 0.
    const struct {
        const char* current;
        const char* other;
        int expected;
    } cases[] = {
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"1.2", "1.2.0", -1},
        {"1.2.0", "1.2", 1},
        {"1.2", "1.2", 0},
        {"1..2", "1.2", 0},  // empty parts vanish
        {"1.2b", "1.2.0", 1},
        {"1.2", "1.2b", 1},
        {"1.-2", "1.2", 1},
        {"", "", 0},
        {"", "1", -1},
        {"01.002", "1.2", 0},
        // Digit runs of any length compare by value, with no overflow.
        {"1.123456789012345678901234567890", "1.123456789012345678901234567889", 1},
        {"1.99999999999999999999", "1.100000000000000000000", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::currentIsGreaterVersion(c.current, c.other), c.expected)
            << c.current << " against " << c.other;
    }
}

TEST(StringUtil, RepeatingKeyScrambler) {
    const std::string key = "tEsT-kEy-0123.x";
    // The explicit length keeps the bytes after the embedded NUL, which a plain C string
    // conversion would cut off.
    const std::string data("config {\"a\":1}\0\x80\xff tail", 22);
    const std::string scrambled = StringUtil::xorstr(data, key);
    ASSERT_EQ(scrambled.size(), data.size());
    EXPECT_NE(scrambled, data);
    // The key has 15 characters, so index 15 of the data is the first to meet key[0] again.
    EXPECT_EQ(scrambled[15], static_cast<char>(data[15] ^ key[0])) << "the key repeats";
    EXPECT_EQ(StringUtil::xorstr(scrambled, key), data);
    EXPECT_EQ(StringUtil::xorstr(data, ""), data);
    EXPECT_EQ(StringUtil::xorstr("", key), "");

    EXPECT_EQ(StringUtil::xorstrHex(std::string("\x0a", 1), std::string("\0", 1)), "a");
    EXPECT_EQ(StringUtil::xorstrHex(std::string("\x90", 1), std::string("\0", 1)), "ffffff90");
    // 0x41 and 0x42 XOR 1 give 0x40 and 0x43, printed one after the other.
    EXPECT_EQ(StringUtil::xorstrHex("AB", "\x01"), "4043");
    EXPECT_EQ(StringUtil::xorstrHex("plain", ""), "plain") << "not hexadecimal when nothing is scrambled";
    // Bytes are not padded to two digits, and those from 0x80 up are sign-extended: 00, 7f and 80
    // print as "0", "7f" and "ffffff80". A byte can therefore take one, two or eight digits, so
    // the text cannot be cut into pairs to get the bytes back.
    EXPECT_EQ(StringUtil::hex(std::string("\x00\x7f\x80", 3)), "07fffffff80");
}

}  // namespace
