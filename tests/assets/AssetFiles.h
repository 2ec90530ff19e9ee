#pragma once

#include <optional>
#include <string>
#include <vector>

// Reading helpers of the asset tests: the placeholder manifest and plain file reads. Images, skeletons
// and the other formats are read by the engine's own readers.
namespace assetfiles {

struct Size {
    int width = 0;
    int height = 0;
};

struct ManifestEntry {
    std::string path;
    int line = 0;
    std::optional<Size> size;  // images only
};

// The entries of a placeholder manifest, folder defaults applied. Throws std::runtime_error naming
// the line on anything it does not understand.
std::vector<ManifestEntry> readManifest(const std::string& file);

std::string readFile(const std::string& path);
bool isFile(const std::string& path);

// Every regular file below root, as paths relative to it with "/" separators, sorted.
std::vector<std::string> listFiles(const std::string& root);

}  // namespace assetfiles
