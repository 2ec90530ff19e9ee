#include "sdk/core/StringUtil.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace nimbo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool allDigits(const std::string& part) {
    if (part.empty()) {
        return false;
    }
    for (char c : part) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Decimal digit strings of any length, compared by value.
int compareDigits(const std::string& a, const std::string& b) {
    const size_t aStart = std::min(a.find_first_not_of('0'), a.size());
    const size_t bStart = std::min(b.find_first_not_of('0'), b.size());
    const size_t aLength = a.size() - aStart;
    const size_t bLength = b.size() - bStart;
    if (aLength != bLength) {
        return aLength > bLength ? 1 : -1;
    }
    const int order = a.compare(aStart, aLength, b, bStart, bLength);
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

}  // namespace

std::string StringUtil::format(const char* format, ...) {
    if (!format) {
        return "";
    }
    char buffer[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string out;
    if (length >= 0 && static_cast<size_t>(length) < sizeof buffer) {
        out.assign(buffer, static_cast<size_t>(length));
    } else if (length >= 0) {
        out.assign(static_cast<size_t>(length), '\0');
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    return out;
}

void StringUtil::split(const char* text, const char* separators, std::vector<std::string>& out) {
    if (!text || !separators) {
        return;
    }
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == '\0' || std::strchr(separators, *p)) {
            if (p > start) {
                out.emplace_back(start, static_cast<size_t>(p - start));
            }
            if (*p == '\0') {
                return;
            }
            start = p + 1;
        }
    }
}

std::string StringUtil::trimAll(const char* text) {
    std::string out;
    if (!text) {
        return out;
    }
    for (const char* p = text; *p; ++p) {
        if (!isBlank(*p)) {
            out += *p;
        }
    }
    return out;
}

int StringUtil::currentIsGreaterVersion(const std::string& current, const std::string& other) {
    std::vector<std::string> mine;
    std::vector<std::string> theirs;
    split(current.c_str(), ".", mine);
    split(other.c_str(), ".", theirs);
    for (size_t i = 0;; ++i) {
        const bool mineLeft = i < mine.size();
        const bool theirsLeft = i < theirs.size();
        if (!mineLeft && !theirsLeft) {
            return 0;
        }
        if (!mineLeft) {
            return -1;
        }
        if (!theirsLeft) {
            return 1;
        }
        if (!allDigits(mine[i]) || !allDigits(theirs[i])) {
            return 1;
        }
        const int order = compareDigits(mine[i], theirs[i]);
        if (order != 0) {
            return order;
        }
    }
}

std::string StringUtil::xorstr(const std::string& data, const std::string& key) {
    if (data.empty() || key.empty()) {
        return data;
    }
    std::string out(data);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    }
    return out;
}

std::string StringUtil::xorstrHex(const std::string& data, const std::string& key) {
    if (data.empty() || key.empty()) {
        return data;
    }
    return hex(xorstr(data, key));
}

std::string StringUtil::tolower(const char* text) {
    std::string out;
    for (const char* p = text; p && *p; ++p) {
        out += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
    }
    return out;
}

std::string StringUtil::toupper(const char* text) {
    std::string out;
    for (const char* p = text; p && *p; ++p) {
        out += (*p >= 'a' && *p <= 'z') ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
    return out;
}

std::string StringUtil::hex(const std::string& data) {
    std::string out;
    char digits[9];
    for (char c : data) {
        const auto widened =
            static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(widened));
        out += digits;
    }
    return out;
}

}  // namespace nimbo
