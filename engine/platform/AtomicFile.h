#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The one way the engine replaces a whole file. The bytes go to a temporary file of its own in the
// same folder, "<path>.tmp-<unique>", which is flushed and synced before it is renamed over the path,
// and the folder is synced after the rename: a crash at any instant leaves either the old file or the
// new one, never a mix, and two writers of one path never share a temporary file. On any failure the
// temporary file is removed, the old file is left untouched and false is returned.
class AtomicFile {
public:
    [[nodiscard]] static bool write(const std::string& path, const void* data, size_t size);
    [[nodiscard]] static bool write(const std::string& path, const std::string& data) {
        return write(path, data.data(), data.size());
    }

    // The temporary files of `path` that exist now, whoever made them.
    static std::vector<std::string> temporariesOf(const std::string& path);
    // Removes the temporary files of `path` that writes cut short by a crash left behind; those of
    // this process, whose writes may still be running on another thread, stay.
    static void removeLeftovers(const std::string& path);

    // Test seam: the next write stops with an error after this many bytes have reached the temporary
    // file, as a full disk would.
    static void failNextWriteAfter(size_t bytes);
};

}  // namespace engine
