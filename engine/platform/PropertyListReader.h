#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// Reads the XML property-list format: a <plist> holding one <dict> of <key>s, each followed by a
// <string>, <integer>, <real>, <true/>, <false/>, <date>, <data> (base64, read as bytes), <array> or
// <dict>. A document that is not well formed, or not of that shape, reads as nothing and `error()`
// says why; so does one whose dicts and arrays nest deeper than kMaxDepth.
class PropertyListReader {
public:
    static constexpr size_t kMaxDepth = 512;

    bool parse(const std::string& xml);
    const ValueMap& result() const { return result_; }
    const std::string& error() const { return error_; }

private:
    ValueMap result_;
    std::string error_;
};

}  // namespace engine
