#pragma once

#include <cstddef>
#include <string>

namespace nimbo {

// Whole-file replacement that a crash cannot leave half-done: the bytes go to "<path>.tmp" in the
// same folder, are flushed to disk and renamed over the path. Only absolute paths are accepted.
// On any failure the temporary file is removed, the old file stays as it was, and the result is
// false.
class AtomicFile {
public:
    static bool write(const std::string& path, const void* data, size_t size);
};

}  // namespace nimbo
