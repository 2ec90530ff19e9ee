#pragma once

#include <string>
#include <vector>

namespace nimbo {

// Text helpers shared by the SDK and the game.
class StringUtil {
public:
    // The whole printf-style result, whatever its length; "" when the formatter reports an
    // encoding error.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Appends every non-empty run between separator characters; does nothing for absent texts.
    static void split(const char* text, const char* separators, std::vector<std::string>& out);
    static std::string trimAll(const char* text);
    // 1, 0 or -1: `current` against `other`, part by part between full stops, each part compared
    // as a decimal number of any length; a part that is not all digits makes `current` greater.
    static int currentIsGreaterVersion(const std::string& current, const std::string& other);
    // Byte i XOR key byte (i modulo key length); the data unchanged when data or key is empty.
    static std::string xorstr(const std::string& data, const std::string& key);
    // The same XOR written as hexadecimal by `hex`; the data unchanged when data or key is empty.
    static std::string xorstrHex(const std::string& data, const std::string& key);
    static std::string tolower(const char* text);
    static std::string toupper(const char* text);
    // Each byte, taken as a signed byte widened to 32 bits, in lower-case hexadecimal without
    // leading zeros or separators (0x0a gives "a", 0x90 gives "ffffff90").
    static std::string hex(const std::string& data);
};

}  // namespace nimbo
