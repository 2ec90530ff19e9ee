#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The one way the engine replaces a whole file. The bytes go to "<path>.tmp" in the same folder, which
// is flushed and synced before it is renamed over the path, and the folder is synced after the rename:
// a crash at any instant leaves either the old file or the new one, never a mix. On any failure the
// temporary file is removed, the old file is left untouched and false is returned.
class AtomicFile {
public:
    static bool write(const std::string& path, const void* data, size_t size);
    static bool write(const std::string& path, const std::string& data) {
        return write(path, data.data(), data.size());
    }

    static std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

    // Test seam: the next write stops with an error after this many bytes have reached the temporary
    // file, as a full disk would.
    static void failNextWriteAfter(size_t bytes);
};

}  // namespace engine
