#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Log.h"

namespace testsupport {

// How many lines of the engine's log contain the text.
inline size_t logLinesWith(const std::string& part) {
    size_t n = 0;
    for (const engine::LogRecord& record : engine::Log::records()) {
        n += record.text.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

}  // namespace testsupport
