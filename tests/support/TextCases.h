#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The cases every UTF-8/UTF-16 converter of ours runs: the engine's and the SDK's each keep their
// own converter (the SDK depends on nothing of ours), and one table keeps them from drifting apart.

struct Utf16ToUtf8Case {
    const char* what;
    std::u16string units;
    std::string utf8;
    // The SDK's reading of Java texts gives "" for the whole text when it holds an unpaired surrogate;
    // the engine's replaces the surrogate with U+FFFD, as `utf8` shows.
    bool sdkGivesEmpty = false;
};

inline const std::vector<Utf16ToUtf8Case>& utf16ToUtf8Cases() {
    static const std::vector<Utf16ToUtf8Case> cases = {
        {"empty", u"", ""},
        {"ascii", u"abc", "abc"},
        {"two bytes", u"\u00e9", "\xc3\xa9"},
        {"three bytes", u"\u4e2d\u6587", "\xe4\xb8\xad\xe6\x96\x87"},
        {"a pair of surrogates", u"a\U0001F600b",
         "a\xf0\x9f\x98\x80"
         "b"},
        {"nul inside", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"a leading order mark is dropped", u"\ufeffab", "ab"},
        {"byte-swapped units are swapped back", u"\ufffe\u6100\u6200", "ab"},
        {"a high surrogate at the end", u"ok\xd800", "ok\xef\xbf\xbd", true},
        {"a high surrogate inside",
         u"a\xd800"
         "b",
         "a\xef\xbf\xbd"
         "b",
         true},
        {"a low surrogate first", u"\xdc00ok", "\xef\xbf\xbdok", true},
    };
    return cases;
}

struct Utf8ToUtf16Case {
    const char* what;
    std::string utf8;
    // Invalid bytes become U+FFFD, one for each longest start of a sequence, never a shorter text.
    std::u16string units;
};

inline const std::vector<Utf8ToUtf16Case>& utf8ToUtf16Cases() {
    static const std::vector<Utf8ToUtf16Case> cases = {
        {"empty", "", u""},
        {"ascii", "abc", u"abc"},
        {"three bytes", "\xe4\xb8\xad", u"\u4e2d"},
        {"four bytes",
         "a\xf0\x9f\x98\x80"
         "b",
         u"a\U0001F600b"},
        {"nul inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"a byte that starts nothing",
         "a\xff"
         "b",
         u"a\ufffd"
         "b"},
        {"a lone continuation byte", "\x80", u"\ufffd"},
        {"a sequence cut short inside", "a\xe2\x82z", u"a\ufffdz"},
        {"a sequence cut short at the end", "\xf0\x9f\x98", u"\ufffd"},
        {"an encoded surrogate", "\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},
        {"an overlong form", "\xc0\xaf", u"\ufffd\ufffd"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
    };
    return cases;
}

}  // namespace testsupport
