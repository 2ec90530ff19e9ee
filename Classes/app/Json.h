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
    // Makes every step of a path of member names ("/2024/5/17") an object, adding the missing ones
    // in order as empty objects. The root and any step that holds something else become objects.
    static void createDocument(const std::string& path, rapidjson::Document& document);
};

}  // namespace ov
