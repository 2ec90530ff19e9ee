#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nimbo {

// Whole-file replacement that a crash cannot leave half-done: the bytes go to a temporary file of
// their own in the same folder, "<path>.tmp-<unique>", are flushed to disk and renamed over the path,
// so two writers of one path never share a temporary file. Only absolute paths are accepted. On any
// failure the temporary file is removed, the old file stays as it was, and the result is false.
class AtomicFile {
public:
    [[nodiscard]] static bool write(const std::string& path, const void* data, size_t size);

    // The temporary files of `path` that exist now, whoever made them.
    static std::vector<std::string> temporariesOf(const std::string& path);
    // Removes the temporary files of `path` that writes cut short by a crash left behind; those of
    // this process, whose writes may still be running on another thread, stay.
    static void removeLeftovers(const std::string& path);

    // Test seam: the next write, on whatever thread it runs, stops with an error after this many
    // bytes have reached the temporary file, as a full disk would.
    static void failNextWriteAfter(size_t bytes);
};

}  // namespace nimbo
