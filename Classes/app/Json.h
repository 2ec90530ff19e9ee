#pragma once

#include <rapidjson/document.h>

#include <string>

namespace ov {

// The game's reads of JSON values by JSON pointer ("/network", "/2024/5/17").
class Json {
public:
    // The string at the pointer under root; the fallback when nothing is there or it is not a string.
    static std::string stringValue(const std::string& pointer, const rapidjson::Value& root,
                                   const std::string& fallback);
};

}  // namespace ov
