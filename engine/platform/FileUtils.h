#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// The engine's files. Relative names are looked up in the search paths and then at the asset root (the
// packaged assets the host points at); absolute paths are used as they are. The writable directory is
// where the game keeps its own files and is never searched, so nothing written there can pass for an
// asset. Everything here runs on the engine thread, except the writable directory, which any thread
// may set and read.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setAssetRoot(const std::string& directory);
    std::string assetRoot() const { return assetRoot_; }

    // Replaces the search paths. Relative entries are relative to the asset root, which stays the
    // implicit last entry.
    void replaceSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Counts the changes of the search paths and the asset root, for caches of resolved names.
    uint64_t searchGeneration() const { return searchGeneration_; }

    // An existing absolute path as it is; else the first search entry (then the asset root) under which
    // the name exists, as a file or a folder; else "".
    std::string fullPath(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    bool directoryExists(const std::string& name) const;

    // What a read found: the file, no file of that name, or one that is there but cannot be read
    // (no permission, an I/O error, a folder in its place), which a caller must not take for a
    // missing or empty file.
    enum class ReadResult { Read, Missing, Failed };
    // The whole file into `out` (empty unless read), logging nothing; `error` says why a read failed.
    // Reading an absolute path first removes what crashed writes of it left behind.
    ReadResult readFile(const std::string& name, std::string& out, std::string* error = nullptr) const;
    // The whole file, exactly as stored; "" (or nothing) with one log line when it cannot be read.
    std::string readText(const std::string& name) const;
    std::vector<uint8_t> readBytes(const std::string& name) const;

    // Replace a file through AtomicFile. Only absolute paths are written: a relative path (for example
    // one built on an empty writable directory) writes nothing and gives false.
    [[nodiscard]] bool writeText(const std::string& path, const std::string& text);
    [[nodiscard]] bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

    // Full paths of every file below the folder, sorted; nothing when the folder does not resolve.
    std::vector<std::string> listFiles(const std::string& directory) const;

    // A property-list file as a map; an empty map and one log line when it is missing or malformed.
    ValueMap readPropertyList(const std::string& name) const;

    // Ends with "/" (or is empty when set so). Until it is set it is a fresh temporary folder of this
    // process, removed again when the process exits normally.
    std::string writableDirectory() const;
    void setWritableDirectory(const std::string& path);

    // Observe: the paths written successfully, in order.
    const std::vector<std::string>& writtenFiles() const { return written_; }
    void clearWrittenFiles() { written_.clear(); }

private:
    FileUtils() = default;
    bool readRaw(const std::string& name, std::string& out, std::string& resolved) const;
    [[nodiscard]] bool write(const std::string& path, const void* data, size_t size);

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> searchDirectories_;  // resolved, each ending with "/", root last
    uint64_t searchGeneration_ = 0;
    std::vector<std::string> written_;

    mutable std::mutex writableMutex_;
    mutable std::string writable_;
    mutable bool writableSet_ = false;
};

}  // namespace engine
